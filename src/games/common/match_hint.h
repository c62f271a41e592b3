#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/search_worker.h"

namespace games {

// The hint for the person to move: asked for by the match bar's hint button (or the H key), it runs
// the game's expert search for the position on the screen on a worker thread of its own, and marks
// the suggested move on the board until that position is gone. A move, an undo or anything else that
// changes the position or ends the person's turn cancels the search or takes the marks away;
// leaving the scene or restarting (a new scene) stops the search with the component.
//
// `Key` is what the hint compares to tell the position is still the one it searched (the game's
// grid and turn, a FEN); each game derives a small component that reads it from its controller,
// makes the search job and says which squares to mark.
template <class Key, class Move>
class MatchHint : public engine::Component {
  public:
    // The expert's budget per move, and its deepest iteration (0: none). Tests set a depth and no
    // time, so that the suggestion does not depend on the machine's speed.
    static constexpr int kMillis = 1000;
    static constexpr const char* kMarkPicture = "hint_marker";
    int millis = kMillis;
    int depth = 0;
    // Where the marks go: the board's node whose children they become, drawn over its last child.
    engine::Node* board = nullptr;

    // Starts a hint when the person is to move and none is searched or shown for this position;
    // true when one was started.
    bool Request() {
        if (!PersonToMove() || job_.Active() || (shown_ && CurrentKey() == key_)) return false;
        Hide();
        if (!worker_) worker_ = std::make_unique<engine::SearchWorker>();
        key_ = CurrentKey();
        job_ = worker_->Submit<std::optional<Move>>(MakeWork());
        GetApp().LogLine(Name() + ": searching");
        return true;
    }
    bool Searching() const { return job_.Active(); }
    bool Shown() const { return shown_; }
    // The squares marked now, in world space, for tests and the screenshot mode.
    std::vector<engine::Rect> MarkedRects() const {
        std::vector<engine::Rect> out;
        for (const engine::Node* m : marks_)
            if (m->ActiveSelf()) out.push_back(m->WorldRect());
        return out;
    }
    // For drivers without frames (tools, tests): waits for the search's answer.
    bool Wait(std::chrono::milliseconds bound) const { return job_.Wait(bound); }

    // Only while a search is out: the loop keeps stepping frames to collect the answer.
    bool Animating() const override { return job_.Active(); }

    void Update(float /*frameTime*/) override {
        if (!job_.Active() && !shown_) return;
        if (!PersonToMove() || !(CurrentKey() == key_)) {
            Cancel();
            return;
        }
        if (!job_.Ready()) {
            // The desktop loop sleeps while nothing on screen moves: the answer is looked for
            // again on the next frame, not at the user's next input.
            GetApp().RequestNextFrame();
            return;
        }
        std::optional<std::optional<Move>> answer = job_.Take();
        if (!answer || !*answer) {
            GetApp().LogLine(Name() + ": no move to suggest");
            return;
        }
        const std::vector<engine::Rect> squares = SquaresOf(**answer);
        for (std::size_t i = 0; i < squares.size(); ++i) {
            engine::Node& mark = MarkAt(i);
            mark.GetComponent<engine::Image>()->picture = PictureOf(**answer, i);
            mark.SetWorldPosition({squares[i].x, squares[i].y, 0.0f});
            mark.size = {squares[i].w, squares[i].h};
            mark.SetActive(true);
            mark.SetAsLastSibling();
        }
        shown_ = true;
        GetApp().LogLine(Name() + ": suggests " + TextOf(**answer));
    }

    // Stops the search under way and takes the marks away.
    void Cancel() {
        job_.Reset();
        Hide();
    }

  protected:
    // The person (player 1 against the computer, either player between two) is to move, with a move
    // to make, and nothing is moving on the board.
    virtual bool PersonToMove() const = 0;
    virtual Key CurrentKey() const = 0;
    // The search of the current position: the job owns copies of everything it reads.
    virtual std::function<std::optional<Move>(const std::atomic<bool>&)> MakeWork() = 0;
    // The squares (or points) to mark for `move`, in world space.
    virtual std::vector<engine::Rect> SquaresOf(const Move& move) const = 0;
    // The picture of the move's i-th mark: by default the hint's frame; a game may draw a square
    // of another kind (a piece the move takes) otherwise.
    virtual std::string PictureOf(const Move& /*move*/, std::size_t /*i*/) const { return kMarkPicture; }
    // The move in the game's notation, for the log.
    virtual std::string TextOf(const Move& move) const = 0;
    // The component's name in the log.
    virtual std::string Name() const = 0;

    void OnDestroy() override {
        job_.Reset();
        worker_.reset();
    }

  private:
    void Hide() {
        for (engine::Node* m : marks_) m->SetActive(false);
        shown_ = false;
    }
    engine::Node& MarkAt(std::size_t i) {
        while (marks_.size() <= i) {
            engine::Node& parent = board ? *board : GetNode();
            engine::Node& mark = parent.AddChild("Pista" + std::to_string(marks_.size() + 1));
            mark.AddComponent<engine::Image>(kMarkPicture);
            mark.SetActive(false);
            marks_.push_back(&mark);
        }
        return *marks_[i];
    }

    std::unique_ptr<engine::SearchWorker> worker_;
    Key key_{};
    bool shown_ = false;
    std::vector<engine::Node*> marks_;
    // Declared last: destroyed first, which stops the search before the worker joins.
    engine::Job<std::optional<Move>> job_;
};

}  // namespace games
