/*
 * Works on rendered sound in place: measuring and scaling its level, fading its edges, mixing
 * notes into it and cutting its quiet tail. Positions and lengths are counted in frames and
 * multiplied by the channel count to reach the interleaved samples, so the channels of a frame are
 * treated together when fading and trimming.
 */
#include "sound_generator/buffer_ops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

// Each 12 notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

float Peak(const AudioBuffer& buffer) {
    float peak = 0.0f;
    for (float s : buffer.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void NormalizePeak(AudioBuffer& buffer, float targetPeak) {
    const float peak = Peak(buffer);
    // A silent or empty buffer has peak 0, which would make the gain a division by zero.
    if (peak <= 0.0f) return;
    const float gain = targetPeak / peak;
    for (float& s : buffer.samples) s *= gain;
}

// Dividing by 20 gives an amplitude ratio, not a power ratio: -20 dB becomes 0.1.
float DbToGain(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

void FadeEdges(AudioBuffer& buffer, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t frames = buffer.Frames();
    // Limiting both fades to the buffer's length keeps the indices valid for short sounds. When
    // the fades overlap, the shared frames are multiplied by both gains.
    const auto fadeIn = std::min(frames, static_cast<std::size_t>(fadeInSeconds * kSampleRate));
    const auto fadeOut = std::min(frames, static_cast<std::size_t>(fadeOutSeconds * kSampleRate));
    const auto ch = static_cast<std::size_t>(buffer.channels);
    auto shape = [](double x) { return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x)); };
    for (std::size_t i = 0; i < fadeIn; ++i) {
        const float g = shape(static_cast<double>(i) / static_cast<double>(fadeIn));
        for (std::size_t c = 0; c < ch; ++c) buffer.samples[i * ch + c] *= g;
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // The last frame lands exactly on zero.
        const float g = shape(static_cast<double>(i) / static_cast<double>(fadeOut));
        const std::size_t frame = frames - 1 - i;
        for (std::size_t c = 0; c < ch; ++c) buffer.samples[frame * ch + c] *= g;
    }
}

void MixInto(AudioBuffer& target, const std::vector<float>& mono, std::size_t frameOffset, float gain,
             float pan) {
    const std::size_t frames = target.Frames();
    // Returning here also keeps the unsigned subtraction below from wrapping around.
    if (frameOffset >= frames) return;
    const std::size_t count = std::min(mono.size(), frames - frameOffset);
    if (target.channels == 1) {
        for (std::size_t i = 0; i < count; ++i) target.samples[frameOffset + i] += mono[i] * gain;
        return;
    }
    // Maps pan -1..1 to an angle of 0..pi/2. The factor sqrt2 makes the centre unity: cos(pi/4) *
    // sqrt2 = 1 on both sides, while hard left gives about 1.414 and 0.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    const auto left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2) * gain;
    const auto right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2) * gain;
    for (std::size_t i = 0; i < count; ++i) {
        target.samples[(frameOffset + i) * 2] += mono[i] * left;
        target.samples[(frameOffset + i) * 2 + 1] += mono[i] * right;
    }
}

void TrimTail(AudioBuffer& buffer, float threshold, std::size_t minFrames) {
    const auto ch = static_cast<std::size_t>(buffer.channels);
    std::size_t keep = buffer.Frames();
    // Walks back from the end and stops at the first frame with a channel above the threshold; a
    // sample equal to it counts as quiet. A buffer already at or below minFrames keeps its length.
    while (keep > minFrames) {
        bool loud = false;
        for (std::size_t c = 0; c < ch; ++c)
            loud = loud || std::fabs(buffer.samples[(keep - 1) * ch + c]) > threshold;
        if (loud) break;
        --keep;
    }
    buffer.samples.resize(keep * ch);
}

}  // namespace soundgen
