/*
 * Picks the file of a clip and measures its length without decoding the sound. Ogg files are
 * walked page by page, reading headers and skipping bodies; other files go to the WAV reader.
 */
#include "engine/clip_file.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/wav_info.h"

namespace engine {

namespace {

// The fixed part of an Ogg page header; its last byte, head[26], tells how many segment sizes
// follow.
constexpr std::size_t kPageHeaderBytes = 27;

std::uint64_t Le64(const unsigned char* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

std::uint32_t Le32(const unsigned char* p) {
    // The top byte is widened to unsigned first, as a value of 128 or more shifted by 24 would not
    // fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

}  // namespace

std::filesystem::path ClipFile(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    std::filesystem::path ogg = folder / (name + ".ogg");
    if (std::filesystem::is_regular_file(ogg, ec)) return ogg;
    // The .wav path is returned unchecked, so the caller may get a file that does not exist.
    return folder / (name + ".wav");
}

std::optional<float> OggVorbisDurationSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::uint32_t rate = 0;
    std::optional<std::uint64_t> lastGranule;
    // Walk the pages: the first holds the identification header, the last one with a position
    // tells how many sample frames the stream decodes to.
    for (bool first = true;; first = false) {
        std::array<unsigned char, kPageHeaderBytes> head{};
        // A header that cannot be read in full ends the walk; this is the normal way out at the
        // end of the file.
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) break;
        if (std::memcmp(head.data(), "OggS", 4) != 0 || head[4] != 0) return std::nullopt;
        std::array<unsigned char, 255> segments{};
        const std::size_t count = head[26];
        if (!in.read(reinterpret_cast<char*>(segments.data()), static_cast<std::streamsize>(count)))
            return std::nullopt;
        std::size_t bodyBytes = 0;
        // The page body is as long as its segments together: sizes 255, 255 and 10 make 520 bytes
        // to skip.
        for (std::size_t i = 0; i < count; ++i) bodyBytes += segments[i];
        const std::uint64_t granule = Le64(head.data() + 6);
        if (first) {
            // Packet type 1, "vorbis", version (4 bytes), channels (1), rate (4).
            std::array<unsigned char, 16> id{};
            if (bodyBytes < id.size() || !in.read(reinterpret_cast<char*>(id.data()), id.size()))
                return std::nullopt;
            if (id[0] != 1 || std::memcmp(id.data() + 1, "vorbis", 6) != 0) return std::nullopt;
            rate = Le32(id.data() + 12);
            if (rate == 0) return std::nullopt;
            // The 16 bytes of the identification packet are already read, so only the rest of the
            // body is skipped.
            in.seekg(static_cast<std::streamoff>(bodyBytes - id.size()), std::ios::cur);
        } else {
            in.seekg(static_cast<std::streamoff>(bodyBytes), std::ios::cur);
        }
        // A page on which no packet ends carries no position (all ones).
        if (granule != ~std::uint64_t{0}) lastGranule = granule;
    }
    // The rate is still 0 when the file could not be opened or holds no full page header.
    if (rate == 0 || !lastGranule) return std::nullopt;
    // 441000 sample frames at a rate of 44100 give 10 seconds. The division is done in double
    // because float holds whole numbers exactly only up to 2^24.
    return static_cast<float>(static_cast<double>(*lastGranule) / rate);
}

std::optional<float> ClipDurationSeconds(const std::filesystem::path& file) {
    if (file.extension() == ".ogg") return OggVorbisDurationSeconds(file);
    return WavDurationSeconds(file);
}

}  // namespace engine
