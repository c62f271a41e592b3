#include "platform/sdl/effect_device_driver.h"

namespace sdl {

SDL_AudioDeviceID SdlEffectDevices::Open(const SDL_AudioSpec& wanted, Uint8& silence, std::string& error) {
    SDL_AudioSpec obtained{};
    // No change allowed: the effects were decoded in this format; SDL converts for the hardware.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        error = SDL_GetError();
        return 0;
    }
    silence = obtained.silence;
    SDL_PauseAudioDevice(device, 0);
    return device;
}

// SDL drains the device before it returns: two passes.
void SdlEffectDevices::Close(SDL_AudioDeviceID device) {
    SDL_CloseAudioDevice(device);
}

}  // namespace sdl
