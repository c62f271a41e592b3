/*
 * Reads Ogg Vorbis and WAV files as PCM behind one interface and can convert a whole sound to the
 * device's format. PcmSource::Open picks the reader by file extension; Read then fills the
 * caller's buffer from the current position, returning 0 at the end, and Rewind goes back to the
 * start. DecodeWhole drains a source from wherever it stands, so a source already read from has to
 * be rewound first to get the full sound.
 */
#include "platform/sdl/pcm_source.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace sdl {

namespace {

class OggVorbisSource final : public PcmSource {
  public:
    bool Open(const std::filesystem::path& file, std::string& error) {
        if (ov_fopen(file.c_str(), &file_) != 0) {
            error = "not an Ogg Vorbis file";
            return false;
        }
        // Set before the stream is examined, so the destructor also closes a file that is refused
        // below.
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        if (!info || info->channels < 1 || info->rate <= 0) {
            error = "no Vorbis stream";
            return false;
        }
        channels_ = info->channels;
        rate_ = static_cast<int>(info->rate);
        return true;
    }
    ~OggVorbisSource() override {
        if (open_) ov_clear(&file_);
    }
    int Channels() const override { return channels_; }
    int Rate() const override { return rate_; }
    int Read(Uint8* out, int bytes) override {
        int total = 0;
        while (total < bytes) {
            int section = 0;
            // Asks for signed 16-bit samples in the machine's own byte order. One call may return
            // far less than requested, hence the loop.
            const long n = ov_read(&file_, reinterpret_cast<char*>(out + total), bytes - total,
                                   SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
            if (n == OV_HOLE) continue;  // a gap in the stream: the decoder carries on after it
            // Zero is the end of the file; an error other than a gap ends the reading the same
            // way, keeping what was read so far.
            if (n <= 0) break;
            total += static_cast<int>(n);
        }
        return total;
    }
    void Rewind() override { ov_pcm_seek(&file_, 0); }

  private:
    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 0;
    int rate_ = 0;
};

class WavSource final : public PcmSource {
  public:
    bool Open(const std::filesystem::path& file, std::string& error) {
        Uint8* data = nullptr;
        Uint32 length = 0;
        // spec_ receives the file's own format, channels and rate; nothing is converted here.
        if (!SDL_LoadWAV(file.c_str(), &spec_, &data, &length)) {
            error = SDL_GetError();
            return false;
        }
        // Copying into the vector lets SDL's buffer be freed at once, so the class needs no
        // destructor.
        bytes_.assign(data, data + length);
        SDL_FreeWAV(data);
        return true;
    }
    SDL_AudioFormat Format() const override { return spec_.format; }
    int Channels() const override { return spec_.channels; }
    int Rate() const override { return spec_.freq; }
    int Read(Uint8* out, int bytes) override {
        // at_ never passes the size, so the subtraction cannot wrap. A 10000-byte sound read 4096
        // at a time gives 4096, 4096, 1808 and then 0.
        const auto n = std::min<std::size_t>(static_cast<std::size_t>(bytes), bytes_.size() - at_);
        std::memcpy(out, bytes_.data() + at_, n);
        at_ += n;
        return static_cast<int>(n);
    }
    void Rewind() override { at_ = 0; }

  private:
    SDL_AudioSpec spec_{};
    std::vector<Uint8> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::unique_ptr<PcmSource> PcmSource::Open(const std::filesystem::path& file, std::string& error) {
    // The comparison is exact, and any other extension is tried as WAV.
    if (file.extension() == ".ogg") {
        auto source = std::make_unique<OggVorbisSource>();
        if (!source->Open(file, error)) return nullptr;
        return source;
    }
    auto source = std::make_unique<WavSource>();
    if (!source->Open(file, error)) return nullptr;
    return source;
}

PcmSound DecodeWhole(PcmSource& source, const SDL_AudioSpec& device) {
    PcmSound sound;
    SDL_AudioStream* stream = SDL_NewAudioStream(source.Format(), static_cast<Uint8>(source.Channels()),
                                                 source.Rate(), device.format, device.channels, device.freq);
    // The caller gets a sound with no bytes filled in when SDL cannot convert between the two
    // formats.
    if (!stream) return sound;
    std::array<Uint8, 16384> block{};
    for (int n; (n = source.Read(block.data(), static_cast<int>(block.size()))) > 0;)
        SDL_AudioStreamPut(stream, block.data(), n);
    // The stream may hold back samples while it waits for more input; without the flush the tail
    // of the sound would be missing from the count below.
    SDL_AudioStreamFlush(stream);
    sound.bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, sound.bytes.data(), static_cast<int>(sound.bytes.size()));
    sound.bytes.resize(static_cast<std::size_t>(std::max(got, 0)));
    SDL_FreeAudioStream(stream);
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes.
    sound.bytesPerFrame = SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
    return sound;
}

}  // namespace sdl
