#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "sound_generator/audio_buffer.h"

namespace soundgen {

// Vorbis quality (libvorbisenc's -0.1 .. 1 scale) of the shipped sounds: high enough that the
// decoded sound stays within the decode test's tolerance of the synthesized one. The effects are
// short and sharp-edged (a click is mostly its attack), so they get more bits; the music is most
// of the bytes.
inline constexpr float kShippedVorbisQuality = 0.4f;
inline constexpr float kShippedEffectQuality = 0.8f;

// Encodes a buffer as an Ogg Vorbis stream at the render rate. The encoder is seeded with a fixed
// stream serial, so the same buffer gives the same bytes. Empty on an encoder failure.
std::vector<std::uint8_t> EncodeOggVorbis(const AudioBuffer& buffer, float quality = kShippedVorbisQuality);

// Writes the encoded buffer to a file; an empty text, or what went wrong.
std::string WriteOggVorbis(const std::filesystem::path& file, const AudioBuffer& buffer,
                           float quality = kShippedVorbisQuality);

// Decodes an Ogg Vorbis file into interleaved float samples; nothing in `samples` when it cannot
// be read. Used by the tests that compare a shipped file with the synthesized signal.
AudioBuffer DecodeOggVorbis(const std::filesystem::path& file, int* sampleRate = nullptr);

}  // namespace soundgen
