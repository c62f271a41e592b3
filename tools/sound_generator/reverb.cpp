#include "sound_generator/reverb.h"

#include <array>

namespace soundgen {

namespace {

// Delay lengths in samples at 44.1 kHz, chosen without common factors so the echoes do not line up.
constexpr std::array<std::size_t, 8> kCombDelays{1103, 1171, 1259, 1327, 1409, 1483, 1549, 1621};
constexpr std::array<std::size_t, 4> kAllpassDelays{547, 433, 337, 227};
constexpr std::size_t kRightSpread = 29;
constexpr float kAllpassGain = 0.5f;
constexpr float kInputGain = 0.05f;

}  // namespace

Reverb::Reverb(float roomSize, float damping) : feedback_{roomSize}, damping_{damping} {
    for (std::size_t spread : {std::size_t{0}, kRightSpread}) {
        Side& side = spread == 0 ? left_ : right_;
        for (std::size_t d : kCombDelays) side.combs.push_back(Comb{std::vector<float>(d + spread, 0.0f)});
        for (std::size_t d : kAllpassDelays)
            side.allpasses.push_back(Allpass{std::vector<float>(d + spread, 0.0f)});
    }
}

float Reverb::ProcessSide(Side& side, float in) {
    float sum = 0.0f;
    for (Comb& c : side.combs) {
        const float out = c.line[c.pos];
        // The low-pass inside the feedback loop makes high frequencies die first, as in a real room.
        c.filtered = out * (1.0f - damping_) + c.filtered * damping_;
        c.line[c.pos] = in + c.filtered * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        sum += out;
    }
    for (Allpass& a : side.allpasses) {
        const float delayed = a.line[a.pos];
        const float out = delayed - sum;
        a.line[a.pos] = sum + delayed * kAllpassGain;
        a.pos = (a.pos + 1) % a.line.size();
        sum = out;
    }
    return sum;
}

void Reverb::Process(float in, float& left, float& right) {
    const float scaled = in * kInputGain;
    left = ProcessSide(left_, scaled);
    right = ProcessSide(right_, scaled);
}

}  // namespace soundgen
