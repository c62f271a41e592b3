#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace sdl {

// An Ogg Vorbis file held in memory, decoded by libvorbisfile into 16-bit signed little-endian
// PCM at the file's own rate and channels: ov_read as SDL_mixer's Ogg music stream calls it, so
// the samples are the ones that stream would play.
class VorbisPcmDecoder {
  public:
    // A decoder over `bytes`, which must outlive it, or what is wrong with them.
    static std::variant<std::unique_ptr<VorbisPcmDecoder>, std::string> Open(std::string_view bytes);
    VorbisPcmDecoder(const VorbisPcmDecoder&) = delete;
    VorbisPcmDecoder& operator=(const VorbisPcmDecoder&) = delete;
    ~VorbisPcmDecoder();

    int Channels() const { return channels_; }
    long Rate() const { return rate_; }
    // Sample frames in the whole file (ov_pcm_total).
    std::int64_t Frames() const { return frames_; }

    // Decodes the next samples into `out`, at most `capacity` bytes: the number of bytes
    // decoded, 0 at the end of the file, or what went wrong (a damaged page, a later part of the
    // file in another rate or with other channels).
    std::variant<std::size_t, std::string> Read(char* out, std::size_t capacity);

  private:
    struct State;
    explicit VorbisPcmDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
    int channels_ = 0;
    long rate_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace sdl
