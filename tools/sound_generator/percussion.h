#pragma once

#include <vector>

#include "sound_generator/instrument.h"

namespace soundgen {

// Soft shaker: a short burst of band-limited noise. The note's pitch is ignored.
class Shaker : public Instrument {
  public:
    std::vector<float> Render(const Note& note) const override;
};

// Gentle kick: a sine whose pitch falls quickly, with no click at the start.
class SoftKick : public Instrument {
  public:
    std::vector<float> Render(const Note& note) const override;
};

// One resonant mode of a struck object: frequency as a multiple of the note's pitch, level and decay.
struct Mode {
    double ratio;
    double level;
    double decaySeconds;
};

// Struck wood (or any small resonant body): a handful of damped modes and a soft noise tap.
class ModalKnock : public Instrument {
  public:
    ModalKnock(std::vector<Mode> modes, double tapLevel, double tapCutoffHz);
    std::vector<float> Render(const Note& note) const override;

  private:
    std::vector<Mode> modes_;
    double tapLevel_;
    double tapCutoffHz_;
};

}  // namespace soundgen
