/*
 * Turns float samples into an Ogg Vorbis stream in memory, writes such a stream to disk and reads
 * one back. Encoding passes through one short-lived encoder object: interleaved samples are split
 * by channel, libvorbis turns them into blocks and packets, libogg packs those into pages, and the
 * pages are appended to a byte vector. Set-up, headers, audio and the end mark must follow in that
 * order. Failure is reported as an empty byte vector, which the file writer turns into a message.
 */
#include "sound_generator/ogg_vorbis_file.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>

namespace soundgen {

namespace {

// Any fixed number: the stream serial is the only input of the encoder that is not the sound.
constexpr int kStreamSerial = 0x6267;
// Frames handed to the encoder per analysis call.
constexpr std::size_t kBlockFrames = 1024;

// The libvorbis encoder state, released in the reverse order of its set-up.
class VorbisEncoder {
  public:
    VorbisEncoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    // The constructor always sets up info and comment, so they are always cleared. The other three
    // are cleared only if their flag is set, because Encode can return between any two set-up
    // steps.
    ~VorbisEncoder() {
        if (streamReady_) ogg_stream_clear(&stream_);
        if (blockReady_) vorbis_block_clear(&block_);
        if (dspReady_) vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // A copy would hold the same library pointers, and both destructors would free them.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Runs once per object: it sets up the members in place and nothing resets them for a second
    // stream.
    bool Encode(const AudioBuffer& buffer, float quality, std::vector<std::uint8_t>& out) {
        if (vorbis_encode_init_vbr(&info_, buffer.channels, kSampleRate, quality) != 0) return false;
        vorbis_comment_add_tag(&comment_, "ENCODER", "boardgames sound_generator");
        if (vorbis_analysis_init(&dsp_, &info_) != 0) return false;
        dspReady_ = true;
        if (vorbis_block_init(&dsp_, &block_) != 0) return false;
        blockReady_ = true;
        if (ogg_stream_init(&stream_, kStreamSerial) != 0) return false;
        streamReady_ = true;

        // The Vorbis format wants these three header packets first, in this order. Their memory
        // stays with the encoder state, and libogg copies it when they are queued.
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers get pages of their own, so audio starts on a fresh page.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);

        const std::size_t frames = buffer.Frames();
        const auto channels = static_cast<std::size_t>(buffer.channels);
        // The last round takes what is left: 2500 frames go in as 1024, 1024 and 452.
        for (std::size_t at = 0; at < frames; at += kBlockFrames) {
            const std::size_t n = std::min(kBlockFrames, frames - at);
            // libvorbis owns this memory and may move it, so it is asked for again each round. It
            // has one array per channel: with stereo, at = 1024, i = 3 and c = 1 reads
            // samples[2055].
            float** input = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t c = 0; c < channels; ++c)
                    input[c][i] = buffer.samples[(at + i) * channels + c];
            }
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            Drain(out);
        }
        // Without this call the encoder would keep waiting for more input, and the final blocks
        // would never reach Drain.
        vorbis_analysis_wrote(&dsp_, 0);  // the end of the stream
        Drain(out);
        return true;
    }

  private:
    // A page only points into the stream's memory, so its bytes are copied out before the next
    // libogg call.
    static void Append(const ogg_page& page, std::vector<std::uint8_t>& out) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
    void Drain(std::vector<std::uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // The packet argument is null because finished packets come from the bitrate calls
            // below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) Append(page, out);
            }
        }
        // A page that is not full waits for more packets; the last packet's page comes out at once.
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool dspReady_ = false;
    bool blockReady_ = false;
    bool streamReady_ = false;
};

}  // namespace

// A buffer without frames still gives header pages, so an empty result can only mean failure.
std::vector<std::uint8_t> EncodeOggVorbis(const AudioBuffer& buffer, float quality) {
    std::vector<std::uint8_t> out;
    if (buffer.channels < 1 || buffer.channels > 2) return {};
    VorbisEncoder encoder;
    if (!encoder.Encode(buffer, quality, out)) return {};
    return out;
}

std::string WriteOggVorbis(const std::filesystem::path& file, const AudioBuffer& buffer, float quality) {
    // Encoding finishes before the file is opened, so a refused buffer leaves an existing file
    // untouched.
    const std::vector<std::uint8_t> bytes = EncodeOggVorbis(buffer, quality);
    if (bytes.empty()) return "the Vorbis encoder refused " + file.filename().string();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the test below also catches a late write error, as well
    // as a failed open.
    out.close();
    if (!out) return "cannot write " + file.string();
    return {};
}

AudioBuffer DecodeOggVorbis(const std::filesystem::path& file, int* sampleRate) {
    AudioBuffer buffer;
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return buffer;
    const vorbis_info* info = ov_info(&vf, -1);
    buffer.channels = info ? info->channels : 0;
    if (sampleRate) *sampleRate = info ? static_cast<int>(info->rate) : 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // May give fewer frames than asked for. Zero is the end and a negative value an error;
        // both stop the loop and keep what was decoded so far.
        const long frames = ov_read_float(&vf, &pcm, 4096, &section);
        if (frames <= 0) break;
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < buffer.channels; ++c) buffer.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&vf);
    return buffer;
}

}  // namespace soundgen
