// Checks the sound files the build ships against the synthesized signal they were encoded from:
// the lossy encoding must keep every sound's length, channels and level, and stay close enough
// to the original that a listener hears no change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/clip_file.h"
#include "sound_generator/catalog.h"
#include "sound_generator/ogg_vorbis_file.h"
#include "support/temp_folder.h"

namespace soundgen {
namespace {

std::filesystem::path ShippedAudio() {
    return std::filesystem::path(BOARDGAMES_ASSETS_DIR) / "audio";
}

// Signal-to-noise ratio in dB of `decoded` against `original` (same layout), over the whole sound.
double SnrDb(const AudioBuffer& original, const AudioBuffer& decoded) {
    double signal = 0.0;
    double noise = 0.0;
    for (std::size_t i = 0; i < original.samples.size(); ++i) {
        const double s = original.samples[i];
        const double d = s - decoded.samples[i];
        signal += s * s;
        noise += d * d;
    }
    return 10.0 * std::log10(signal / std::max(noise, 1e-20));
}

// The worst loudness difference in dB over 50 ms windows that are not near silence: a dropout, a
// muffled stretch or a burst shows here even when the overall ratio looks fine.
double WorstWindowLevelChangeDb(const AudioBuffer& original, const AudioBuffer& decoded) {
    const std::size_t window = static_cast<std::size_t>(kSampleRate / 20) * original.channels;
    double worst = 0.0;
    for (std::size_t at = 0; at + window <= original.samples.size(); at += window) {
        double a = 0.0;
        double b = 0.0;
        for (std::size_t i = at; i < at + window; ++i) {
            a += original.samples[i] * original.samples[i];
            b += decoded.samples[i] * decoded.samples[i];
        }
        if (a < window * 1e-5) continue;  // below -50 dBFS: reverb tails, silence
        worst = std::max(worst, std::abs(10.0 * std::log10(std::max(b, 1e-20) / a)));
    }
    return worst;
}

class ShippedSoundTest : public ::testing::TestWithParam<CatalogEntry> {};

TEST_P(ShippedSoundTest, DecodesToTheSynthesizedSoundWithinTheTolerance) {
    const CatalogEntry& entry = GetParam();
    const std::filesystem::path file = ShippedAudio() / (entry.name + ".ogg");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const AudioBuffer original = entry.render();
    int rate = 0;
    const AudioBuffer decoded = DecodeOggVorbis(file, &rate);
    EXPECT_EQ(rate, kSampleRate);
    ASSERT_EQ(decoded.channels, original.channels);
    // The same number of frames: a loop that wraps at the end of the file keeps its bars exact.
    ASSERT_EQ(decoded.Frames(), original.Frames());
    const double snr = SnrDb(original, decoded);
    const double levelChange = WorstWindowLevelChangeDb(original, decoded);
    EXPECT_GE(snr, 20.0) << entry.name;
    EXPECT_LE(levelChange, 1.0) << entry.name;
    // The player's length of the clip, read from the file without decoding it.
    const auto seconds = engine::OggVorbisDurationSeconds(file);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_NEAR(*seconds, original.Seconds(), 1e-4);
    std::printf("%-14s SNR %.1f dB, worst 50 ms level change %.2f dB\n", entry.name.c_str(), snr,
                levelChange);
}

std::string EntryName(const ::testing::TestParamInfo<CatalogEntry>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedSoundTest, ::testing::ValuesIn(SoundCatalog()), EntryName);

TEST(ShippedSounds, AllTogetherTakeUnderThreeMegabytes) {
    std::uintmax_t bytes = 0;
    for (const CatalogEntry& e : SoundCatalog())
        bytes += std::filesystem::file_size(ShippedAudio() / (e.name + ".ogg"));
    EXPECT_LT(bytes, 3u * 1024u * 1024u);
}

TEST(OggVorbisLength, FilesThatAreNotOggVorbisHaveNoLength) {
    const testsupport::TempFolder folder("bg-ogglength");
    const std::string shipped = [] {
        std::ifstream in(ShippedAudio() / "click.ogg", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    ASSERT_GT(shipped.size(), 200u);
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    };
    EXPECT_TRUE(engine::OggVorbisDurationSeconds(write("whole.ogg", shipped)).has_value());
    EXPECT_FALSE(engine::OggVorbisDurationSeconds(write("empty.ogg", "")).has_value());
    EXPECT_FALSE(
        engine::OggVorbisDurationSeconds(write("text.ogg", "not an ogg file at all, only text")).has_value());
    // An Ogg stream of another codec: the first packet is not Vorbis's identification header.
    std::string other = shipped;
    other.replace(other.find("vorbis"), 6, "opusxx");
    EXPECT_FALSE(engine::OggVorbisDurationSeconds(write("other.ogg", other)).has_value());
    // Cut inside the headers: nothing says how long it is.
    EXPECT_FALSE(engine::OggVorbisDurationSeconds(write("cut.ogg", shipped.substr(0, 40))).has_value());
    // A missing file.
    EXPECT_FALSE(engine::OggVorbisDurationSeconds(folder / "missing.ogg").has_value());
}

TEST(ClipFiles, TheOggFileIsTakenBeforeAWavOfTheSameName) {
    const testsupport::TempFolder folder("bg-clipfile");
    std::ofstream(folder / "both.wav") << "x";
    std::ofstream(folder / "both.ogg") << "x";
    std::ofstream(folder / "only.wav") << "x";
    EXPECT_EQ(engine::ClipFile(folder.Path(), "both"), folder / "both.ogg");
    EXPECT_EQ(engine::ClipFile(folder.Path(), "only"), folder / "only.wav");
}

}  // namespace
}  // namespace soundgen
