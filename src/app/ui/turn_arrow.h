#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

namespace ui {

// The proportions of a turn arrow's two bars. Each bar's middle stands `reach` × half its length
// from the arrow's middle line, less half its thickness: with reach the cosine of the angle the
// bars' inner ends meet at the tip; a larger reach leaves the tip open.
struct TurnArrowShape {
    float armLength = 30.0f;
    float armThickness = 9.0f;
    // Degrees each bar leans from the horizontal.
    float armAngle = 38.0f;
    float reach = 0.788f;  // cos 38°
};

// A chevron of two rounded bars in the accent colour, pointing up or down, for the turn display of
// a match. The object's own image is transparent; it is there so the arrow is an image like the
// rest of the turn display and can be shown and hidden as one.
engine::Node& MakeTurnArrow(engine::Node& parent, engine::Rect rect, bool pointsUp,
                            const TurnArrowShape& shape = {});

}  // namespace ui
