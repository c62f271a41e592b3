#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

// What the keyboard needs from one game's match screen: the points a cursor visits, when a
// person may act, how a typed move becomes a person's gestures, and the texts to copy.
namespace games {

// A place the cursor can stand on: its column from the left and row from the top as the board is
// shown, and the object whose centre a finger would tap there.
struct BoardPoint {
    int column = 0;
    int row = 0;
    engine::Node* node = nullptr;
};

// One gesture of a person's hand on the screen: a tap on the centre of `target`, or, with
// `dragFrom` set, a press on `dragFrom`'s centre dragged to `target`'s and released there. The
// objects are found when the gesture is made (a chooser that opens during the move has its
// buttons by then); nothing found ends the move.
struct Gesture {
    std::function<engine::Node*()> target;
    std::function<engine::Node*()> dragFrom;
};

// A typed move: the gestures that play it, or the translated notice's text code when it cannot be
// played ("move_illegal", "move_ambiguous").
struct TypedMove {
    std::vector<Gesture> gestures;
    std::string notice;
};

class BoardKeys {
  public:
    virtual ~BoardKeys() = default;
    // The points in a fixed order; a panel that takes the move's next answer (the chess promotion
    // chooser) may give its own buttons instead while it is open.
    virtual std::vector<BoardPoint> Points() = 0;
    // A person may make the next gesture now: it is a person's turn in a match under way, and
    // nothing (a flip, a pause, a piece flying) is still going on.
    virtual bool ReadyForGesture() = 0;
    // What Enter or Space at `point` does: a tap, or (for a piece that only moves by dragging) a
    // press that picks the piece up, after which the next point is where it is dragged to.
    virtual bool PicksUp(const BoardPoint& point) {
        (void)point;
        return false;
    }
    // The typed text read against the rules for the player to move.
    virtual TypedMove Read(std::string_view text) = 0;
    // The position as players write it, and the whole match in the saved-file form.
    virtual std::string PositionText() = 0;
    virtual std::string MatchText() = 0;
};

}  // namespace games
