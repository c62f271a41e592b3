/*
 * Synthesizes struck and shaken sounds, one note at a time, as mono samples. Each Render sizes its
 * output from a decay or fixed length, shapes a noise or sine source with a smooth attack and an
 * exponential decay, and ends with CloseNote. The hold time of the note plays no part, and filters
 * and noise are local, so notes share no state.
 */
#include "sound_generator/percussion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "sound_generator/audio_buffer.h"
#include "sound_generator/envelope.h"
#include "sound_generator/filters.h"
#include "sound_generator/noise.h"

namespace soundgen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
double Seconds(std::size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}
}  // namespace

std::vector<float> Shaker::Render(const Note& note) const {
    constexpr double kAttack = 0.006, kDecay = 0.035, kLength = 0.22;
    std::vector<float> out(NoteFrames(kLength, 0.0));
    Noise noise{note.seed};
    // The two filters in series leave a band between roughly 4.5 and 10 kHz.
    OnePoleHighpass highpass{4500.0};
    OnePoleLowpass lowpass{10000.0};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double env = SmoothAttack(t, kAttack) * std::exp(-t / kDecay);
        out[i] = lowpass.Process(highpass.Process(noise.Next())) * static_cast<float>(env) * note.velocity;
    }
    CloseNote(out);
    return out;
}

std::vector<float> SoftKick::Render(const Note& note) const {
    constexpr double kAttack = 0.003, kDecay = 0.18, kLength = 0.6;
    constexpr double kLowHz = 46.0, kDropHz = 70.0, kDropTau = 0.035;
    std::vector<float> out(NoteFrames(kLength, 0.0));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // Starts at 46 + 70 = 116 Hz and is near 72 Hz after 35 ms.
        const double hz = kLowHz + kDropHz * std::exp(-t / kDropTau);
        // Phase is summed step by step because the frequency changes; sin(2 pi hz t) would give a
        // wrong pitch during the fall.
        phase += kTwoPi * hz / kSampleRate;
        const double env = SmoothAttack(t, kAttack) * std::exp(-t / kDecay);
        out[i] = static_cast<float>(std::sin(phase) * env * note.velocity);
    }
    CloseNote(out);
    return out;
}

ModalKnock::ModalKnock(std::vector<Mode> modes, double tapLevel, double tapCutoffHz)
    : modes_{std::move(modes)}, tapLevel_{tapLevel}, tapCutoffHz_{tapCutoffHz} {}

std::vector<float> ModalKnock::Render(const Note& note) const {
    constexpr double kAttack = 0.0012, kTapDecay = 0.004;
    double longest = 0.0;
    for (const Mode& m : modes_) longest = std::max(longest, m.decaySeconds);
    // After seven time constants the slowest mode is down to about 0.0009 of its level; a 0.045 s
    // decay gives 0.315 s.
    std::vector<float> out(NoteFrames(longest * 7.0, 0.0));
    Noise noise{note.seed};
    OnePoleLowpass tapTone{tapCutoffHz_};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        double s = 0.0;
        for (const Mode& m : modes_)
            s += m.level * std::sin(kTwoPi * note.hz * m.ratio * t) * std::exp(-t / m.decaySeconds);
        // The tap keeps its own tone and 4 ms decay whatever the note's pitch.
        s += tapLevel_ * tapTone.Process(noise.Next()) * std::exp(-t / kTapDecay);
        out[i] = static_cast<float>(s * SmoothAttack(t, kAttack) * note.velocity);
    }
    CloseNote(out);
    return out;
}

}  // namespace soundgen
