/*
 * Lets libvorbisfile decode an Ogg Vorbis file straight from memory. Open ties the bytes to the
 * library through read, seek and tell callbacks, checks that there is audio, and records the
 * channels, rate and length. Read then hands out PCM piece by piece and compares each piece's
 * section with those recorded values. Failures come back as text in the string alternative of the
 * result, with library codes worded by VorbisError.
 */
#include "platform/sdl/vorbis_pcm_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace sdl {

namespace {

// The file's bytes and the read position in them, for libvorbisfile's callbacks.
struct MemorySource {
    std::string_view bytes;
    std::size_t position = 0;
};

// Works like fread and moves whole items only: with 10 bytes left, size 4 and count 5 it copies 8
// bytes and returns 2. At the end it returns 0. The subtraction cannot wrap because position never
// passes bytes.size().
std::size_t ReadSource(void* into, std::size_t size, std::size_t count, void* source) {
    auto& memory = *static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (memory.bytes.size() - memory.position) / size);
    std::memcpy(into, memory.bytes.data() + memory.position, items * size);
    memory.position += items * size;
    return items;
}

// SEEK_SET leaves the base at 0. A target equal to the size is accepted, since the library seeks
// to the end to learn the length; a refused seek leaves the position as it was.
int SeekSource(void* source, ogg_int64_t offset, int whence) {
    auto& memory = *static_cast<MemorySource*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(memory.position);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(memory.bytes.size());
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(memory.bytes.size())) return -1;
    memory.position = static_cast<std::size_t>(target);
    return 0;
}

long TellSource(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->position);
}

std::string VorbisError(long code) {
    switch (code) {
        case OV_HOLE:
            return "a page of the stream is missing or damaged";
        case OV_EREAD:
            return "the stream could not be read";
        case OV_ENOTVORBIS:
            return "it is not Ogg Vorbis";
        case OV_EVERSION:
            return "its Vorbis version is not known";
        case OV_EBADHEADER:
            return "its Vorbis header is damaged";
        case OV_EBADLINK:
            return "a link of the stream is damaged";
        default:
            return "libvorbisfile error " + std::to_string(code);
    }
}

}  // namespace

struct VorbisPcmDecoder::State {
    MemorySource source;
    OggVorbis_File file{};
    // Set only after a successful open, because libvorbisfile has already cleared the file itself
    // when opening fails.
    bool open = false;
    ~State() {
        if (open) ov_clear(&file);
    }
};

VorbisPcmDecoder::VorbisPcmDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}

VorbisPcmDecoder::~VorbisPcmDecoder() = default;

std::variant<std::unique_ptr<VorbisPcmDecoder>, std::string> VorbisPcmDecoder::Open(std::string_view bytes) {
    auto state = std::make_unique<State>();
    state->source.bytes = bytes;
    // There is no close callback: the bytes belong to the caller, so ov_clear has nothing to
    // release there.
    const ov_callbacks callbacks{ReadSource, SeekSource, nullptr, TellSource};
    if (const int opened = ov_open_callbacks(&state->source, &state->file, nullptr, 0, callbacks);
        opened != 0)
        return VorbisError(opened);
    state->open = true;
    const vorbis_info* info = ov_info(&state->file, -1);
    const ogg_int64_t frames = ov_pcm_total(&state->file, -1);
    if (!info || info->channels <= 0 || info->rate <= 0) return std::string("it has no audio stream");
    if (frames < 0) return std::string("its length cannot be read");
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<VorbisPcmDecoder> decoder(new VorbisPcmDecoder(std::move(state)));
    decoder->channels_ = info->channels;
    decoder->rate_ = info->rate;
    decoder->frames_ = frames;
    return decoder;
}

std::variant<std::size_t, std::string> VorbisPcmDecoder::Read(char* out, std::size_t capacity) {
    int section = 0;
    // ov_read takes its length as an int, so a larger capacity is cut to INT_MAX.
    const int length = static_cast<int>(std::min<std::size_t>(capacity, INT_MAX));
    // Little endian, 16-bit words, signed.
    const long got = ov_read(&state_->file, out, length, 0, 2, 1, &section);
    if (got < 0) return VorbisError(got);
    // At 0 nothing was decoded, so there is no section to check. The check runs after decoding, so
    // `out` has already been written when it fails.
    if (got > 0) {
        const vorbis_info* info = ov_info(&state_->file, section);
        if (!info || info->channels != channels_ || info->rate != rate_)
            return std::string("a later part of it has another rate or other channels");
    }
    // One call may give fewer bytes than asked for, so a caller goes on until it gets 0.
    return static_cast<std::size_t>(got);
}

}  // namespace sdl
