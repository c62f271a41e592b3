#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

namespace ui {

// A chevron of two rounded bars in the accent colour, pointing up or down, for the turn display of
// a match. The object's own image is transparent; it is there so the arrow is an image like the
// rest of the turn display and can be shown and hidden as one.
engine::Node& MakeTurnArrow(engine::Node& parent, engine::Rect rect, bool pointsUp);

}  // namespace ui
