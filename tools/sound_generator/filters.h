#pragma once

namespace soundgen {

// One-pole low-pass: a gentle 6 dB per octave roll-off that softens bright partials and noise.
class OnePoleLowpass {
  public:
    explicit OnePoleLowpass(double cutoffHz);
    // Moves the cutoff without resetting the state, for sweeps.
    void SetCutoff(double cutoffHz);
    float Process(float x) {
        state_ += coefficient_ * (x - state_);
        return state_;
    }

  private:
    float coefficient_{1.0f};
    float state_{0.0f};
};

// One-pole high-pass: removes rumble and DC below the cutoff.
class OnePoleHighpass {
  public:
    explicit OnePoleHighpass(double cutoffHz) : lowpass_{cutoffHz} {}
    float Process(float x) { return x - lowpass_.Process(x); }

  private:
    OnePoleLowpass lowpass_;
};

}  // namespace soundgen
