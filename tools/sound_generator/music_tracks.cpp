/*
 * Composes three looping music tracks from tables of chords, melody and bass, one entry per bar.
 * The helpers turn those tables into ScoreNote lists whose beats count from the start of the loop,
 * mostly by building text that AppendLine parses. Each list is then joined to an instrument in a
 * Part, and RenderLoop renders the parts under the track's LoopPlan. Tables give their own bar
 * count while Groove takes it from the plan, so the two must be kept equal when a track is
 * changed.
 */
#include "sound_generator/music_tracks.h"

#include <string>
#include <vector>

#include "sound_generator/percussion.h"
#include "sound_generator/tonal_instruments.h"

namespace soundgen {

namespace {

// One bar's harmony: the chord voiced for pad and piano; a bar may change chord halfway.
struct Harmony {
    std::vector<std::string> first;
    std::vector<std::string> second;  // empty: the first chord lasts the whole bar
};

// Joins the notes with "+" and appends the length, so F3 and A3 for 4 beats become
// "F3+A3/4.000000".
std::string Chord(const std::vector<std::string>& notes, double beats) {
    std::string s;
    for (const std::string& n : notes) s += (s.empty() ? "" : "+") + n;
    return s + "/" + std::to_string(beats);
}

// Pad holding each bar's chord(s).
std::vector<ScoreNote> PadLine(const std::vector<Harmony>& bars, int beatsPerBar, float velocity) {
    std::vector<ScoreNote> notes;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const double start = static_cast<double>(b) * beatsPerBar;
        if (bars[b].second.empty()) {
            AppendLine(notes, start, Chord(bars[b].first, beatsPerBar), velocity);
        } else {
            // The halves are computed as doubles, so a bar with an odd number of beats splits
            // evenly too: 3 beats give 1.5 and 1.5.
            const double half = beatsPerBar / 2.0;
            AppendLine(notes, start, Chord(bars[b].first, half), velocity);
            AppendLine(notes, start + half, Chord(bars[b].second, half), velocity);
        }
    }
    return notes;
}

// Piano chords at the given beats of every bar; the chord in force at that beat is played.
std::vector<ScoreNote> CompLine(const std::vector<Harmony>& bars, int beatsPerBar,
                                const std::vector<std::pair<double, double>>& hits,
                                const std::vector<float>& velocities) {
    std::vector<ScoreNote> notes;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        for (std::size_t h = 0; h < hits.size(); ++h) {
            const auto [beat, length] = hits[h];
            // The second chord takes over exactly at mid-bar. In a 4-beat bar a hit at 1.5 still
            // plays the first chord and one at 2.5 plays the second. The velocities list needs an
            // entry for each hit, as it is read with the same index.
            const bool late = !bars[b].second.empty() && beat >= beatsPerBar / 2.0;
            const auto& chord = late ? bars[b].second : bars[b].first;
            AppendLine(notes, static_cast<double>(b) * beatsPerBar + beat, Chord(chord, length),
                       velocities[h]);
        }
    }
    return notes;
}

// Broken chords in eighth notes following an index pattern over each chord's notes.
std::vector<ScoreNote> ArpeggioLine(const std::vector<Harmony>& bars, int beatsPerBar,
                                    const std::vector<int>& pattern, double ring, float strong, float weak) {
    std::vector<ScoreNote> notes;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        // Two steps per beat make the eighth notes, so a 4-beat bar has 8 steps and a second chord
        // starts at step 4.
        const int steps = beatsPerBar * 2;
        for (int s = 0; s < steps; ++s) {
            const bool late = !bars[b].second.empty() && s >= steps / 2;
            const auto& chord = late ? bars[b].second : bars[b].first;
            // Both indices wrap: a short pattern repeats within the bar, and a pattern value
            // beyond the chord starts again from its first note, so 3 on a three-note chord picks
            // note 0. Neither the pattern nor the chord may be empty, and pattern values must not
            // be negative.
            const std::string& name =
                chord[static_cast<std::size_t>(pattern[s % pattern.size()]) % chord.size()];
            // The ring length is separate from the half-beat spacing, so a ring of 1.0 lets each
            // note sound on into the next one.
            AppendLine(notes, static_cast<double>(b) * beatsPerBar + s * 0.5,
                       name + "/" + std::to_string(ring), s % 2 == 0 ? strong : weak);
        }
    }
    return notes;
}

// Writes one line per bar, each bar starting on its own downbeat.
std::vector<ScoreNote> Lines(const std::vector<std::string>& bars, int beatsPerBar, float velocity) {
    std::vector<ScoreNote> notes;
    for (std::size_t b = 0; b < bars.size(); ++b)
        AppendLine(notes, static_cast<double>(b) * beatsPerBar, bars[b], velocity);
    return notes;
}

// Accents the notes that fall on a downbeat, so phrases breathe.
void AccentDownbeats(std::vector<ScoreNote>& notes, int beatsPerBar, float factor) {
    for (ScoreNote& n : notes) {
        // Subtracts the whole bars before the note to get its place in the bar: beat 9 with 4
        // beats per bar gives 9 - 4 * 2 = 1, which is no downbeat, while beat 8 gives 0.
        const double inBar = n.beat - beatsPerBar * static_cast<int>(n.beat / beatsPerBar);
        if (inBar < 1e-9) n.velocity *= factor;
    }
}

// A repeating percussion figure: velocities per step of the given length, over every bar.
std::vector<ScoreNote> Groove(int bars, int beatsPerBar, double step, const std::vector<float>& velocities) {
    std::vector<ScoreNote> notes;
    // Adding 0.5 rounds to the nearest step count, so a quotient that falls just under a whole
    // number does not lose its last step.
    const auto steps = static_cast<int>(beatsPerBar / step + 0.5);
    for (int b = 0; b < bars; ++b)
        for (int s = 0; s < steps; ++s) {
            // The figure restarts with each bar, because the index is the step within the bar. A
            // list shorter than the bar repeats inside it.
            const float v = velocities[static_cast<std::size_t>(s) % velocities.size()];
            // A velocity of 0 is a rest: it takes up its step but adds no note.
            if (v > 0.0f) notes.push_back(ScoreNote{b * beatsPerBar + s * step, step, 60.0, v});
        }
    return notes;
}

}  // namespace

LoopPlan MenuMusicPlan() {
    // Four beats per bar and 8 bars, which the chord, melody and bass tables of RenderMenuMusic
    // must match.
    return LoopPlan{75, 4, 8, 0.82f, 0.35f, -8.0};
}

AudioBuffer RenderMenuMusic() {
    const LoopPlan plan = MenuMusicPlan();
    const int bpb = plan.beatsPerBar;
    // The bass completes these voicings: bars 1 and 6 hold the same four notes, and F2 or D2
    // underneath makes them Fmaj7 or Dm9. In bar 4 only F3 moves, down to E3, at mid-bar.
    const std::vector<Harmony> harmony{
        {{"F3", "A3", "C4", "E4"}, {}},                          // Fmaj7
        {{"F3", "A3", "C4", "D4"}, {}},                          // Dm7
        {{"F3", "A3", "Bb3", "D4"}, {}},                         // Bbmaj7
        {{"F3", "G3", "Bb3", "C4"}, {"E3", "G3", "Bb3", "C4"}},  // C7sus4, C7
        {{"E3", "G3", "A3", "C4"}, {}},                          // Am7
        {{"F3", "A3", "C4", "E4"}, {}},                          // Dm9
        {{"F3", "G3", "Bb3", "D4"}, {}},                         // Gm7
        {{"E3", "G3", "Bb3", "C4"}, {}},                         // C7
    };
    // Each string is one bar whose lengths add up to 4 beats, rests (r) included. Since Lines
    // places each bar by its index, a wrong sum would leave a gap or an overlap but not shift
    // later bars.
    const std::vector<std::string> melody{
        "A4/1 C5/0.5 A4/0.5 G4/1 F4/1",           "D5/1.5 C5/0.5 A4/1 r/1",
        "F5/1 D5/0.5 C5/0.5 D5/1 F5/1",           "E5/2 r/0.5 C5/0.5 D5/0.5 E5/0.5",
        "C5/1 E5/0.5 C5/0.5 G4/1 A4/1",           "F5/1.5 E5/0.5 D5/1 A4/1",
        "Bb4/1 D5/0.5 F5/0.5 G5/1 F5/0.5 D5/0.5", "E5/1 G5/0.5 E5/0.5 C5/1 r/1",
    };
    const std::vector<std::string> bass{
        "F2/2.5 C3/1 F2/0.5", "D2/2.5 A2/1 D2/0.5", "Bb1/2.5 F2/1 Bb1/0.5", "C2/2.5 G2/1 C2/0.5",
        "A1/2.5 E2/1 A1/0.5", "D2/2.5 A2/1 D2/0.5", "G1/2.5 D2/1 G1/0.5",   "C2/2 E2/1 G2/0.5 E2/0.5",
    };
    const Marimba marimba;
    const ElectricPiano piano;
    const SoftPad pad;
    const RoundBass roundBass;
    const Shaker shaker;
    std::vector<ScoreNote> tune = Lines(melody, bpb, 0.8f);
    // Raises the first note of each bar from 0.8 to 0.92, before the list is handed to its part.
    AccentDownbeats(tune, bpb, 1.15f);
    // The parts point at the instruments declared above, so those must stay alive until RenderLoop
    // returns.
    const std::vector<Part> parts{
        {&marimba, tune, 0.55f, 0.15f, 0.30f},
        {&piano, CompLine(harmony, bpb, {{0.0, 1.4}, {1.5, 0.4}, {2.5, 1.3}}, {0.5f, 0.3f, 0.4f}), 0.16f,
         -0.25f, 0.25f},
        {&pad, PadLine(harmony, bpb, 0.6f), 0.13f, 0.0f, 0.45f},
        {&roundBass, Lines(bass, bpb, 0.8f), 0.42f, 0.0f, 0.05f},
        {&shaker, Groove(plan.bars, bpb, 0.5, {0.18f, 0.32f}), 0.25f, 0.35f, 0.15f},
    };
    return RenderLoop(plan, parts);
}

LoopPlan MatchMusic1Plan() {
    return LoopPlan{80, 4, 8, 0.84f, 0.4f, -8.0};
}

AudioBuffer RenderMatchMusic1() {
    const LoopPlan plan = MatchMusic1Plan();
    const int bpb = plan.beatsPerBar;
    // The last bar's A3 falls to G#3 at mid-bar, which turns the suspended chord into E7 and leads
    // back to the A minor of bar 1.
    const std::vector<Harmony> harmony{
        {{"C4", "E4", "G4", "B4"}, {}},                         // Am9
        {{"A3", "C4", "E4", "G4"}, {}},                         // Fmaj9
        {{"G3", "B3", "C4", "E4"}, {}},                         // Cmaj7
        {{"G3", "B3", "D4", "E4"}, {}},                         // G6
        {{"C4", "E4", "G4", "B4"}, {}},                         // Am9
        {{"A3", "C4", "E4", "G4"}, {}},                         // Fmaj9
        {{"F3", "A3", "C4", "E4"}, {}},                         // Dm9
        {{"A3", "B3", "D4", "E4"}, {"G#3", "B3", "D4", "E4"}},  // E7sus4, E7
    };
    const std::vector<std::string> melody{
        "E5/3 D5/0.5 C5/0.5", "C5/2 A4/2",      "G4/1.5 C5/0.5 E5/2",      "D5/3 r/1",
        "E5/1.5 G5/0.5 A5/2", "G5/1 E5/1 C5/2", "D5/1.5 E5/0.5 F5/1 A5/1", "E5/2 D5/1 B4/1",
    };
    // In the last bar G#2 comes at beat 3, after the chord has changed at beat 2, so it does not
    // sound against the suspended A3.
    const std::vector<std::string> bass{
        "A2/3 E2/0.5 G2/0.5", "F2/3 C3/0.5 A2/0.5", "C3/3 G2/0.5 B2/0.5", "G2/3 D3/0.5 B2/0.5",
        "A2/3 E2/0.5 G2/0.5", "F2/3 C3/0.5 A2/0.5", "D2/3 A2/0.5 F2/0.5", "E2/2 E2/1 G#2/0.5 B2/0.5",
    };
    const GlassBell bell;
    const ElectricPiano piano;
    const SoftPad pad;
    const RoundBass roundBass;
    const Shaker shaker;
    const SoftKick kick;
    std::vector<ScoreNote> tune = Lines(melody, bpb, 0.7f);
    AccentDownbeats(tune, bpb, 1.1f);
    // The eight-value arpeggio pattern fills one bar exactly: on the first chord it plays C4 G4 E4
    // B4 G4 E4 B4 G4. The kick's zeros leave hits only on beats 0 and 2, the first one stronger.
    const std::vector<Part> parts{
        {&bell, tune, 0.52f, -0.1f, 0.35f},
        {&piano, ArpeggioLine(harmony, bpb, {0, 2, 1, 3, 2, 1, 3, 2}, 1.0, 0.42f, 0.3f), 0.3f, 0.3f, 0.25f},
        {&pad, PadLine(harmony, bpb, 0.6f), 0.15f, -0.2f, 0.5f},
        {&roundBass, Lines(bass, bpb, 0.8f), 0.4f, 0.0f, 0.05f},
        {&shaker, Groove(plan.bars, bpb, 0.5, {0.12f, 0.28f, 0.16f, 0.3f}), 0.22f, -0.35f, 0.15f},
        {&kick, Groove(plan.bars, bpb, 1.0, {0.5f, 0.0f, 0.32f, 0.0f}), 0.5f, 0.0f, 0.0f},
    };
    return RenderLoop(plan, parts);
}

LoopPlan MatchMusic2Plan() {
    // Three beats per bar and 12 bars, so each bar text in the tables below must add up to 3
    // beats.
    return LoopPlan{84, 3, 12, 0.83f, 0.35f, -8.0};
}

AudioBuffer RenderMatchMusic2() {
    const LoopPlan plan = MatchMusic2Plan();
    const int bpb = plan.beatsPerBar;
    // Three-note voicings, again completed by the bass: G3 B3 D4 is Em7 over E2 in bar 2 and G/B
    // over B2 in bar 5.
    const std::vector<Harmony> harmony{
        {{"B3", "D4", "G4"}, {}},   // G
        {{"G3", "B3", "D4"}, {}},   // Em7
        {{"G3", "B3", "E4"}, {}},   // Cmaj7
        {{"F#3", "A3", "D4"}, {}},  // D
        {{"G3", "B3", "D4"}, {}},   // G/B
        {{"G3", "B3", "E4"}, {}},   // Em
        {{"G3", "C4", "E4"}, {}},   // Am7
        {{"F#3", "C4", "D4"}, {}},  // D7
        {{"G3", "B3", "E4"}, {}},   // Cmaj7
        {{"F#3", "A3", "D4"}, {}},  // Bm7
        {{"G3", "C4", "E4"}, {}},   // Am7
        {{"F#3", "C4", "D4"}, {}},  // D7
    };
    const std::vector<std::string> melody{
        "B4/1.5 A4/0.5 G4/1", "E5/2 D5/1",           "C5/1 E5/1 G5/1",     "F#5/2 E5/0.5 D5/0.5",
        "D5/1.5 B4/0.5 G4/1", "G4/1 B4/1 E5/1",      "C5/2 B4/0.5 A4/0.5", "A4/2 F#4/1",
        "E5/1.5 D5/0.5 C5/1", "D5/1.5 B4/0.5 F#4/1", "A4/1 C5/1 E5/1",     "D5/2 C5/0.5 A4/0.5",
    };
    // The bass plays just the downbeat and rests for two beats, except in the last bar, where A2
    // on the final beat leads back to the opening G2.
    const std::vector<std::string> bass{
        "G2/1 r/2", "E2/1 r/2", "C3/1 r/2", "D2/1 r/2", "B2/1 r/2", "E2/1 r/2",
        "A2/1 r/2", "D2/1 r/2", "C3/1 r/2", "B2/1 r/2", "A2/1 r/2", "D2/1 r/1 A2/1",
    };
    const Harp harp;
    const ElectricPiano piano;
    const SoftPad pad;
    const RoundBass roundBass;
    std::vector<ScoreNote> tune = Lines(melody, bpb, 0.8f);
    AccentDownbeats(tune, bpb, 1.12f);
    // The piano hits at beats 1.0 and 2.0 fill the two beats the bass leaves open, which gives the
    // waltz pattern without a percussion part.
    const std::vector<Part> parts{
        {&harp, tune, 0.55f, 0.1f, 0.35f},
        {&piano, CompLine(harmony, bpb, {{1.0, 0.8}, {2.0, 0.8}}, {0.36f, 0.3f}), 0.22f, -0.3f, 0.25f},
        {&pad, PadLine(harmony, bpb, 0.55f), 0.14f, 0.25f, 0.5f},
        {&roundBass, Lines(bass, bpb, 0.85f), 0.45f, 0.0f, 0.05f},
    };
    return RenderLoop(plan, parts);
}

}  // namespace soundgen
