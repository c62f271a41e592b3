/*
 * Supplies the gain curves and buffer length for a single note: a rise, a hold with exponential
 * release, and a short closing fade.
 */
#include "sound_generator/envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound_generator/audio_buffer.h"

namespace soundgen {

namespace {
constexpr double kCloseSeconds = 0.004;
}

float SmoothAttack(double t, double attackSeconds) {
    // With a zero attack time this returns before the division below. Halfway through the attack
    // the gain is 0.5.
    if (t >= attackSeconds) return 1.0f;
    const double s = std::sin(0.5 * std::numbers::pi * t / attackSeconds);
    return static_cast<float>(s * s);
}

float ReleaseGain(double t, double holdSeconds, double releaseTau) {
    if (t <= holdSeconds) return 1.0f;
    return static_cast<float>(std::exp(-(t - holdSeconds) / releaseTau));
}

std::size_t NoteFrames(double holdSeconds, double tailSeconds) {
    return static_cast<std::size_t>(std::ceil((holdSeconds + tailSeconds) * kSampleRate));
}

void CloseNote(std::vector<float>& note) {
    // At 44100 Hz this is 176 samples, or the whole note if shorter; the last sample is multiplied
    // by exactly 0.
    const std::size_t n = std::min(note.size(), static_cast<std::size_t>(kCloseSeconds * kSampleRate));
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        note[note.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
}

}  // namespace soundgen
