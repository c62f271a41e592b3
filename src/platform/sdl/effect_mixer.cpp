/*
 * Mixes blocks of samples into an audio stream, channel by channel. Control calls only change a
 * channel's state; AddInto reads that state on its next pass and moves the positions on. One mutex
 * guards the channels, so a control call waits for a pass under way. At and MixChannel take no
 * lock themselves and rely on their caller holding it.
 */
#include "platform/sdl/effect_mixer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace sdl {

EffectMixer::Channel& EffectMixer::At(int channel) {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size())
        throw std::out_of_range("no effect channel " + std::to_string(channel));
    return channels_[static_cast<std::size_t>(channel)];
}

const EffectMixer::Channel& EffectMixer::At(int channel) const {
    return const_cast<EffectMixer&>(*this).At(channel);
}

int EffectMixer::AcquireChannel() {
    std::lock_guard lock(mutex_);
    // Released slots are reused before the list grows: with channels 0 to 2 and 1 released, the
    // next is 1. Slots are never removed, so the other voices' numbers stay valid. Growing may
    // move the channels, so no reference to one may outlive the lock.
    auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.inUse; });
    if (free == channels_.end()) free = channels_.insert(channels_.end(), Channel{});
    *free = Channel{};
    free->inUse = true;
    return static_cast<int>(free - channels_.begin());
}

void EffectMixer::ReleaseChannel(int channel) {
    std::lock_guard lock(mutex_);
    // Resetting the slot also drops its sample pointer, so once this returns the mixer no longer
    // reads the block.
    At(channel) = Channel{};
}

int EffectMixer::ChannelCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(channels_.size());
}

void EffectMixer::Play(int channel, const Uint8* samples, std::size_t bytes, bool loop) {
    std::lock_guard lock(mutex_);
    Channel& c = At(channel);
    // An empty block counts as not playing; a looping one would otherwise keep MixChannel turning
    // forever without progress.
    c.samples = bytes > 0 ? samples : nullptr;
    c.bytes = bytes;
    c.position = 0;
    c.loop = loop;
    c.paused = false;
}

void EffectMixer::Halt(int channel) {
    std::lock_guard lock(mutex_);
    Channel& c = At(channel);
    c.samples = nullptr;
    c.paused = false;
}

void EffectMixer::HaltAll() {
    std::lock_guard lock(mutex_);
    for (Channel& c : channels_) {
        c.samples = nullptr;
        c.paused = false;
    }
}

void EffectMixer::Pause(int channel) {
    std::lock_guard lock(mutex_);
    Channel& c = At(channel);
    if (c.Playing()) c.paused = true;
}

void EffectMixer::Resume(int channel) {
    std::lock_guard lock(mutex_);
    At(channel).paused = false;
}

void EffectMixer::SetLooping(int channel, bool loop) {
    std::lock_guard lock(mutex_);
    At(channel).loop = loop;
}

void EffectMixer::SetVolume(int channel, int volume) {
    std::lock_guard lock(mutex_);
    At(channel).volume = std::clamp(volume, 0, kMaxVolume);
}

int EffectMixer::Volume(int channel) const {
    std::lock_guard lock(mutex_);
    return At(channel).volume;
}

bool EffectMixer::Playing(int channel) const {
    std::lock_guard lock(mutex_);
    return At(channel).Playing();
}

bool EffectMixer::Paused(int channel) const {
    std::lock_guard lock(mutex_);
    const Channel& c = At(channel);
    return c.Playing() && c.paused;
}

bool EffectMixer::Looping(int channel) const {
    std::lock_guard lock(mutex_);
    return At(channel).loop;
}

bool EffectMixer::AnySounding() const {
    std::lock_guard lock(mutex_);
    return std::any_of(channels_.begin(), channels_.end(),
                       [](const Channel& c) { return c.Playing() && !c.paused; });
}

void EffectMixer::MixChannel(Channel& channel, Uint8* stream, std::size_t length) {
    std::size_t done = 0;
    // One pass may cross the block's end several times. A looping 100-byte block at position 80
    // fills 250 bytes as 20 + 100 + 100 + 30 and stops at position 30. Without looping it adds 20
    // bytes and leaves the rest of the stream as it was.
    while (done < length && channel.Playing()) {
        const std::size_t n = std::min(length - done, channel.bytes - channel.position);
        SDL_MixAudioFormat(stream + done, channel.samples + channel.position, format_, static_cast<Uint32>(n),
                           channel.volume);
        done += n;
        channel.position += n;
        if (channel.position < channel.bytes) continue;
        channel.position = 0;
        // Cleared in the same pass that reads the last byte, so Playing turns false without
        // waiting for another pass.
        if (!channel.loop) channel.samples = nullptr;
    }
}

bool EffectMixer::AddInto(Uint8* stream, int length) {
    if (length <= 0) return false;
    std::lock_guard lock(mutex_);
    bool sounded = false;
    for (Channel& channel : channels_) {
        // A paused channel is skipped whole, so its position stays put for Resume.
        if (!channel.Playing() || channel.paused) continue;
        sounded = true;
        MixChannel(channel, stream, static_cast<std::size_t>(length));
    }
    return sounded;
}

bool EffectMixer::MixInto(Uint8* stream, int length, Uint8 silence) {
    // A negative length is raised to 0 first, as the cast would turn it into a huge size. The
    // mutex is left to AddInto, because locking it here too would lock it twice on one thread.
    std::memset(stream, silence, static_cast<std::size_t>(std::max(length, 0)));
    return AddInto(stream, length);
}

}  // namespace sdl
