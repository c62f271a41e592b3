#include "platform/sdl/effect_output.h"

#include <algorithm>
#include <cmath>

#include "engine/platform_services.h"

namespace sdl {

EffectOutput::EffectOutput(EffectMixer& mixer, Format format, engine::Log& log, double quietSeconds,
                           std::shared_ptr<EffectDeviceDriver> driver)
    : mixer_(mixer),
      format_(format),
      driver_(driver ? std::move(driver) : std::make_shared<SdlEffectDevices>()),
      log_(log),
      quietPassesToClose_(
          std::max(1, static_cast<int>(std::ceil(quietSeconds * format.frequency / kPassFrames)))) {
    closer_ = std::jthread([this](std::stop_token stop) { CloseWhenQuiet(stop); });
}

EffectOutput::~EffectOutput() {
    closer_.request_stop();
    closer_.join();
    if (device_ != 0) driver_->Close(device_);
}

void SDLCALL EffectOutput::Pass(void* self, Uint8* stream, int length) {
    static_cast<EffectOutput*>(self)->OnPass(stream, length);
}

void EffectOutput::OnPass(Uint8* stream, int length) {
    const bool sounded = mixer_.MixInto(stream, length, silence_);
    std::lock_guard lock(mutex_);
    if (sounded) {
        quietPasses_ = 0;
    } else if (++quietPasses_ >= quietPassesToClose_ && state_ == State::Open) {
        state_ = State::Closing;
        changed_.notify_all();
    }
}

SDL_AudioDeviceID EffectOutput::OpenDevice(std::string& error) {
    SDL_AudioSpec wanted{};
    wanted.freq = format_.frequency;
    wanted.format = format_.format;
    wanted.channels = static_cast<Uint8>(format_.channels);
    wanted.samples = kPassFrames;
    wanted.callback = &EffectOutput::Pass;
    wanted.userdata = this;
    return driver_->Open(wanted, silence_, error);
}

std::optional<std::string> EffectOutput::Open() {
    {
        std::lock_guard lock(mutex_);
        // A close in progress is not waited for (SDL drains the device as it closes): the closing
        // thread opens the device again if an effect is sounding by then, and otherwise the next
        // frame's call finds it closed and opens it.
        if (state_ == State::Open || state_ == State::Closing) return std::nullopt;
        state_ = State::Opening;
    }
    // SDL is called with no lock held: the device's thread takes the lock in every pass.
    std::string error;
    const SDL_AudioDeviceID device = OpenDevice(error);
    std::lock_guard lock(mutex_);
    device_ = device;
    quietPasses_ = 0;
    state_ = device != 0 ? State::Open : State::Closed;
    changed_.notify_all();
    if (device == 0) return error;
    return std::nullopt;
}

bool EffectOutput::EnsureOpen() {
    const auto error = Open();
    if (!error) return true;
    mixer_.HaltAll();
    if (!reportedFailure_)
        log_.Write("Audio: no device for sound effects (" + *error + "); effects are silent");
    reportedFailure_ = true;
    return false;
}

void EffectOutput::CloseWhenQuiet(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return state_ == State::Closing; })) {
        const SDL_AudioDeviceID device = device_;
        lock.unlock();
        driver_->Close(device);
        // An effect started while the device was deciding to close is not left waiting for the
        // next frame: the device opens again at once.
        std::string error;
        const SDL_AudioDeviceID reopened = mixer_.AnySounding() ? OpenDevice(error) : 0;
        lock.lock();
        device_ = reopened;
        quietPasses_ = 0;
        state_ = reopened != 0 ? State::Open : State::Closed;
        changed_.notify_all();
    }
}

EffectOutput::State EffectOutput::GetState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool EffectOutput::WaitFor(State state, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return state_ == state; });
}

}  // namespace sdl
