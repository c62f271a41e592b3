/*
 * Parses written note lines into timed notes and renders parts into a loop that wraps cleanly.
 * Beats become frames through a whole number of frames per beat, so loop lengths are exact.
 * Rendering mixes each note into a dry stereo buffer and a mono reverb send, both two passes long,
 * then runs the send through one reverb and keeps the second pass. Bad text or an unsuitable tempo
 * throws std::invalid_argument.
 */
#include "sound_generator/score.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "sound_generator/buffer_ops.h"
#include "sound_generator/reverb.h"

namespace soundgen {

namespace {

// RenderLoop copies everything after the first pass into a buffer one loop long, so a larger value
// would write past its end.
constexpr int kPasses = 2;
constexpr double kSecondsPerMinute = 60.0;

double ParseNumber(std::string_view text) {
    const std::string s{text};
    std::size_t used = 0;
    // std::stod stops quietly at the first character it cannot use, so "1x" would pass as 1
    // without the check on used.
    const double v = std::stod(s, &used);
    if (used != s.size()) throw std::invalid_argument("bad number in score: " + s);
    return v;
}

// A seed that differs per part and note but is the same in both passes of a loop.
std::uint32_t NoteSeed(std::size_t part, std::size_t note) {
    return static_cast<std::uint32_t>(0x2545F491u * (part + 1) + 0x9E3779B1u * (note + 1));
}

}  // namespace

double NoteNameToMidi(std::string_view name) {
    // Octaves start at C, which is why A and B hold the highest values.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note name");
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#')
        semitone += 1, ++pos;
    else if (name[pos] == 'b')
        semitone -= 1, ++pos;
    const double octave = ParseNumber(name.substr(pos));
    // "Bb2" gives 11 - 1 = 10 and (2 + 1) * 12 + 10 = 46. "Cb4" gives 59, just below C4, as the
    // octave belongs to the letter.
    return (octave + 1.0) * 12.0 + semitone;
}

// From beat 0, "F3+A3+C4/4 r/0.5 A4/1" adds three notes at beat 0 and one at 4.5, and returns 5.5.
// If a later token is bad, the notes already added stay in the vector.
double AppendLine(std::vector<ScoreNote>& notes, double startBeat, std::string_view line, float velocity) {
    double beat = startBeat;
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] == ' ') {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(line.find(' ', pos), line.size());
        const std::string_view token = line.substr(pos, end - pos);
        const std::size_t slash = token.find('/');
        if (slash == std::string_view::npos) throw std::invalid_argument("score token without length");
        const double beats = ParseNumber(token.substr(slash + 1));
        std::string_view pitches = token.substr(0, slash);
        if (pitches != "r") {
            while (!pitches.empty()) {
                const std::size_t plus = std::min(pitches.find('+'), pitches.size());
                notes.push_back(ScoreNote{beat, beats, NoteNameToMidi(pitches.substr(0, plus)), velocity});
                // Drops the pitch and its plus sign; the minimum keeps the last pitch, which has
                // no plus, from running past the end.
                pitches.remove_prefix(std::min(plus + 1, pitches.size()));
            }
        }
        beat += beats;
        pos = end;
    }
    return beat;
}

std::size_t FramesPerBeat(const LoopPlan& plan) {
    const int framesPerMinute = kSampleRate * static_cast<int>(kSecondsPerMinute);
    // The sign test comes first, so the remainder is never taken by zero. At 44.1 kHz, 80 beats a
    // minute give 33075 frames a beat.
    if (plan.bpm <= 0 || framesPerMinute % plan.bpm != 0)
        throw std::invalid_argument("tempo must divide the frame rate");
    return static_cast<std::size_t>(framesPerMinute / plan.bpm);
}

std::size_t LoopFrames(const LoopPlan& plan) {
    return FramesPerBeat(plan) * static_cast<std::size_t>(plan.beatsPerBar * plan.bars);
}

// Every part with notes must point to an instrument that lives through the call.
AudioBuffer RenderLoop(const LoopPlan& plan, const std::vector<Part>& parts) {
    const std::size_t loop = LoopFrames(plan);
    const double framesPerBeat = static_cast<double>(FramesPerBeat(plan));
    const double secondsPerBeat = kSecondsPerMinute / plan.bpm;

    AudioBuffer dry{2, std::vector<float>(loop * kPasses * 2, 0.0f)};
    AudioBuffer send{1, std::vector<float>(loop * kPasses, 0.0f)};
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const Part& part = parts[p];
        for (std::size_t n = 0; n < part.notes.size(); ++n) {
            const ScoreNote& sn = part.notes[n];
            const Note note{MidiToHz(sn.midi), sn.beats * secondsPerBeat, sn.velocity, NoteSeed(p, n)};
            // Each note is rendered once and placed in both passes: the passes are identical by construction.
            const std::vector<float> voice = part.instrument->Render(note);
            const auto onset = static_cast<std::size_t>(std::llround(sn.beat * framesPerBeat));
            for (int pass = 0; pass < kPasses; ++pass) {
                const std::size_t at = onset + static_cast<std::size_t>(pass) * loop;
                MixInto(dry, voice, at, part.gain, part.pan);
                // The send is mono because the reverb takes one sample and makes its own stereo
                // width.
                MixInto(send, voice, at, part.gain * part.reverbSend, 0.0f);
            }
        }
    }

    // One reverb runs through both passes, so its delay lines are already full when the kept pass
    // begins.
    Reverb reverb{plan.roomSize, plan.damping};
    AudioBuffer out{2, std::vector<float>(loop * 2, 0.0f)};
    for (std::size_t i = 0; i < loop * kPasses; ++i) {
        float left = 0.0f, right = 0.0f;
        reverb.Process(send.samples[i], left, right);
        if (i < loop) continue;  // the first pass only warms the room and supplies the wrapped tails
        const std::size_t j = i - loop;
        out.samples[j * 2] = dry.samples[i * 2] + left;
        out.samples[j * 2 + 1] = dry.samples[i * 2 + 1] + right;
    }
    // Scaling comes last, when dry and wet are summed, so the peak is that of the finished loop.
    NormalizePeak(out, DbToGain(plan.peakDb));
    return out;
}

}  // namespace soundgen
