#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/sdl/effect_device_driver.h"
#include "platform/sdl/effect_mixer.h"

namespace engine {
class Log;
}

namespace sdl {

// The sound effects' own output: a second sound device with short passes, so that a tap is heard
// at once, opened when an effect starts and closed again once nothing has sounded for a while.
// While only music plays (on SDL_mixer's device, whose passes are long) no thread wakes up for the
// effects. The device's thread mixes the EffectMixer; closing waits for SDL to drain the device, so
// it is done by a thread of its own, never by the main thread.
class EffectOutput {
  public:
    enum class State { Closed, Opening, Open, Closing };
    struct Format {
        int frequency = 44100;
        SDL_AudioFormat format = AUDIO_S16SYS;
        int channels = 2;
    };
    // Frames per pass: about 12 ms at 44.1 kHz. An effect starts at the next pass and is heard
    // after the one queued before it, so within about 23 ms of the frame that played it.
    static constexpr int kPassFrames = 512;
    static constexpr double kQuietSeconds = 2.0;

    // Without a `driver`, SDL's audio devices.
    EffectOutput(EffectMixer& mixer, Format format, engine::Log& log, double quietSeconds = kQuietSeconds,
                 std::shared_ptr<EffectDeviceDriver> driver = nullptr);
    EffectOutput(const EffectOutput&) = delete;
    EffectOutput& operator=(const EffectOutput&) = delete;
    ~EffectOutput();

    // Opens the device unless it is open or closing (the closing thread reopens it for a sounding
    // effect, so the main thread never waits for the close); the error when it cannot. Main thread
    // only.
    std::optional<std::string> Open();
    // Open, but without a device the channels are stopped (nothing would ever play them) and one
    // log line says why.
    bool EnsureOpen();
    State GetState() const;
    // Waits until the output is in `state`, at most `timeout`; whether it got there.
    bool WaitFor(State state, std::chrono::milliseconds timeout) const;

  private:
    static void SDLCALL Pass(void* self, Uint8* stream, int length);
    void OnPass(Uint8* stream, int length);
    void CloseWhenQuiet(std::stop_token stop);
    // Opens a device playing the mixer; 0 when there is none.
    SDL_AudioDeviceID OpenDevice(std::string& error);

    EffectMixer& mixer_;
    const Format format_;
    const std::shared_ptr<EffectDeviceDriver> driver_;
    engine::Log& log_;
    const int quietPassesToClose_;
    Uint8 silence_ = 0;
    bool reportedFailure_ = false;

    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    State state_ = State::Closed;
    SDL_AudioDeviceID device_ = 0;
    int quietPasses_ = 0;
    std::jthread closer_;
};

}  // namespace sdl
