#pragma once

#include "engine/geometry.h"

namespace chess_engine {

// A pair of 32-bit floats: a square (x column, y row) or a direction on the engine board. Squares
// hold whole numbers; a pair is turned into grid indices by cutting the fractions toward zero.
using Vector2 = engine::Vec2;

}  // namespace chess_engine
