/*
 * Turns an audio buffer into a 16-bit PCM WAV image in memory and writes that image to disk.
 * EncodeWav appends the header fields and then the samples through small helpers that fix the byte
 * order, and WriteWav stores the finished bytes.
 */
#include "sound_generator/wav_file.h"

#include <cmath>
#include <fstream>

namespace soundgen {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFmtChunkBytes = 16;
constexpr float kPcmScale = 32767.0f;

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Shifting out the low byte first gives the little-endian order WAV requires on any host: 16
    // becomes 10 00 00 00 in hex.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::int16_t ToPcm16(float sample) {
    const float scaled = std::round(sample * kPcmScale);
    // The clamp must come before the cast, since converting an out-of-range float to an integer is
    // undefined. The range is symmetric, so -32768 is never produced.
    if (scaled > kPcmScale) return 32767;
    if (scaled < -kPcmScale) return -32767;
    return static_cast<std::int16_t>(scaled);
}

std::vector<std::uint8_t> EncodeWav(const AudioBuffer& buffer) {
    const auto channels = static_cast<std::uint16_t>(buffer.channels);
    const auto dataBytes = static_cast<std::uint32_t>(buffer.samples.size() * sizeof(std::int16_t));
    const std::uint16_t blockAlign = channels * (kBitsPerSample / 8);
    std::vector<std::uint8_t> out;
    out.reserve(kWavHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 200 data bytes give 236 in a 244-byte
    // file.
    Put32(out, static_cast<std::uint32_t>(kWavHeaderBytes - 8) + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, kFmtChunkBytes);
    Put16(out, kPcmFormat);
    Put16(out, channels);
    Put32(out, static_cast<std::uint32_t>(kSampleRate));
    Put32(out, static_cast<std::uint32_t>(kSampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, kBitsPerSample);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // Samples keep their buffer order, so multichannel input must already be interleaved by frame.
    for (float s : buffer.samples) Put16(out, static_cast<std::uint16_t>(ToPcm16(s)));
    return out;
}

bool WriteWav(const std::filesystem::path& file, const AudioBuffer& buffer) {
    const std::vector<std::uint8_t> bytes = EncodeWav(buffer);
    // Binary mode prevents newline translation from altering sample bytes.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace soundgen
