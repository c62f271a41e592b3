#include "sound_generator/filters.h"

#include <cmath>
#include <numbers>

#include "sound_generator/audio_buffer.h"

namespace soundgen {

OnePoleLowpass::OnePoleLowpass(double cutoffHz) {
    SetCutoff(cutoffHz);
}

void OnePoleLowpass::SetCutoff(double cutoffHz) {
    // Exact pole placement for the given cutoff, so a sweep sounds the same at any note.
    coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate));
}

}  // namespace soundgen
