#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/effect_device_driver.h"

namespace testsupport {

// Sound devices for the effects' output that play only when the test runs a pass, so that what
// a device hears, and when it opens and closes, follows the test step by step. Closing may be held
// back, to catch the output in the middle of it.
class ScriptedEffectDevices final : public sdl::EffectDeviceDriver {
  public:
    SDL_AudioDeviceID Open(const SDL_AudioSpec& wanted, Uint8& silence, std::string& error) override {
        std::lock_guard lock(mutex_);
        if (failure_) {
            error = *failure_;
            return 0;
        }
        asked_ = wanted;
        silence = 0;
        open_ = ++opened_;
        return open_;
    }
    void Close(SDL_AudioDeviceID device) override {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !holdClosing_; });
        closed_.push_back(device);
        if (open_ == device) open_ = 0;
    }

    // One pass of the open device: its samples, or nothing when no device is open.
    std::vector<std::int16_t> RunPass() {
        SDL_AudioSpec asked;
        {
            std::lock_guard lock(mutex_);
            if (open_ == 0) return {};
            asked = asked_;
        }
        std::vector<std::int16_t> samples(static_cast<std::size_t>(asked.samples) * asked.channels, 12345);
        asked.callback(asked.userdata, reinterpret_cast<Uint8*>(samples.data()),
                       static_cast<int>(samples.size() * sizeof(std::int16_t)));
        return samples;
    }
    void FailWith(std::string error) {
        std::lock_guard lock(mutex_);
        failure_ = std::move(error);
    }
    void HoldClosing(bool hold) {
        std::lock_guard lock(mutex_);
        holdClosing_ = hold;
        changed_.notify_all();
    }
    int Opened() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(opened_);
    }
    std::vector<SDL_AudioDeviceID> Closed() const {
        std::lock_guard lock(mutex_);
        return closed_;
    }
    // What the last device was opened with.
    SDL_AudioSpec Asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    SDL_AudioSpec asked_{};
    SDL_AudioDeviceID opened_ = 0;
    SDL_AudioDeviceID open_ = 0;
    std::vector<SDL_AudioDeviceID> closed_;
    std::optional<std::string> failure_;
    bool holdClosing_ = false;
};

}  // namespace testsupport
