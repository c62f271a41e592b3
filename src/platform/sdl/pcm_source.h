#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sdl {

// A sound file read as 16-bit samples in its own rate and channels: Ogg Vorbis through libvorbisfile,
// read a block at a time (nothing more of the file is decoded than is asked for), or PCM WAV
// through SDL, loaded whole.
class PcmSource {
  public:
    virtual ~PcmSource() = default;
    // Opens `file` (by its extension: .ogg, else WAV); nullptr with `error` set when it cannot.
    static std::unique_ptr<PcmSource> Open(const std::filesystem::path& file, std::string& error);

    // The samples' format: AUDIO_S16SYS, the file's channels and rate.
    virtual SDL_AudioFormat Format() const { return AUDIO_S16SYS; }
    virtual int Channels() const = 0;
    virtual int Rate() const = 0;
    // Fills up to `bytes` bytes; 0 at the end of the sound.
    virtual int Read(Uint8* out, int bytes) = 0;
    // Back to the first sample (a loop).
    virtual void Rewind() = 0;
};

// The whole of a sound file in the device's format, for effects: decoded once, played from memory.
struct PcmSound {
    std::vector<Uint8> bytes;
    int bytesPerFrame = 0;
};

// Reads all of `source` and converts it to `device` (format, channels, rate); empty on failure.
PcmSound DecodeWhole(PcmSource& source, const SDL_AudioSpec& device);

}  // namespace sdl
