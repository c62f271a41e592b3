#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// A small stereo room: parallel damped feedback combs into series all-passes, with slightly
// different delay lengths per side so a mono send comes back wide.
class Reverb {
  public:
    // roomSize in [0, 1) sets the comb feedback (decay time); damping in [0, 1) dulls the tail.
    Reverb(float roomSize, float damping);

    // Feeds one mono send sample and returns the wet left and right samples.
    void Process(float in, float& left, float& right);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos{0};
        float filtered{0.0f};
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos{0};
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<Allpass> allpasses;
    };

    float ProcessSide(Side& side, float in);

    float feedback_;
    float damping_;
    Side left_;
    Side right_;
};

}  // namespace soundgen
