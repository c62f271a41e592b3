#pragma once

#include <SDL.h>

#include <string>

namespace sdl {

// Where the effects' output opens its sound devices: SDL's audio devices, or a stand-in that a
// test drives pass by pass. A device calls the callback it was opened with for every pass until it is closed;
// closing may come from another thread than opening, never at the same time.
class EffectDeviceDriver {
  public:
    virtual ~EffectDeviceDriver() = default;
    // Opens and starts a device for `wanted` (no change of format allowed); 0 and the error when
    // there is none. `silence` is the byte value of silence in the device's format.
    virtual SDL_AudioDeviceID Open(const SDL_AudioSpec& wanted, Uint8& silence, std::string& error) = 0;
    // Stops the device's passes and closes it.
    virtual void Close(SDL_AudioDeviceID device) = 0;
};

// SDL's own audio devices.
class SdlEffectDevices final : public EffectDeviceDriver {
  public:
    SDL_AudioDeviceID Open(const SDL_AudioSpec& wanted, Uint8& silence, std::string& error) override;
    void Close(SDL_AudioDeviceID device) override;
};

}  // namespace sdl
