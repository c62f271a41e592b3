#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The moves played so far in a match, found from the outside: the live position's text is looked
// up among the texts each legal move leads to from the last position seen, so the list follows
// taps, typed moves and the computer alike without the controllers reporting anything. Positions
// on the way (discs still turning, a promotion not yet chosen) match no move and are passed over.
// A live position that is no move on but one the match went through (a move taken back) cuts the
// list back to it.
namespace games {

template <class State>
class MoveWatch {
  public:
    struct Next {
        // The move as players write it, asked only of the move that was played; it may read the
        // position before the move, which stays in place until then.
        std::function<std::string()> text;
        State state;  // the position after it
    };
    using Successors = std::function<std::vector<Next>(const State&)>;
    using Key = std::function<std::string(const State&)>;

    // With `fromLivePosition` the successors may be narrowed down by looking at the live position
    // (only the moves that end where a piece now stands), so they are asked again for each new
    // live position instead of once per position reached.
    MoveWatch(Successors successors, Key key, bool fromLivePosition = false)
        : successors_(std::move(successors)), key_(std::move(key)), fromLive_(fromLivePosition) {}

    bool Started() const { return state_.has_value(); }
    // The position the match starts from (once its first player is known).
    void Start(State start) {
        moves_.clear();
        history_.clear();
        Reach(std::move(start));
    }
    // The live position's key, as `key` gives it; a move is recorded when it is one move on.
    void See(const std::string& liveKey) {
        if (!state_ || liveKey == lastKey_ || liveKey == lastMiss_) return;
        if (!nextsKnown_ || fromLive_) {
            nexts_.clear();
            for (Next& next : successors_(*state_)) nexts_.push_back({key_(next.state), std::move(next)});
            nextsKnown_ = true;
        }
        for (auto& [key, next] : nexts_) {
            if (key != liveKey) continue;
            moves_.push_back(next.text());
            State after = std::move(next.state);
            Reach(std::move(after));
            return;
        }
        for (std::size_t ply = history_.size() - 1; ply-- > 0;) {
            if (history_[ply].first != liveKey) continue;
            State back = std::move(history_[ply].second);
            history_.resize(ply);
            moves_.resize(ply);
            Reach(std::move(back));
            return;
        }
        lastMiss_ = liveKey;
    }
    const std::vector<std::string>& Moves() const { return moves_; }
    // The last position reached by a whole move.
    const std::optional<State>& Current() const { return state_; }

  private:
    void Reach(State state) {
        lastKey_ = key_(state);
        lastMiss_.clear();
        history_.push_back({lastKey_, state});
        state_ = std::move(state);
        nexts_.clear();
        nextsKnown_ = false;
    }

    Successors successors_;
    Key key_;
    bool fromLive_ = false;
    std::optional<State> state_;
    std::string lastKey_;
    std::string lastMiss_;
    std::vector<std::pair<std::string, Next>> nexts_;
    bool nextsKnown_ = false;
    std::vector<std::string> moves_;
    // The key and position before each move and after the last: history_[n] is after n moves.
    std::vector<std::pair<std::string, State>> history_;
};

}  // namespace games
