#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// Smooth (sine-squared) rise from 0 to 1 over the attack time.
float SmoothAttack(double t, double attackSeconds);

// Gain after the key is released at holdSeconds: 1 before, then an exponential fall with time constant tau.
float ReleaseGain(double t, double holdSeconds, double releaseTau);

// Frames needed for a note held holdSeconds whose release lasts tailSeconds.
std::size_t NoteFrames(double holdSeconds, double tailSeconds);

// Fades the last few milliseconds of a note buffer to exact zero.
void CloseNote(std::vector<float>& note);

}  // namespace soundgen
