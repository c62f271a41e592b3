#include "engine/wav_info.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/regular_file.h"

namespace engine {

namespace {
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Reads exactly `size` bytes at `offset`; false at the end of the file or on an error.
bool ReadAt(int fd, off_t offset, unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, size, offset);
        if (n <= 0) return false;
        data += n;
        offset += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

std::optional<float> WavDurationSeconds(const std::filesystem::path& file) {
    // Only a regular file: a FIFO at the name would wait for a writer.
    auto opened = OpenRegularFile(file);
    if (!std::holds_alternative<FileDescriptor>(opened)) return std::nullopt;
    const int fd = std::get<FileDescriptor>(opened).Get();
    off_t at = 0;
    std::array<unsigned char, 12> riff{};
    if (!ReadAt(fd, at, riff.data(), riff.size())) return std::nullopt;
    at += static_cast<off_t>(riff.size());
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the size of the samples.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> head{};
        if (!ReadAt(fd, at, head.data(), head.size())) return std::nullopt;
        at += static_cast<off_t>(head.size());
        const std::uint32_t size = Le32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !ReadAt(fd, at, fmt.data(), fmt.size())) return std::nullopt;
            if (Le16(fmt.data()) != 1) return std::nullopt;  // PCM only
            byteRate = Le32(fmt.data() + 8);
            at += static_cast<off_t>(size + (size & 1));
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            return static_cast<float>(static_cast<double>(size) / byteRate);
        } else {
            at += static_cast<off_t>(size + (size & 1));
        }
    }
    return std::nullopt;
}

}  // namespace engine
