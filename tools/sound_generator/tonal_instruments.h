#pragma once

#include <vector>

#include "sound_generator/instrument.h"

namespace soundgen {

// Soft electric piano: a two-operator FM voice whose brightness fades as the note rings, with a
// short bell-like "tine" at the attack.
class ElectricPiano : public Instrument {
  public:
    std::vector<float> Render(const Note& note) const override;
};

// Marimba: a fundamental bar mode with the inharmonic upper modes of a tuned wooden bar.
class Marimba : public Instrument {
  public:
    std::vector<float> Render(const Note& note) const override;
};

// Glassy bell for melodies: FM with a harmonic 3:1 modulator, long gentle decay.
class GlassBell : public Instrument {
  public:
    std::vector<float> Render(const Note& note) const override;
};

// Warm pad: three slightly detuned band-limited saw-like voices through a low-pass, slow swell.
class SoftPad : public Instrument {
  public:
    SoftPad();
    std::vector<float> Render(const Note& note) const override;

  private:
    std::vector<float> table_;  // one cycle of the voice's waveform
};

// Round bass: sine with a little second and third harmonic, plucked then held.
class RoundBass : public Instrument {
  public:
    std::vector<float> Render(const Note& note) const override;
};

// Plucked harp string: Karplus-Strong delay line with a fractional-delay tuning stage.
class Harp : public Instrument {
  public:
    std::vector<float> Render(const Note& note) const override;
};

}  // namespace soundgen
