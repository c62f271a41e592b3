#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace sdl {

// The layout of a 16-bit PCM WAV of interleaved samples.
struct PcmWavFormat {
    int channels = 0;
    long rate = 0;
    std::int64_t frames = 0;
    std::uint64_t DataBytes() const { return static_cast<std::uint64_t>(frames) * channels * 2; }
};

// The 44 bytes that start such a file: the RIFF and WAVE marks, a "fmt " chunk for 16-bit PCM and
// the "data" chunk's header, every size counted from `format`. Nothing when the samples would not
// fit the 4 GB a RIFF size can say.
std::optional<std::string> PcmWavHeader(const PcmWavFormat& format);

// Nothing when `file` is a regular file that starts with exactly that header and is as long as
// the header and the samples together; else why not. A FIFO or a folder at the name is refused
// without being waited on.
std::optional<std::string> CheckPcmWavFile(const std::filesystem::path& file, const PcmWavFormat& format);

}  // namespace sdl
