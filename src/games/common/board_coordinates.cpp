/*
 * Turns row and column names into boxes along a board's frame, then into labels under one node
 * that is shown or hidden as a whole.
 */
#include "games/common/board_coordinates.h"

#include "app/board_options.h"
#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/node.h"
#include "games/common/board_layout.h"

namespace games {

namespace {

// A name's box is as wide as its square and as tall as the frame strip.
constexpr float kEdgeBoxSpan = 72.0f;

}  // namespace

// Centred on `x`: with x = 68, a 640 board and a 32 frame, the box starts at (36 - 4, 608) and
// spans 72 by 32.
engine::Rect BottomEdgeBox(float x, float boardSize, float frame) {
    return {x - kEdgeBoxSpan / 2.0f, boardSize - frame, kEdgeBoxSpan, frame};
}

engine::Rect LeftEdgeBox(float y, float frame) {
    return {0.0f, y - kEdgeBoxSpan / 2.0f, frame, kEdgeBoxSpan};
}

std::vector<CoordinateMark> SquareBoardEdges(const std::function<std::string(int)>& columnName,
                                             const std::function<std::string(int)>& rowName) {
    using namespace board_layout;
    constexpr int kSquares = 8;
    constexpr float kBoard = 2.0f * kMargen + kSquares * kCasilla;
    std::vector<CoordinateMark> marks;
    for (int i = 0; i < kSquares; ++i) {
        // The half step lands on the middle of the square: 32 + 72 * 0.5 = 68 for index 0, 572 for
        // index 7.
        const float centre = kMargen + kCasilla * (static_cast<float>(i) + 0.5f);
        marks.push_back({columnName(i), BottomEdgeBox(centre, kBoard, kMargen)});
        marks.push_back({rowName(i), LeftEdgeBox(centre, kMargen)});
    }
    return marks;
}

engine::Node& MakeBoardCoordinates(engine::Node& board, const std::vector<CoordinateMark>& marks,
                                   const CoordinateLook& look) {
    // Starts at the board's origin with its size, so marks in board space need no shift.
    engine::Node& names = ui::MakeNode(board, "Coordenadas", {0.0f, 0.0f, board.size.x, board.size.y});
    for (const CoordinateMark& mark : marks) {
        engine::TextStyle style = ui::Style(look.fontSize, look.color, look.bold);
        style.align = look.align;
        ui::MakeLabel(names, mark.text, mark.rect, mark.text, style);
    }
    // The preference is read once, here; labels exist even when hidden.
    names.SetActive(app::CoordinatesShown(board.GetApp().Services().preferences));
    return names;
}

}  // namespace games
