#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/image.h"
#include "engine/keys.h"
#include "engine/label.h"
#include "engine/task_scheduler.h"
#include "games/common/board_keys.h"

namespace localization {
class SetText;
}

namespace games {

// The match screen's keyboard: arrow keys move a cursor over the board and Enter or Space act as
// a tap there; typed text shows on a pill and Enter plays it as a move for the person to move, as
// the taps (or the drag) a person would make; Ctrl+C copies the position and Ctrl+Shift+C the
// whole match. A move that cannot be played shows a notice for a moment and changes nothing.
class MatchKeyboard final : public engine::KeyHandler {
  public:
    static constexpr float kNoticeSeconds = 2.0f;
    // A move's next gesture waits this long for its turn before the move is given up.
    static constexpr double kGestureWaitSeconds = 10.0;
    static constexpr std::size_t kMaxTyped = 24;

    explicit MatchKeyboard(std::unique_ptr<BoardKeys> board) : board_(std::move(board)) {}

    // Scene inputs: the cursor frame, the typed-text pill with its label, the notice pill with its
    // translated label.
    engine::Node* cursor = nullptr;
    engine::Node* picked = nullptr;
    engine::Node* typedPill = nullptr;
    engine::Label* typedLabel = nullptr;
    engine::Node* noticePill = nullptr;
    localization::SetText* noticeText = nullptr;

    // What Ctrl+Z, and Backspace while no move is being typed, do (the match's undo); nothing
    // while unset.
    std::function<void()> onUndo;
    // What H (Shift+H) does: the match's hint for the person to move; nothing while unset. A plain
    // h stays a letter of a typed move (a chess or reversi file), and a capital H, which no move's
    // text holds, is not typed.
    std::function<void()> onHint;

    void OnKey(const engine::KeyEvent& key) override;
    void OnText(std::string_view text) override;

    // Whether a move is being typed (Backspace then deletes from it instead of anything else).
    bool MoveBeingTyped() const { return !typed_.empty(); }
    const std::string& Typed() const { return typed_; }
    // The point the cursor stands on, or nothing while it is hidden (until the first arrow key).
    std::optional<BoardPoint> CursorPoint();

  protected:
    void Start() override;
    void Update(float frameTime) override;
    // Idle frames may be skipped: a move only happens on a frame that runs.
    bool Animating() const override { return !gestures_.empty(); }

  private:
    void MoveCursor(engine::Key direction);
    void ActAtCursor();
    void Submit();
    void ShowNotice(const std::string& code);
    void ShowTyped();
    void PlaceCursor();
    void Copy(bool wholeMatch);
    void Perform(const Gesture& gesture);

    std::unique_ptr<BoardKeys> board_;
    std::string typed_;
    int cursor_ = -1;
    // The point whose piece Enter picked up, waiting for the point it goes to.
    engine::Node* pickedNode_ = nullptr;
    std::deque<Gesture> gestures_;
    double waitingSince_ = 0.0;
    engine::TaskId noticeTask_ = engine::kNoTask;
};

// Hands the keys on to the match's keyboard from a panel that answers back but is part of the
// move (the chess promotion chooser), so the panel's buttons can be chosen with the cursor.
class KeyForwarder final : public engine::KeyHandler {
  public:
    explicit KeyForwarder(MatchKeyboard& keyboard) : keyboard_(keyboard) {}
    void OnKey(const engine::KeyEvent& key) override { keyboard_.OnKey(key); }
    void OnText(std::string_view text) override { keyboard_.OnText(text); }

  private:
    MatchKeyboard& keyboard_;
};

}  // namespace games
