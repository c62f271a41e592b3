// Checks the synthesized sounds for the faults a listener would hear or a loader would trip on:
// clicks at loop seams and edges, clipping, wrong lengths, and WAV headers that lie about their data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound_generator/buffer_ops.h"
#include "sound_generator/catalog.h"
#include "sound_generator/music_tracks.h"
#include "sound_generator/score.h"
#include "sound_generator/wav_file.h"

namespace soundgen {
namespace {

// Lowest byte first: 44 AC 00 00 in hex reads as 0xAC44, or 44100. The top byte is widened to
// unsigned before the shift, because a value of 0x80 or more shifted by 24 would not fit a signed
// int. The caller must make sure that four bytes exist at the offset.
std::uint32_t ReadLe32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t ReadLe16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Tags are four raw bytes with no terminator, so "fmt " has to be compared with its trailing
// space.
std::string ReadTag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

// The value below which the given share of the values lies.
float Percentile(std::vector<float> values, double share) {
    // The rank is cut to a whole index: with five values and a share of 0.5 it is 2, the median.
    // The list must not be empty, since size() - 1 would wrap round.
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    // Only the chosen element needs its sorted place, which is cheaper than a full sort on long
    // tracks. It reorders the values, hence the parameter taken by copy.
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// One channel of an interleaved buffer.
std::vector<float> Channel(const AudioBuffer& buffer, int channel) {
    // Samples of one frame lie side by side: in stereo, frame 3 of channel 1 is sample 3 * 2 + 1 =
    // 7.
    std::vector<float> out(buffer.Frames());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = buffer.samples[i * buffer.channels + channel];
    return out;
}

TEST(WavEncoding, HeaderDescribesTheSamplesThatFollow) {
    for (int channels : {1, 2}) {
        AudioBuffer buffer{channels, std::vector<float>(static_cast<std::size_t>(300 * channels), 0.25f)};
        const std::vector<std::uint8_t> bytes = EncodeWav(buffer);
        // 300 frames of two-byte samples make 600 bytes in mono and 1200 in stereo.
        const std::uint32_t dataBytes = 300u * channels * 2u;
        // Fatal on a mismatch, so that the fixed offsets below are not read from a buffer that is
        // too short.
        ASSERT_EQ(bytes.size(), kWavHeaderBytes + dataBytes) << channels;
        EXPECT_EQ(ReadTag(bytes, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
        EXPECT_EQ(ReadLe32(bytes, 4), bytes.size() - 8);
        EXPECT_EQ(ReadTag(bytes, 8), "WAVE");
        EXPECT_EQ(ReadTag(bytes, 12), "fmt ");
        EXPECT_EQ(ReadLe16(bytes, 20), 1);  // PCM
        EXPECT_EQ(ReadLe16(bytes, 22), channels);
        EXPECT_EQ(ReadLe32(bytes, 24), 44100u);
        // Bytes per second: 88200 in mono, 176400 in stereo.
        EXPECT_EQ(ReadLe32(bytes, 28), 44100u * channels * 2u);
        EXPECT_EQ(ReadLe16(bytes, 32), channels * 2);
        EXPECT_EQ(ReadLe16(bytes, 34), 16);
        EXPECT_EQ(ReadTag(bytes, 36), "data");
        EXPECT_EQ(ReadLe32(bytes, 40), dataBytes);
    }
}

TEST(WavEncoding, SamplesRoundAndSaturateInsteadOfWrapping) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // 0.5 scales to 16383.5 and rounds away from zero to 16384, with the negative side matching.
    // Values beyond full scale stop at 32767 or -32767, so the range stays symmetric and -32768 is
    // not the lower limit.
    for (const Case& c : {Case{0.0f, 0}, Case{0.5f, 16384}, Case{-0.5f, -16384}, Case{1.0f, 32767},
                          Case{1.7f, 32767}, Case{-1.0f, -32767}, Case{-3.0f, -32767}}) {
        EXPECT_EQ(ToPcm16(c.in), c.out) << c.in;
    }
}

TEST(Score, NoteNamesAndLinesPlaceNotesOnTheRightBeats) {
    EXPECT_DOUBLE_EQ(NoteNameToMidi("C4"), 60.0);
    EXPECT_DOUBLE_EQ(NoteNameToMidi("A4"), 69.0);
    // A sharp adds one to F3's 53 and a flat takes one from B1's 35.
    EXPECT_DOUBLE_EQ(NoteNameToMidi("F#3"), 54.0);
    EXPECT_DOUBLE_EQ(NoteNameToMidi("Bb1"), 34.0);

    std::vector<ScoreNote> notes;
    // Starting at beat 4, A4 lasts to 5, the rest moves on to 5.5 without adding a note, and the
    // three chord notes share 5.5 and run 2.5 beats to the returned end, 8.
    const double end = AppendLine(notes, 4.0, "A4/1 r/0.5 C4+E4+G4/2.5", 0.5f);
    EXPECT_DOUBLE_EQ(end, 8.0);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_DOUBLE_EQ(notes[0].beat, 4.0);
    for (int i = 1; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, 5.5);
        EXPECT_DOUBLE_EQ(notes[i].beats, 2.5);
    }
    // Chord notes keep their written order, so the last is G4, 67.
    EXPECT_DOUBLE_EQ(notes[3].midi, 67.0);

    // The three refusals are a note without a length, a letter that names no note, and text left
    // over after the length.
    EXPECT_THROW(AppendLine(notes, 0.0, "A4", 1.0f), std::invalid_argument);
    EXPECT_THROW(AppendLine(notes, 0.0, "H4/1", 1.0f), std::invalid_argument);
    EXPECT_THROW(AppendLine(notes, 0.0, "A4/1x", 1.0f), std::invalid_argument);
}

TEST(Score, TempoThatSplitsAFrameIsRefused) {
    // At 96 beats a minute a beat would be 27562.5 frames, so bars would drift against the loop length.
    EXPECT_THROW(FramesPerBeat(LoopPlan{96, 4, 8}), std::invalid_argument);
    // 44100 * 60 / 84 is exactly 31500, so this tempo is accepted.
    EXPECT_EQ(FramesPerBeat(LoopPlan{84, 3, 12}), 31500u);
}

class EffectTest : public ::testing::TestWithParam<CatalogEntry> {};

TEST_P(EffectTest, StartsAndEndsInSilenceAtTheEffectLevel) {
    const CatalogEntry& entry = GetParam();
    const AudioBuffer sound = entry.render();
    ASSERT_EQ(sound.channels, 1);
    // Checked fatally before front() and back() are used, which need at least one sample.
    ASSERT_GT(sound.Frames(), 1000u);
    // Edges are judged after conversion to 16 bits, so a residue that rounds to zero counts as
    // silence.
    EXPECT_EQ(ToPcm16(sound.samples.front()), 0);
    EXPECT_EQ(ToPcm16(sound.samples.back()), 0);
    // About -3 dBFS, and so far from clipping.
    EXPECT_NEAR(20.0 * std::log10(Peak(sound)), -3.0, 0.05);
    // The same bytes on every run: nothing may depend on time or uninitialised state.
    EXPECT_EQ(EncodeWav(sound), EncodeWav(entry.render()));
}

// Splits the catalog on its loops flag; the effect tests take the entries that do not loop, so a
// new effect is covered without being named there.
std::vector<CatalogEntry> Entries(bool loops) {
    std::vector<CatalogEntry> out;
    for (const CatalogEntry& e : SoundCatalog())
        if (e.loops == loops) out.push_back(e);
    return out;
}

// GoogleTest appends this to the test's name, so catalog names must be unique and made of letters,
// digits and underscores.
std::string EntryName(const ::testing::TestParamInfo<CatalogEntry>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectTest, ::testing::ValuesIn(Entries(false)), EntryName);

TEST(EffectLengths, JinglesAndChimeKeepTheirIntendedLength) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    // Held in one local vector so that the iterator found and end() belong to the same container.
    const std::vector<CatalogEntry> catalog = SoundCatalog();
    for (const Case& c :
         {Case{"click", 0.02, 0.2}, Case{"move", 0.05, 0.6}, Case{"capture", 0.1, 0.9},
          Case{"point", 0.1, 1.0}, Case{"win", 1.5, 3.0}, Case{"lose", 1.5, 3.0}, Case{"splash", 1.5, 2.0}}) {
        const auto it = std::find_if(catalog.begin(), catalog.end(),
                                     [&](const CatalogEntry& e) { return e.name == c.name; });
        // Fatal, because the iterator is dereferenced next; a renamed sound stops here.
        ASSERT_NE(it, catalog.end()) << c.name;
        const double seconds = it->render().Seconds();
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
    }
}

// A music loop with the frame it was written in.
struct MusicCase {
    const char* name;
    // The plan gives the expected length separately from the rendered audio, so the two can be
    // checked against each other.
    LoopPlan (*plan)();
    AudioBuffer (*render)();
};

// GoogleTest finds this overload by argument type and prints the track's name instead of the raw
// bytes of the struct.
void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << c.name;
}

class MusicTest : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicTest, LoopsWholeBarsWithoutASeamOrClipping) {
    const MusicCase& track = GetParam();
    const AudioBuffer music = track.render();
    ASSERT_EQ(music.channels, 2);
    EXPECT_GE(music.Seconds(), 20.0);
    // The length must match to the frame, since one extra or lost frame would shift the beat at
    // every repeat.
    EXPECT_EQ(music.Frames(), LoopFrames(track.plan()));
    EXPECT_LT(Peak(music), 1.0f);
    for (int c = 0; c < music.channels; ++c) {
        const std::vector<float> x = Channel(music, c);
        const std::size_t n = x.size();
        // n samples have n - 1 neighbouring pairs and n - 2 inner samples with a neighbour on both
        // sides.
        std::vector<float> steps(n - 1), curvature(n - 2);
        for (std::size_t i = 0; i + 1 < n; ++i) steps[i] = std::fabs(x[i + 1] - x[i]);
        for (std::size_t i = 1; i + 1 < n; ++i)
            curvature[i - 1] = std::fabs(x[i + 1] - 2.0f * x[i] + x[i - 1]);
        // Wrapping from the last frame to the first must look like any other step of the music:
        // neither the level nor its slope may jump.
        EXPECT_LE(std::fabs(x[0] - x[n - 1]), Percentile(steps, 0.999)) << "channel " << c;
        // The second difference at the last frame, with the first frame as its successor. After
        // 0.2 and 0.1, a first sample of 0.0 gives 0, a straight line; 0.2 gives 0.2, a kink,
        // although the step of 0.1 is the same size. Using the 99.9th percentile as the limit
        // keeps a few sharp attacks from excusing a bad seam.
        EXPECT_LE(std::fabs(x[0] - 2.0f * x[n - 1] + x[n - 2]), Percentile(curvature, 0.999))
            << "channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Music, MusicTest,
                         ::testing::Values(MusicCase{"music_menu", &MenuMusicPlan, &RenderMenuMusic},
                                           MusicCase{"music_match1", &MatchMusic1Plan, &RenderMatchMusic1},
                                           MusicCase{"music_match2", &MatchMusic2Plan, &RenderMatchMusic2}),
                         [](const ::testing::TestParamInfo<MusicCase>& info) {
                             return std::string{info.param.name};
                         });

TEST(Catalog, ListsEveryEffectAndLoopOnce) {
    std::vector<std::string> names;
    // The suffix puts the loops flag into the comparison, so a track that loses its flag fails as
    // surely as a missing one.
    for (const CatalogEntry& e : SoundCatalog()) names.push_back(e.name + (e.loops ? " loop" : ""));
    // Sorted, so the catalog's order does not matter, while a duplicate still shows as an extra
    // entry. The expected list must stay in sorted order too.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected{
        "capture",           "click",           "lose",  "move",   "music_match1 loop",
        "music_match2 loop", "music_menu loop", "point", "splash", "win"};
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace soundgen
