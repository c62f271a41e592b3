#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// One note to play: pitch, how long the key is held, how hard, and a seed for any noise in it.
struct Note {
    double hz{440.0};
    double seconds{0.5};
    float velocity{1.0f};
    std::uint32_t seed{1};
};

// A voice that renders one note into a mono buffer starting at the note's onset. The buffer holds
// the release tail too and ends at silence, so notes can be summed anywhere without clicks.
class Instrument {
  public:
    virtual ~Instrument() = default;
    virtual std::vector<float> Render(const Note& note) const = 0;
};

}  // namespace soundgen
