#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sound_generator/audio_buffer.h"

namespace soundgen {

// Size of the canonical header that EncodeWav writes before the samples.
inline constexpr std::size_t kWavHeaderBytes = 44;

// Encodes a buffer as a 16-bit PCM WAV file image (RIFF header, "fmt " and "data" chunks).
std::vector<std::uint8_t> EncodeWav(const AudioBuffer& buffer);

// Writes the encoded buffer to a file; false when the file cannot be written completely.
bool WriteWav(const std::filesystem::path& file, const AudioBuffer& buffer);

// Converts one float sample to 16 bits, rounding to nearest and saturating outside [-1, 1].
std::int16_t ToPcm16(float sample);

}  // namespace soundgen
