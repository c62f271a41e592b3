/*
 * Turns a point about a pivot by a plain 2-D rotation of its offset from that pivot.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

Vec2 TurnedAbout(Vec2 p, Vec2 pivot, float degrees) {
    // With y downwards, (1, 0) turned 90 degrees about (0, 0) lands on (0, 1), below the pivot.
    if (degrees == 0.0f) return p;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vec2 d = p - pivot;
    return Vec2{c * d.x - s * d.y, s * d.x + c * d.y} + pivot;
}

}  // namespace engine
