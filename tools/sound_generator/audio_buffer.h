#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// Every sound and track is rendered at this rate.
inline constexpr int kSampleRate = 44100;

// Rendered sound: interleaved float samples in [-1, 1], one or two channels.
struct AudioBuffer {
    int channels{1};
    std::vector<float> samples;

    // Number of sample frames (one value per channel each).
    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Length in seconds at the render rate.
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
};

}  // namespace soundgen
