#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The record of one match as it is played: the position at the start of every turn, each with
// the move that led to it, so that moves can be taken back and the match written down.
namespace games {

// Who made a recorded move, and whether it was a pass (a turn given up because its player could
// not move, as reversi has).
struct MoveMark {
    int mover = 0;
    bool pass = false;
};

// How many recorded moves one undo takes back, or 0 when none can be. `human` is the person's
// player against the computer, 0 in a two-player match.
//
// Two players: the last move that was not a pass, with the passes after it, so that the match
// goes back to the turn of the player who made it. Against the computer: back to before the
// person's last move, taking the computer's replies (and passes) after it with it.
std::size_t UndoLength(const std::vector<MoveMark>& moves, int human);

template <class Snapshot>
class MatchHistory {
  public:
    struct Entry {
        Snapshot position;  // as the turn after the move begins
        std::string text;   // the move as players write it; empty when no notation is given
        MoveMark mark;
    };

    // Forgets every move; `start` is the position as the first turn begins.
    void Begin(Snapshot start) {
        start_ = std::move(start);
        entries_.clear();
        marks_.clear();
        begun_ = true;
    }
    bool Begun() const { return begun_; }

    // A completed move and the position the next turn begins from.
    void Record(Snapshot after, std::string text, MoveMark mark) {
        entries_.push_back({std::move(after), std::move(text), mark});
        marks_.push_back(mark);
    }

    std::size_t Moves() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    const Snapshot& Start() const { return start_; }
    // The position of the turn being played.
    const Snapshot& Current() const { return entries_.empty() ? start_ : entries_.back().position; }

    std::size_t UndoLength(int human) const { return games::UndoLength(marks_, human); }

    // A move being played and not yet recorded (`pending`) is all an undo takes back when it is
    // a real move of the person (or of either person in a two-player match); a pass being played,
    // or the computer's reply, goes with the moves before it.
    static bool DropsPending(const std::optional<MoveMark>& pending, int human) {
        return pending && !pending->pass && (human == 0 || pending->mover == human);
    }
    bool CanUndo(const std::optional<MoveMark>& pending, int human) const {
        return DropsPending(pending, human) || UndoLength(human) > 0;
    }
    // The position an undo goes back to (taking the moves it undoes off the record), or nullptr
    // when there is nothing to undo.
    const Snapshot* UndoFrom(const std::optional<MoveMark>& pending, int human) {
        if (DropsPending(pending, human)) return &Current();
        if (UndoLength(human) == 0) return nullptr;
        return &Undo(human);
    }
    // Takes back UndoLength(human) moves (none when none can be) and returns the position to
    // restore.
    const Snapshot& Undo(int human) {
        for (std::size_t n = UndoLength(human); n > 0; --n) {
            entries_.pop_back();
            marks_.pop_back();
        }
        return Current();
    }

  private:
    Snapshot start_{};
    std::vector<Entry> entries_;
    std::vector<MoveMark> marks_;
    bool begun_ = false;
};

}  // namespace games
