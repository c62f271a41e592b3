/*
 * Plays a match from the keyboard by turning keys into the same pointer presses and drags a finger
 * would make. Arrows move a cursor over the points the board offers, and Enter or Space acts
 * there. Typed text collects until Enter, when the board reads it into a queue of gestures that
 * Update performs one per frame, whenever the board is ready. The cursor and the queue exclude
 * each other: nothing acts at the cursor while typed gestures are waiting. Each label, pill and
 * marker node may be missing.
 */
#include "games/common/match_keyboard.h"

#include <cstdlib>
#include <limits>

#include "engine/app.h"
#include "engine/ports/clipboard.h"
#include "localization/set_text.h"

namespace games {

namespace {

// Shift with this letter asks for the hint; the text it types is dropped.
constexpr char kHintKey = 'h';
constexpr char kHintText = 'H';

// Where a finger lands on `node`: the middle of where it is drawn (a chooser turned to face the
// top of the device has its pieces the other way round).
engine::Vec2 CentreOf(const engine::Node& node) {
    return node.DrawnCentre();
}

// The index of the point nearest the middle of all points: where the cursor first appears.
int MiddlePoint(const std::vector<BoardPoint>& points) {
    // The list must not be empty, since its size is a divisor below; both callers check this
    // first.
    float cx = 0.0f;
    float cy = 0.0f;
    for (const BoardPoint& p : points) {
        cx += static_cast<float>(p.column);
        cy += static_cast<float>(p.row);
    }
    cx /= static_cast<float>(points.size());
    cy /= static_cast<float>(points.size());
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float dx = static_cast<float>(points[i].column) - cx;
        const float dy = static_cast<float>(points[i].row) - cy;
        // The small margin keeps the earlier point on a tie, whatever the rounding. On a full 8 by
        // 8 grid the middle is 3.5, 3.5 and four points are equally near, so the first in the list
        // wins.
        if (dx * dx + dy * dy < bestDistance - 1e-4f) {
            bestDistance = dx * dx + dy * dy;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The point one step from `from` in a direction: the nearest one on the same line that way, else
// the nearest that way at all (a line farther off counting double), else `from` itself.
int Neighbour(const std::vector<BoardPoint>& points, int from, int dx, int dy) {
    const BoardPoint& origin = points[static_cast<std::size_t>(from)];
    int best = from;
    int bestCost = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Steps towards the wanted direction, where Up is towards lower rows. Zero or less means
        // beside or behind, which also rules out the starting point itself.
        const int along = (points[i].column - origin.column) * dx + (points[i].row - origin.row) * dy;
        if (along <= 0) continue;
        const int across = std::abs(dx != 0 ? points[i].row - origin.row : points[i].column - origin.column);
        // A step ahead costs 1 and a line to the side 16. Going right from column 0, row 0, the
        // point at column 7 of the same row costs 7 and beats column 1 of the next row, at 1 + 16
        // = 17.
        const int cost = along + 2 * across * 8;
        if (cost < bestCost) {
            bestCost = cost;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The text without its last UTF-8 character.
void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // UTF-8 continuation bytes have the top bits 10, so removal goes on until the leading byte
        // is gone: for C3 A9 it drops A9, then C3, and stops.
        if ((byte & 0xC0) != 0x80) break;
    }
}

}  // namespace

void MatchKeyboard::Start() {
    if (cursor) cursor->SetActive(false);
    if (picked) picked->SetActive(false);
    if (typedPill) typedPill->SetActive(false);
    if (noticePill) noticePill->SetActive(false);
}

std::optional<BoardPoint> MatchKeyboard::CursorPoint() {
    const std::vector<BoardPoint> points = board_->Points();
    if (cursor_ < 0 || points.empty()) return std::nullopt;
    // The list can become shorter between calls, as when a chooser closes, so an index past its
    // end starts again from the middle.
    if (cursor_ >= static_cast<int>(points.size())) cursor_ = MiddlePoint(points);
    return points[static_cast<std::size_t>(cursor_)];
}

void MatchKeyboard::OnKey(const engine::KeyEvent& key) {
    // Every key pressed with Ctrl ends here, so Ctrl with an arrow or Enter does nothing.
    if (key.ctrl) {
        if (key.key == engine::Key::Character && key.character == 'c') Copy(key.shift);
        if (key.key == engine::Key::Character && key.character == 'z' && onUndo) onUndo();
        return;
    }
    if (key.shift && key.key == engine::Key::Character && key.character == kHintKey) {
        if (onHint) onHint();
        return;
    }
    switch (key.key) {
        case engine::Key::Left:
        case engine::Key::Right:
        case engine::Key::Up:
        case engine::Key::Down:
            MoveCursor(key.key);
            break;
        case engine::Key::Enter:
            // Typed text comes first: Enter submits it, Space leaves it alone and Backspace
            // shortens it. Only with nothing typed do these keys act at the cursor or undo.
            if (!typed_.empty()) {
                Submit();
            } else {
                ActAtCursor();
            }
            break;
        case engine::Key::Space:
            if (typed_.empty()) ActAtCursor();
            break;
        case engine::Key::Backspace:
            if (!typed_.empty()) {
                DropLastCharacter(typed_);
                ShowTyped();
            } else if (onUndo) {
                onUndo();
            }
            break;
        default:
            break;
    }
}

// The cast to unsigned keeps the bytes of non-ASCII letters, which a signed char would make
// negative and so less than a space.
void MatchKeyboard::OnText(std::string_view text) {
    for (const char c : text) {
        // Moves have no spaces (Space acts at the cursor) and no control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) continue;
        // The hint's key, not part of any move.
        if (onHint && c == kHintText) continue;
        // The limit counts bytes, and the rest of the text is dropped.
        if (typed_.size() >= kMaxTyped) break;
        typed_ += c;
    }
    ShowTyped();
}

void MatchKeyboard::MoveCursor(engine::Key direction) {
    const std::vector<BoardPoint> points = board_->Points();
    if (points.empty()) return;
    if (cursor_ < 0 || cursor_ >= static_cast<int>(points.size())) {
        // The first arrow only shows the cursor.
        cursor_ = MiddlePoint(points);
    } else {
        const int dx = direction == engine::Key::Left ? -1 : direction == engine::Key::Right ? 1 : 0;
        const int dy = direction == engine::Key::Up ? -1 : direction == engine::Key::Down ? 1 : 0;
        cursor_ = Neighbour(points, cursor_, dx, dy);
    }
    PlaceCursor();
}

void MatchKeyboard::PlaceCursor() {
    const auto point = CursorPoint();
    if (!cursor || !point || !point->node) return;
    const engine::Vec2 centre = CentreOf(*point->node);
    const engine::Vec2 half = cursor->size * 0.5f;
    // Half the cursor's size is taken off so that its middle, not its corner, lands on the point;
    // its depth is kept.
    cursor->SetWorldPosition({centre.x - half.x, centre.y - half.y, cursor->WorldPosition().z});
    cursor->SetActive(board_->ReadyForGesture());
}

void MatchKeyboard::ActAtCursor() {
    const auto point = CursorPoint();
    // A press while typed gestures are still queued would land in the middle of that move, so it
    // is ignored.
    if (!point || !point->node || !board_->ReadyForGesture() || !gestures_.empty()) return;
    engine::Node* node = point->node;
    // The second press of a pair: on another point it drags the picked piece there, on the same
    // point it only puts the piece down.
    if (pickedNode_) {
        engine::Node* from = pickedNode_;
        pickedNode_ = nullptr;
        if (picked) picked->SetActive(false);
        if (from != node) Perform({[node] { return node; }, [from] { return from; }});
        return;
    }
    if (board_->PicksUp(*point)) {
        pickedNode_ = node;
        if (picked) {
            const engine::Vec2 centre = CentreOf(*node);
            const engine::Vec2 half = picked->size * 0.5f;
            picked->SetWorldPosition({centre.x - half.x, centre.y - half.y, picked->WorldPosition().z});
            picked->SetActive(true);
        }
        return;
    }
    // No drag source makes this a plain tap.
    Perform({[node] { return node; }, {}});
}

void MatchKeyboard::Submit() {
    // The line is emptied before the move is judged, so a refused or early move has to be typed
    // again.
    const std::string text = typed_;
    typed_.clear();
    ShowTyped();
    if (!board_->ReadyForGesture() || !gestures_.empty()) {
        ShowNotice("move_wait");
        return;
    }
    TypedMove move = board_->Read(text);
    // No gestures and no notice from the board also counts as an illegal move.
    if (!move.notice.empty() || move.gestures.empty()) {
        ShowNotice(move.notice.empty() ? "move_illegal" : move.notice);
        return;
    }
    // A piece picked at the cursor is let go, so that it cannot mix with the typed move.
    pickedNode_ = nullptr;
    if (picked) picked->SetActive(false);
    // Nothing is performed here; Update takes the gestures one at a time, since a later one may
    // need the board to settle after the one before.
    gestures_.assign(move.gestures.begin(), move.gestures.end());
    waitingSince_ = GetApp().AppTime();
}

void MatchKeyboard::Update(float) {
    // The cursor shows where a person may act, and follows the points (a chooser that opened).
    const bool showCursor = cursor_ >= 0 && board_->ReadyForGesture();
    if (showCursor) PlaceCursor();
    if (cursor && cursor->ActiveSelf() != showCursor) cursor->SetActive(showCursor);
    // The turn may have moved on, so the picked node is forgotten rather than dragged from later.
    if (pickedNode_ && !board_->ReadyForGesture()) {
        pickedNode_ = nullptr;
        if (picked) picked->SetActive(false);
    }
    if (gestures_.empty()) return;
    if (!board_->ReadyForGesture()) {
        // The wait is measured from the last gesture, or from Enter for the first. When it runs
        // out the rest is dropped, so that it is not played into a later position.
        if (GetApp().AppTime() - waitingSince_ > kGestureWaitSeconds) gestures_.clear();
        return;
    }
    // Copied and removed before it is performed, because Perform may clear the queue and would
    // destroy a gesture still held by reference.
    const Gesture gesture = gestures_.front();
    gestures_.pop_front();
    Perform(gesture);
    waitingSince_ = GetApp().AppTime();
}

void MatchKeyboard::Perform(const Gesture& gesture) {
    // The nodes are looked up only now, so a gesture can name one that appears after an earlier
    // gesture.
    engine::Node* target = gesture.target ? gesture.target() : nullptr;
    engine::Node* from = gesture.dragFrom ? gesture.dragFrom() : nullptr;
    // If either end is gone, the remaining gestures are dropped too, as they continue the same
    // move.
    if (!target || (gesture.dragFrom && !from)) {
        gestures_.clear();
        return;
    }
    engine::App& app = GetApp();
    const engine::Vec2 to = CentreOf(*target);
    // A drag passes through the midpoint before its end: from x 100 to 200 it reports 150, then
    // 200.
    if (from) {
        const engine::Vec2 start = CentreOf(*from);
        app.PointerDown(start);
        app.PointerMove(start * 0.5f + to * 0.5f);
        app.PointerMove(to);
        app.PointerUp(to);
    } else {
        app.PointerDown(to);
        app.PointerUp(to);
    }
}

void MatchKeyboard::ShowTyped() {
    if (typedLabel) typedLabel->text = typed_;
    if (typedPill) typedPill->SetActive(!typed_.empty());
    // Typing again hides the last notice, but emptying the line does not, so Submit can clear it
    // and then show one.
    if (!typed_.empty() && noticePill) noticePill->SetActive(false);
}

void MatchKeyboard::ShowNotice(const std::string& code) {
    if (!noticePill || !noticeText) return;
    noticeText->textCode = code;
    noticeText->CheckAndChangeText();
    noticePill->SetActive(true);
    // Without this, the timer of an earlier notice would hide the new one too soon.
    if (noticeTask_ != engine::kNoTask) CancelTask(noticeTask_);
    noticeTask_ = Delay(kNoticeSeconds, [this] {
        noticeTask_ = engine::kNoTask;
        if (noticePill) noticePill->SetActive(false);
    });
}

void MatchKeyboard::Copy(bool wholeMatch) {
    // Ctrl+C takes the position and Ctrl+Shift+C the whole match; an empty text leaves the
    // clipboard as it was.
    const std::string text = wholeMatch ? board_->MatchText() : board_->PositionText();
    if (!text.empty()) GetApp().Services().clipboard.SetText(text);
}

}  // namespace games
