/*
 * Builds the header of a 16-bit PCM WAV in memory and checks files on disk against it. The check
 * makes the expected header first, so a format the builder refuses never gets as far as opening a
 * file. It then compares the file's size, and only then reads and compares the first 44 bytes. The
 * samples themselves are not read.
 */
#include "platform/sdl/pcm_wav_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <variant>

#include "engine/regular_file.h"

namespace sdl {

namespace {

constexpr std::uint64_t kHeaderBytes = 44;

// Shifting out the low byte first gives the little-endian order RIFF needs on any host: 0x01020304
// is written as 04 03 02 01.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

std::optional<std::string> PcmWavHeader(const PcmWavFormat& format) {
    // Negative values must go before the casts to unsigned below, where they would turn into huge
    // sizes. Zero frames pass and give a header whose data size is 0.
    if (format.channels <= 0 || format.channels > 0xffff || format.rate <= 0 || format.frames < 0)
        return std::nullopt;
    const std::uint64_t dataBytes = format.DataBytes();
    const std::uint64_t blockAlign = static_cast<std::uint64_t>(format.channels) * 2;
    const std::uint64_t byteRate = static_cast<std::uint64_t>(format.rate) * blockAlign;
    // The RIFF size leaves out its own first 8 bytes, so it is the samples plus 36. Two channels
    // at 44100 give a block of 4 bytes and 176400 bytes a second. The block must fit 16 bits,
    // which limits the channels to 32767.
    if (dataBytes + kHeaderBytes - 8 > 0xffffffffu || byteRate > 0xffffffffu || blockAlign > 0xffff)
        return std::nullopt;
    std::string header;
    header.reserve(kHeaderBytes);
    header += "RIFF";
    PutU32(header, static_cast<std::uint32_t>(dataBytes + kHeaderBytes - 8));
    header += "WAVEfmt ";
    PutU32(header, 16);
    PutU16(header, 1);  // PCM
    PutU16(header, static_cast<std::uint16_t>(format.channels));
    PutU32(header, static_cast<std::uint32_t>(format.rate));
    PutU32(header, static_cast<std::uint32_t>(byteRate));
    PutU16(header, static_cast<std::uint16_t>(blockAlign));
    PutU16(header, 16);
    header += "data";
    PutU32(header, static_cast<std::uint32_t>(dataBytes));
    return header;
}

std::optional<std::string> CheckPcmWavFile(const std::filesystem::path& file, const PcmWavFormat& format) {
    const auto expected = PcmWavHeader(format);
    if (!expected) return "the track is too long for a WAV file";
    auto opened = engine::OpenRegularFile(file);
    if (auto* problem = std::get_if<engine::FileReadProblem>(&opened)) return problem->reason;
    const engine::FileDescriptor& in = std::get<engine::FileDescriptor>(opened);
    struct stat info {};
    if (::fstat(in.Get(), &info) != 0) return std::string("its size cannot be read");
    // The length must match exactly, so a file with extra chunks after the samples is refused too:
    // 1000 stereo frames need 4044 bytes.
    if (static_cast<std::uint64_t>(info.st_size) != kHeaderBytes + format.DataBytes())
        return "it holds " + std::to_string(info.st_size) + " bytes instead of " +
               std::to_string(kHeaderBytes + format.DataBytes());
    std::string header(kHeaderBytes, '\0');
    std::size_t got = 0;
    // One read may return fewer bytes than asked for, so it repeats until all 44 are in. A return
    // of 0, when the file ends early, counts as a failure and keeps the loop from running forever.
    while (got < header.size()) {
        const ssize_t n = ::read(in.Get(), header.data() + got, header.size() - got);
        if (n <= 0) return std::string("its header cannot be read");
        got += static_cast<std::size_t>(n);
    }
    if (header != *expected) return std::string("its header is not the one of the track");
    return std::nullopt;
}

}  // namespace sdl
