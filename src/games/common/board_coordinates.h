#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/label.h"

namespace engine {
class Node;
}

namespace games {

// One name written on a board: its text and its box in the board object's space.
struct CoordinateMark {
    std::string text;
    engine::Rect rect;
};

// How a board's names are written: small and quiet, over the frame or on the squares.
struct CoordinateLook {
    float fontSize = 17.0f;
    engine::Color color = engine::Color::Hex(0xF6E7C8, 0.72f);
    bool bold = true;
    engine::TextAlign align = engine::TextAlign::Center;
};

// The frame strip a name sits in: along the bottom edge under a column centred at `x`, or along
// the left edge beside a row centred at `y` (board space of a 640-wide board with a 32 frame).
engine::Rect BottomEdgeBox(float x, float boardSize, float frame);
engine::Rect LeftEdgeBox(float y, float frame);

// The names along an 8x8 board's frame (the square boards' layout): column x's name under it
// along the bottom edge, row y's beside it along the left edge.
std::vector<CoordinateMark> SquareBoardEdges(const std::function<std::string(int)>& columnName,
                                             const std::function<std::string(int)>& rowName);

// Builds the names under `board` as one object, "Coordenadas", shown only while the player keeps
// the boards' coordinates on in the settings.
engine::Node& MakeBoardCoordinates(engine::Node& board, const std::vector<CoordinateMark>& marks,
                                   const CoordinateLook& look = {});

}  // namespace games
