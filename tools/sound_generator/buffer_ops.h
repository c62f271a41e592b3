#pragma once

#include <cstddef>
#include <vector>

#include "sound_generator/audio_buffer.h"

namespace soundgen {

// Converts a MIDI note number (69 = A4 = 440 Hz) to a frequency.
double MidiToHz(double midi);

// Largest absolute sample value of the buffer.
float Peak(const AudioBuffer& buffer);

// Scales the buffer so its peak equals targetPeak (linear); silent buffers stay silent.
void NormalizePeak(AudioBuffer& buffer, float targetPeak);

// Linear gain for a level in decibels relative to full scale.
float DbToGain(double db);

// Raised-cosine fades at both ends, so a one-shot sound starts and ends at exact silence.
void FadeEdges(AudioBuffer& buffer, double fadeInSeconds, double fadeOutSeconds);

// Adds a mono signal into a buffer at a frame offset, with a gain and a constant-power pan
// (-1 left, 0 centre, +1 right; ignored for mono buffers). Samples past the end are dropped.
void MixInto(AudioBuffer& target, const std::vector<float>& mono, std::size_t frameOffset, float gain,
             float pan);

// Removes the trailing stretch quieter than the threshold (linear), keeping at least minFrames.
void TrimTail(AudioBuffer& buffer, float threshold, std::size_t minFrames);

}  // namespace soundgen
