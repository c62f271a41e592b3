/*
 * Synthesizes single notes for six pitched instruments as vectors of float samples. Each Render
 * sizes its buffer from the note's length and a tail constant, computes every frame as a waveform
 * shaped by an attack and release envelope and by velocity, and passes the buffer through
 * CloseNote before returning it. Filters, phases and the delay line are locals of the call, so one
 * note leaves nothing behind for the next. The only state that outlives a call is SoftPad's
 * wavetable, filled in its constructor and only read afterwards.
 */
#include "sound_generator/tonal_instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound_generator/audio_buffer.h"
#include "sound_generator/envelope.h"
#include "sound_generator/filters.h"
#include "sound_generator/noise.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kMiddleC = 261.63;
// Partials above this are left out: they would alias and only add hiss.
constexpr double kPartialLimitHz = 16000.0;

double Seconds(std::size_t frame) {
    // Time comes from the frame index rather than a running sum, so rounding errors do not build
    // up over a long note.
    return static_cast<double>(frame) / kSampleRate;
}

// Higher notes of struck and plucked instruments die away faster; this scales a decay time by pitch.
double PitchScaledDecay(double baseSeconds, double hz, double exponent) {
    // The result equals baseSeconds at middle C. With an exponent of 0.5, a base of 1.8 s becomes
    // about 1.27 s one octave up and 2.55 s one octave down. hz must be above zero.
    return baseSeconds * std::pow(kMiddleC / hz, exponent);
}

}  // namespace

std::vector<float> ElectricPiano::Render(const Note& note) const {
    constexpr double kAttack = 0.004, kReleaseTau = 0.09, kTail = 0.5;
    constexpr double kTineRatio = 7.0, kTineTau = 0.03;
    const double f = note.hz;
    const double decay = PitchScaledDecay(1.8, f, 0.5);
    std::vector<float> out(NoteFrames(note.seconds, kTail));
    const bool tine = f * kTineRatio < kPartialLimitHz;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double env =
            SmoothAttack(t, kAttack) * std::exp(-t / decay) * ReleaseGain(t, note.seconds, kReleaseTau);
        // Velocity scales only the fading part of the modulation index, so soft notes start duller
        // but settle to the same tone. At velocity 1 the index falls from 1.65 towards 0.25.
        const double index = 1.4 * note.velocity * std::exp(-t / 0.3) + 0.25;
        double s = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t));
        // Velocity counts here and again in the output line, so the tine grows with its square: at
        // velocity 0.5 it has a quarter of its full level. Notes from about 2286 Hz up have no
        // tine.
        if (tine) s += 0.15 * note.velocity * std::exp(-t / kTineTau) * std::sin(kTwoPi * f * kTineRatio * t);
        out[i] = static_cast<float>(s * env * note.velocity);
    }
    CloseNote(out);
    return out;
}

std::vector<float> Marimba::Render(const Note& note) const {
    constexpr double kAttack = 0.0015, kReleaseTau = 0.05, kTail = 0.35;
    // Mode ratios of a marimba bar tuned for its first overtone two octaves up.
    constexpr double kSecondMode = 3.93, kThirdMode = 9.2;
    const double f = note.hz;
    const double decay = PitchScaledDecay(0.55, f, 0.6);
    std::vector<float> out(NoteFrames(note.seconds, kTail));
    // The limit removes the second mode from about 4071 Hz up and the third from about 1739 Hz up.
    const bool second = f * kSecondMode < kPartialLimitHz;
    const bool third = f * kThirdMode < kPartialLimitHz;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double env = SmoothAttack(t, kAttack) * ReleaseGain(t, note.seconds, kReleaseTau);
        double s = std::sin(kTwoPi * f * t) * std::exp(-t / decay);
        // The upper modes die first and leave a nearly pure sine. At middle C the fundamental's
        // time constant is 0.55 s and this one's 0.088 s, while the third mode keeps 0.01 s at any
        // pitch.
        if (second) s += 0.28 * std::sin(kTwoPi * f * kSecondMode * t) * std::exp(-t / (decay * 0.16));
        if (third) s += 0.06 * std::sin(kTwoPi * f * kThirdMode * t) * std::exp(-t / 0.01);
        out[i] = static_cast<float>(s * env * note.velocity);
    }
    CloseNote(out);
    return out;
}

std::vector<float> GlassBell::Render(const Note& note) const {
    constexpr double kAttack = 0.006, kReleaseTau = 0.25, kTail = 1.2, kRatio = 3.0, kSoftAboveHz = 700.0;
    const double f = note.hz;
    const double decay = PitchScaledDecay(2.2, f, 0.4);
    // High bells get fewer sidebands, so a chime stays sweet instead of shrill.
    const double brightness = f > kSoftAboveHz ? std::sqrt(kSoftAboveHz / f) : 1.0;
    std::vector<float> out(NoteFrames(note.seconds, kTail));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double env =
            SmoothAttack(t, kAttack) * std::exp(-t / decay) * ReleaseGain(t, note.seconds, kReleaseTau);
        // For a 1400 Hz note brightness is about 0.71, which lowers the starting index from 1.22
        // to about 0.86.
        const double index = (1.1 * std::exp(-t / 0.5) + 0.12) * brightness;
        const double s = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * kRatio * t));
        out[i] = static_cast<float>(s * env * note.velocity);
    }
    CloseNote(out);
    return out;
}

SoftPad::SoftPad() {
    constexpr std::size_t kTableSize = 4096;
    constexpr int kHarmonics = 12;
    table_.assign(kTableSize, 0.0f);
    float peak = 0.0f;
    for (std::size_t i = 0; i < kTableSize; ++i) {
        const double x = kTwoPi * static_cast<double>(i) / kTableSize;
        double s = 0.0;
        // A saw's harmonic series, tilted down so the pad stays soft.
        for (int h = 1; h <= kHarmonics; ++h) s += std::sin(h * x) / std::pow(h, 1.5);
        table_[i] = static_cast<float>(s);
        peak = std::max(peak, std::fabs(table_[i]));
    }
    // Scaling by the measured peak keeps the table within -1 to 1, so changing the harmonics or
    // their tilt does not change the pad's peak level before filtering.
    for (float& v : table_) v /= peak;
}

std::vector<float> SoftPad::Render(const Note& note) const {
    constexpr double kAttack = 0.5, kReleaseTau = 0.35, kTail = 1.6, kCutoff = 1700.0;
    constexpr double kDetuneCents[] = {-7.0, 0.0, 7.0};
    const std::size_t size = table_.size();
    std::vector<float> out(NoteFrames(note.seconds, kTail));
    OnePoleLowpass lowpass{kCutoff};
    OnePoleLowpass lowpass2{kCutoff * 1.5};
    double phase[3] = {0.0, 0.31, 0.67};
    double step[3];
    // Steps are in cycles per frame. Seven cents is a factor of about 1.004, so at 440 Hz the
    // outer voices lie about 1.8 Hz either side of the middle one and beat slowly against it.
    for (int v = 0; v < 3; ++v) step[v] = note.hz * std::pow(2.0, kDetuneCents[v] / 1200.0) / kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        double s = 0.0;
        for (int v = 0; v < 3; ++v) {
            // Linear interpolation between neighbouring entries: phase 0.31 gives position
            // 1269.76, hence 0.24 of entry 1269 plus 0.76 of entry 1270. The modulo on k + 1 joins
            // the last entry to the first.
            const double pos = phase[v] * static_cast<double>(size);
            const auto k = static_cast<std::size_t>(pos);
            const double frac = pos - static_cast<double>(k);
            s += table_[k % size] * (1.0 - frac) + table_[(k + 1) % size] * frac;
            phase[v] += step[v];
            // One subtraction is enough only while a step stays below a full cycle, that is, for
            // notes below the sample rate.
            if (phase[v] >= 1.0) phase[v] -= 1.0;
        }
        const double env = SmoothAttack(t, kAttack) * ReleaseGain(t, note.seconds, kReleaseTau);
        out[i] = lowpass2.Process(lowpass.Process(static_cast<float>(s / 3.0))) * static_cast<float>(env) *
                 note.velocity;
    }
    CloseNote(out);
    return out;
}

std::vector<float> RoundBass::Render(const Note& note) const {
    constexpr double kAttack = 0.008, kReleaseTau = 0.07, kTail = 0.4;
    const double f = note.hz;
    std::vector<float> out(NoteFrames(note.seconds, kTail));
    OnePoleLowpass lowpass{900.0};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The pluck starts at level 1.0 and settles to a held 0.55 until the release takes over.
        const double level = 0.55 + 0.45 * std::exp(-t / 0.25);
        const double env = SmoothAttack(t, kAttack) * level * ReleaseGain(t, note.seconds, kReleaseTau);
        const double x = kTwoPi * f * t;
        const double s = std::sin(x) + 0.3 * std::sin(2.0 * x) + 0.12 * std::sin(3.0 * x);
        out[i] = lowpass.Process(static_cast<float>(s * env * note.velocity));
    }
    CloseNote(out);
    return out;
}

std::vector<float> Harp::Render(const Note& note) const {
    constexpr double kAttack = 0.004, kReleaseTau = 0.15, kTail = 0.8;
    const double f = note.hz;
    // The loop averages two samples (half a sample of delay); the all-pass supplies the fraction.
    const double period = kSampleRate / f - 0.5;
    // Subtracting 0.1 before the floor keeps frac between 0.1 and 1.1, so the all-pass coefficient
    // stays between about -0.05 and 0.82, well inside the stable range. A period of 100.05 gives
    // length 99 and frac 1.05, where a plain floor would leave 0.05 and a coefficient near 0.9.
    // The length must come out at least 1, because it is used as a divisor below.
    auto length = static_cast<std::size_t>(std::floor(period - 0.1));
    const double frac = period - static_cast<double>(length);
    const double apCoefficient = (1.0 - frac) / (1.0 + frac);
    const double decay = PitchScaledDecay(1.6, f, 0.5);
    // Applied once per trip round the line, about f times a second, so the loss compounds to
    // exp(-t / decay). At middle C it is about 0.9976 per trip.
    const auto loss = static_cast<float>(std::exp(-1.0 / (f * decay)));

    std::vector<float> line(length);
    Noise noise{note.seed};
    // A finger rather than a pick: the excitation is dull, and only a firm pluck brightens it.
    OnePoleLowpass pluckTone{500.0 + 1500.0 * note.velocity};
    float mean = 0.0f;
    for (float& v : line) {
        v = pluckTone.Process(noise.Next());
        mean += v;
    }
    mean /= static_cast<float>(length);
    // The averager and the all-pass both pass a constant at full gain, so an offset would
    // circulate and fade only through the slow loss factor.
    for (float& v : line) v -= mean;  // no DC in the string

    std::vector<float> out(NoteFrames(note.seconds, kTail));
    std::size_t pos = 0;
    float previous = 0.0f, apIn = 0.0f, apOut = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const float x = line[pos];
        const float averaged = 0.5f * (x + previous);
        previous = x;
        // Needs the all-pass input and output of the preceding frame, so apIn and apOut may be
        // updated only after this.
        const float tuned = static_cast<float>(apCoefficient) * (averaged - apOut) + apIn;
        apIn = averaged;
        apOut = tuned;
        line[pos] = tuned * loss;
        pos = (pos + 1) % length;
        // A little pure fundamental gives the body a harp's roundness.
        const double body = 0.35 * std::sin(kTwoPi * f * t) * std::exp(-t / decay);
        const double env = SmoothAttack(t, kAttack) * ReleaseGain(t, note.seconds, kReleaseTau);
        out[i] = static_cast<float>((x * 2.2 + body) * env * note.velocity);
    }
    CloseNote(out);
    return out;
}

}  // namespace soundgen
