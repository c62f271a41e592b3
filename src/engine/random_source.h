#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The one source of uniform random numbers. Game code never calls std::rand or owns an engine of
// its own, so a test can seed it or script it value by value.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A uniform integer in [a, b); returns a when the range is empty.
    virtual int Range(int a, int b) = 0;
    // A uniform real in [a, b].
    virtual float RangeFloat(float a, float b) = 0;
};

// Mersenne twister behind the interface; the app seeds it from the clock, tools from --seed.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int Range(int a, int b) override;
    float RangeFloat(float a, float b) override;

  private:
    std::mt19937 engine_;
};

// Hands out scripted values first, in order, then falls back to a seeded source. A scripted
// integer outside the asked range is clamped into it, so a script can say "the highest" with a
// large number. Scripted reals are used for RangeFloat calls only.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::uint32_t fallbackSeed = 1) : fallback_(fallbackSeed) {}
    void PushInt(int value) { ints_.push_back(value); }
    void PushFloat(float value) { floats_.push_back(value); }
    int Range(int a, int b) override;
    float RangeFloat(float a, float b) override;
    std::size_t PendingInts() const { return ints_.size(); }
    int IntCalls() const { return intCalls_; }

  private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandom fallback_;
    int intCalls_ = 0;
};

}  // namespace engine
