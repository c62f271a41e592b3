/*
 * Mixes sound channels and one music stream into 16-bit output. SDL calls Callback on its audio
 * thread, which runs Mix; the other methods change the shared channels and music under a Lock on
 * the device. A channel is busy while it holds a sound, and music while it holds a source, so the
 * mixing code signals an end by dropping that pointer. Music passes through an SDL_AudioStream
 * that converts it to the output format.
 */
#include "platform/sdl/sound_mixer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace sdl {

// The callback keeps the raw mixer pointer. Moving the returned unique_ptr is fine, since the
// object itself stays where it is.
std::unique_ptr<SoundMixer> SoundMixer::Open(int frames, std::string& error) {
    std::unique_ptr<SoundMixer> mixer(new SoundMixer());
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = static_cast<Uint16>(frames);
    want.callback = &SoundMixer::Callback;
    want.userdata = mixer.get();
    // SDL converts to whatever the output takes, so the mixer always sees this format.
    mixer->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &mixer->spec_, 0);
    if (mixer->device_ == 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL opens devices paused; no callback runs until this call.
    SDL_PauseAudioDevice(mixer->device_, 0);
    return mixer;
}

// Fills in the format without a device, so Expire and PlayMusic can still do their conversions.
std::unique_ptr<SoundMixer> SoundMixer::Offline() {
    std::unique_ptr<SoundMixer> mixer(new SoundMixer());
    mixer->spec_.freq = kRate;
    mixer->spec_.format = AUDIO_S16SYS;
    mixer->spec_.channels = kChannels;
    return mixer;
}

SoundMixer::~SoundMixer() {
    // Closing ends the callback before the members it uses are destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

int SoundMixer::AllocateChannels(int count) {
    if (count > ChannelCount()) {
        // Resizing may move the channels in memory, so mixing must not run meanwhile. The count
        // only grows.
        Lock lock(device_);
        channels_.resize(static_cast<std::size_t>(count));
    }
    return ChannelCount();
}

bool SoundMixer::Play(int channel, std::shared_ptr<const PcmSound> sound, bool loop) {
    // An empty sound must be refused: looping it, MixChannel would never advance and never return.
    if (!Valid(channel) || !sound || sound->bytes.empty()) return false;
    Lock lock(device_);
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.sound = std::move(sound);
    c.at = 0;
    c.loop = loop;
    c.paused = false;
    // Negative means no time limit. The channel's volume is kept from before.
    c.expireBytes = -1;
    return true;
}

void SoundMixer::Halt(int channel) {
    if (!Valid(channel)) return;
    // Declared outside the locked block, so if this was the last reference the sound is freed
    // after the lock is released.
    std::shared_ptr<const PcmSound> released;
    {
        Lock lock(device_);
        released = std::move(channels_[static_cast<std::size_t>(channel)].sound);
        channels_[static_cast<std::size_t>(channel)].sound.reset();
    }
}

void SoundMixer::Pause(int channel) {
    if (!Valid(channel)) return;
    Lock lock(device_);
    channels_[static_cast<std::size_t>(channel)].paused = true;
}

void SoundMixer::Resume(int channel) {
    if (!Valid(channel)) return;
    Lock lock(device_);
    channels_[static_cast<std::size_t>(channel)].paused = false;
}

// Turns the time into a count of output bytes that MixChannel uses up. At 44100 Hz in 16-bit
// stereo, 500 ms is 22050 frames of 4 bytes, or 88200. Call it after Play, which clears the limit;
// 0 ends the sound at the next mix unless it is paused.
void SoundMixer::Expire(int channel, int ms) {
    if (!Valid(channel)) return;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(spec_.format) / 8 * spec_.channels;
    Lock lock(device_);
    channels_[static_cast<std::size_t>(channel)].expireBytes =
        static_cast<long>(ms) * spec_.freq / 1000 * bytesPerFrame;
}

void SoundMixer::SetVolume(int channel, int volume) {
    if (!Valid(channel)) return;
    Lock lock(device_);
    channels_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0, kMaxVolume);
}

int SoundMixer::Volume(int channel) const {
    return Valid(channel) ? channels_[static_cast<std::size_t>(channel)].volume : 0;
}

// A paused channel still counts as playing, because it keeps its sound.
bool SoundMixer::Playing(int channel) const {
    if (!Valid(channel)) return false;
    Lock lock(device_);
    return channels_[static_cast<std::size_t>(channel)].sound != nullptr;
}

bool SoundMixer::Paused(int channel) const {
    if (!Valid(channel)) return false;
    Lock lock(device_);
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    return c.sound && c.paused;
}

// The converter is built before anything is replaced, so a failure leaves the current music
// running. The old source and stream are swapped out under the lock and destroyed after it.
bool SoundMixer::PlayMusic(std::unique_ptr<PcmSource> source, bool loop) {
    if (!source) return false;
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(source->Format(), static_cast<Uint8>(source->Channels()), source->Rate(),
                           spec_.format, spec_.channels, spec_.freq));
    if (!stream) return false;
    std::unique_ptr<PcmSource> oldSource;
    std::unique_ptr<SDL_AudioStream, StreamDeleter> oldStream;
    {
        Lock lock(device_);
        oldSource = std::move(music_);
        oldStream = std::move(musicStream_);
        music_ = std::move(source);
        musicStream_ = std::move(stream);
        musicLoop_ = loop;
        musicPaused_ = false;
        musicEnded_ = false;
    }
    return true;
}

void SoundMixer::HaltMusic() {
    std::unique_ptr<PcmSource> oldSource;
    std::unique_ptr<SDL_AudioStream, StreamDeleter> oldStream;
    // Taken after the two locals are declared: destruction runs in reverse, so the lock goes
    // before the old music is freed.
    Lock lock(device_);
    oldSource = std::move(music_);
    oldStream = std::move(musicStream_);
    musicPaused_ = false;
}

void SoundMixer::PauseMusic() {
    Lock lock(device_);
    if (music_) musicPaused_ = true;
}

void SoundMixer::ResumeMusic() {
    Lock lock(device_);
    musicPaused_ = false;
}

void SoundMixer::SetMusicVolume(int volume) {
    Lock lock(device_);
    musicVolume_ = std::clamp(volume, 0, kMaxVolume);
}

bool SoundMixer::MusicPlaying() const {
    Lock lock(device_);
    return music_ != nullptr;
}

void SoundMixer::Callback(void* self, Uint8* out, int bytes) {
    static_cast<SoundMixer*>(self)->Mix(out, bytes);
}

void SoundMixer::Mix(Uint8* out, int bytes) {
    const int samples = bytes / static_cast<int>(sizeof(Sint16));
    // Sums are kept as int so that overlapping sounds can pass the 16-bit range before the final
    // clamp: 30000 + 10000 ends as 32767. With nothing playing, the zeros are written out as
    // silence.
    sum_.assign(static_cast<std::size_t>(samples), 0);
    for (Channel& c : channels_) {
        if (c.sound && !c.paused) MixChannel(c, sum_, bytes);
    }
    if (music_ && !musicPaused_) MixMusic(sum_, bytes);
    auto* pcm = reinterpret_cast<Sint16*>(out);
    for (int i = 0; i < samples; ++i)
        pcm[i] = static_cast<Sint16>(std::clamp(sum_[static_cast<std::size_t>(i)], -32768, 32767));
}

// Adds one channel to the sum, going round as often as the block needs. With a 4096-byte block and
// 1000 bytes left of a looping 3000-byte sound, it takes 1000, then 3000, then 96.
void SoundMixer::MixChannel(Channel& c, std::vector<int>& sum, int bytes) {
    int done = 0;
    while (done < bytes && c.sound) {
        const auto& data = c.sound->bytes;
        int n = std::min<int>(bytes - done, static_cast<int>(data.size() - c.at));
        if (c.expireBytes >= 0) n = std::min<long>(n, c.expireBytes);
        const auto* from = reinterpret_cast<const Sint16*>(data.data() + c.at);
        const std::size_t first = static_cast<std::size_t>(done) / sizeof(Sint16);
        for (int i = 0; i < n / static_cast<int>(sizeof(Sint16)); ++i)
            sum[first + static_cast<std::size_t>(i)] += from[i] * c.volume / kMaxVolume;
        done += n;
        c.at += static_cast<std::size_t>(n);
        if (c.expireBytes >= 0) {
            c.expireBytes -= n;
            if (c.expireBytes <= 0) {
                c.sound.reset();
                // Must leave at once: data refers into the sound just released, which may be gone.
                break;
            }
        }
        if (c.at >= data.size()) {
            if (c.loop) {
                c.at = 0;
            } else {
                c.sound.reset();
            }
        }
    }
}

// Drains converted bytes from the stream and feeds it from the source whenever it runs dry, until
// the block is full or the music ends.
void SoundMixer::MixMusic(std::vector<int>& sum, int bytes) {
    block_.resize(static_cast<std::size_t>(bytes));
    int done = 0;
    while (done < bytes) {
        const int got = SDL_AudioStreamGet(musicStream_.get(), block_.data() + done, bytes - done);
        if (got > 0) {
            done += got;
            continue;
        }
        if (musicEnded_) {
            // All of it played: the stream stops.
            music_.reset();
            break;
        }
        std::array<Uint8, 8192> read{};
        int n = music_->Read(read.data(), static_cast<int>(read.size()));
        // Rewinds once only. If the second read also gives nothing, the music ends, so an empty
        // looping source cannot spin here.
        if (n == 0 && musicLoop_) {
            music_->Rewind();
            n = music_->Read(read.data(), static_cast<int>(read.size()));
        }
        if (n > 0) {
            SDL_AudioStreamPut(musicStream_.get(), read.data(), n);
        } else {
            // The converter may hold back a tail while waiting for more input. Flushing releases
            // it, and the next passes drain it before the music stops.
            SDL_AudioStreamFlush(musicStream_.get());
            musicEnded_ = true;
        }
    }
    // Only the bytes obtained are added; the rest of the block stays without music.
    const auto* from = reinterpret_cast<const Sint16*>(block_.data());
    for (int i = 0; i < done / static_cast<int>(sizeof(Sint16)); ++i)
        sum[static_cast<std::size_t>(i)] += from[i] * musicVolume_ / kMaxVolume;
}

}  // namespace sdl
