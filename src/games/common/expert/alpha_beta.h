#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "games/common/search_limits.h"

// The expert search both board games share: iterative deepening principal variation search with
// a transposition table on Zobrist keys, move ordering (hash move, captures or mills first,
// killers, history), a time budget, a depth and a node limit, and a stop flag checked every few
// hundred nodes. It answers at once when the result is settled: a single legal move, or a proven
// win or loss.
//
// `Rules` is a game's board in the form the search needs:
//   using Position, Move, MoveList (fixed capacity: size, operator[]);
//   static void Generate(const Position&, MoveList&);      every legal move of the side to move
//   static void Make(Position&, const Move&); static void Undo(Position&, const Move&);
//   static std::uint64_t Key(const Position&);
//   static int Evaluate(const Position&);                   for the side to move
//   static int Rank(const Move&);   > 0 for captures / mills, larger first; 0 for a quiet move
//   static int HistoryIndex(const Move&);                   below kHistorySize
//   static constexpr int kHistorySize;
//   static bool Unquiet(const Position&);  the position must be searched on (forced captures)
//                                          before the static score means anything
//   static bool Lost(const Position&);     the side to move has no legal move (asked of quiet
//                                          positions at the horizon, so it may be cheaper than
//                                          generating them)
//   static constexpr int kMaxPly, kMaxMoves;     the deepest path, the longest move list
// A side with no legal move loses. A position that repeats one on the path or in the game's
// history scores 0, so the side ahead looks for progress rather than a cycle.
namespace games::expert {

inline constexpr int kWin = 30000;
// Scores beyond this are proven wins or losses, counted in plies.
inline constexpr int kProven = kWin - 1000;

template <class Move>
struct SearchResult {
    Move move{};
    bool hasMove = false;
    int score = 0;
    int depth = 0;
    std::uint64_t nodes = 0;
    double millis = 0.0;
};

template <class Rules>
class AlphaBeta {
  public:
    using Position = typename Rules::Position;
    using Move = typename Rules::Move;
    using MoveList = typename Rules::MoveList;
    using Result = SearchResult<Move>;

    // The table is allocated by the first search, on the thread that runs it, not by the
    // constructor on the caller's.
    explicit AlphaBeta(int tableBits = 20) : tableSize_(std::size_t{1} << tableBits) {}

    // Allocates the table now, empty, for a caller that times the searches.
    void Prepare() { table_.assign(tableSize_, Entry{}); }

    // Searches `position` for the side to move. `history` holds the keys of earlier positions of
    // the game (any order); `stop` may be set from another thread to end the search at once, the
    // answer then being the best of the deepest depth searched.
    Result Search(Position position, const SearchLimits& limits, const std::atomic<bool>& stop,
                  const std::vector<std::uint64_t>& history = {}) {
        start_ = Clock::now();
        if (table_.empty()) table_.resize(tableSize_);
        limits_ = limits;
        stop_ = &stop;
        aborted_ = false;
        nodes_ = 0;
        path_.assign(history.begin(), history.end());
        ++age_;
        for (auto& k : killers_) k = {-1, -1};
        static_assert(Rules::kMaxPly <= 128);
        for (auto& h : history_) h /= 8;

        Result result;
        MoveList moves;
        Rules::Generate(position, moves);
        if (moves.size == 0) {
            result.score = -kWin;
            return Finish(result);
        }
        result.move = moves[0];
        result.hasMove = true;
        if (moves.size == 1) {
            result.score = Rules::Evaluate(position);
            return Finish(result);
        }
        const int maxDepth =
            limits.depth > 0 ? std::min(limits.depth, Rules::kMaxPly - 8) : Rules::kMaxPly - 8;
        for (int depth = 1; depth <= maxDepth; ++depth) {
            Move best{};
            bool found = false;
            const int score = Root(position, moves, depth, best, found);
            if (found) {
                result.move = best;
                result.score = score;
                result.depth = depth;
            }
            if (aborted_) break;
            if (std::abs(result.score) >= kProven) break;
            // A deeper iteration costs several times this one: do not start what cannot end.
            if (limits.millis > 0 && Elapsed() * 3 > limits.millis) break;
        }
        return Finish(result);
    }

  private:
    using Clock = std::chrono::steady_clock;
    enum Bound : std::uint8_t { kExact, kLower, kUpper };
    static constexpr std::uint16_t kNoMove = 0xFFFF;
    struct Entry {
        std::uint64_t key = 0;
        std::int16_t score = 0;
        std::uint8_t depth = 0;
        std::uint8_t bound = kExact;
        std::uint16_t move = kNoMove;  // index in the generated list
        std::uint8_t age = 0;
    };

    double Elapsed() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

    Result Finish(Result result) {
        result.nodes = nodes_;
        result.millis = Elapsed();
        return result;
    }

    bool OutOfBudget() {
        if (aborted_) return true;
        if ((nodes_ & 255) != 0) return false;
        if (stop_->load(std::memory_order_relaxed) || (limits_.nodes > 0 && nodes_ >= limits_.nodes) ||
            (limits_.millis > 0 && Elapsed() >= limits_.millis)) {
            aborted_ = true;
        }
        return aborted_;
    }

    Entry& Slot(std::uint64_t key) { return table_[key & (table_.size() - 1)]; }

    static int ToTable(int score, int ply) {
        if (score >= kProven) return score + ply;
        if (score <= -kProven) return score - ply;
        return score;
    }
    static int FromTable(int score, int ply) {
        if (score >= kProven) return score - ply;
        if (score <= -kProven) return score + ply;
        return score;
    }

    bool Repeated(std::uint64_t key) const {
        return std::find(path_.begin(), path_.end(), key) != path_.end();
    }

    // The visiting order of `moves`, as indexes into the list: the hash move, then captures or
    // mills by rank, the two killers of the ply, and the rest by history.
    using Order = std::array<std::uint16_t, Rules::kMaxMoves>;
    void Sort(const MoveList& moves, int hashMove, int ply, Order& order) {
        std::array<int, Rules::kMaxMoves> keys{};
        for (int i = 0; i < moves.size; ++i) {
            const Move& m = moves[i];
            int k;
            if (i == hashMove) {
                k = 1 << 30;
            } else if (const int rank = Rules::Rank(m); rank > 0) {
                k = (1 << 29) + rank;
            } else {
                const int h = Rules::HistoryIndex(m);
                if (h == killers_[static_cast<std::size_t>(ply)][0]) {
                    k = (1 << 28) + 1;
                } else if (h == killers_[static_cast<std::size_t>(ply)][1]) {
                    k = 1 << 28;
                } else {
                    k = history_[static_cast<std::size_t>(h)];
                }
            }
            // Insertion sort: the lists are short.
            int j = i - 1;
            while (j >= 0 && keys[static_cast<std::size_t>(j)] < k) {
                keys[static_cast<std::size_t>(j + 1)] = keys[static_cast<std::size_t>(j)];
                order[static_cast<std::size_t>(j + 1)] = order[static_cast<std::size_t>(j)];
                --j;
            }
            keys[static_cast<std::size_t>(j + 1)] = k;
            order[static_cast<std::size_t>(j + 1)] = static_cast<std::uint16_t>(i);
        }
    }

    int Root(Position& position, MoveList& moves, int depth, Move& best, bool& found) {
        int alpha = -kWin - 1;
        const int beta = kWin + 1;
        path_.push_back(Rules::Key(position));
        for (int i = 0; i < moves.size; ++i) {
            const Move m = moves[i];
            Rules::Make(position, m);
            int score;
            if (i == 0) {
                score = -Node(position, depth - 1, -beta, -alpha, 1);
            } else {
                score = -Node(position, depth - 1, -alpha - 1, -alpha, 1);
                if (!aborted_ && score > alpha) score = -Node(position, depth - 1, -beta, -alpha, 1);
            }
            Rules::Undo(position, m);
            if (aborted_) break;
            if (score > alpha) {
                alpha = score;
                best = m;
                found = true;
                // The best move goes first for the next iteration.
                for (int j = i; j > 0; --j) moves[j] = moves[j - 1];
                moves[0] = m;
            }
        }
        path_.pop_back();
        return alpha;
    }

    int Node(Position& position, int depth, int alpha, int beta, int ply) {
        ++nodes_;
        if (OutOfBudget()) return 0;
        const std::uint64_t key = Rules::Key(position);
        if (Repeated(key)) return 0;
        if (ply >= Rules::kMaxPly - 1) return Rules::Evaluate(position);
        // At the horizon a quiet position gets its static score, unless the side to move has lost.
        if (depth <= 0 && !Rules::Unquiet(position))
            return Rules::Lost(position) ? -kWin + ply : Rules::Evaluate(position);

        // Transposition table: a deep enough entry answers, any entry gives its move first.
        Entry& slot = Slot(key);
        int hashMove = -1;
        if (slot.key == key) {
            hashMove = slot.move == kNoMove ? -1 : slot.move;
            if (slot.depth >= std::max(depth, 0)) {
                const int s = FromTable(slot.score, ply);
                if (slot.bound == kExact || (slot.bound == kLower && s >= beta) ||
                    (slot.bound == kUpper && s <= alpha))
                    return s;
            }
        }

        MoveList moves;
        Rules::Generate(position, moves);
        if (moves.size == 0) return -kWin + ply;
        if (hashMove >= moves.size) hashMove = -1;
        // A forced reply costs no depth; nor does a forced capture at the horizon.
        const int next = moves.size == 1 || depth <= 0 ? depth : depth - 1;

        Order order;
        Sort(moves, hashMove, ply, order);

        path_.push_back(key);
        const int alphaIn = alpha;
        int bestScore = -kWin - 1;
        int bestIndex = -1;
        for (int i = 0; i < moves.size; ++i) {
            const Move& m = moves[order[static_cast<std::size_t>(i)]];
            Rules::Make(position, m);
            int score;
            if (i == 0) {
                score = -Node(position, next, -beta, -alpha, ply + 1);
            } else {
                score = -Node(position, next, -alpha - 1, -alpha, ply + 1);
                if (!aborted_ && score > alpha && score < beta)
                    score = -Node(position, next, -beta, -alpha, ply + 1);
            }
            Rules::Undo(position, m);
            if (aborted_) break;
            if (score > bestScore) {
                bestScore = score;
                bestIndex = order[static_cast<std::size_t>(i)];
            }
            if (score > alpha) alpha = score;
            if (alpha >= beta) {
                if (Rules::Rank(m) == 0) {
                    const int h = Rules::HistoryIndex(m);
                    if (killers_[ply][0] != h) {
                        killers_[ply][1] = killers_[ply][0];
                        killers_[ply][0] = h;
                    }
                    history_[static_cast<std::size_t>(h)] += std::max(depth, 1) * std::max(depth, 1);
                }
                break;
            }
        }
        path_.pop_back();
        if (aborted_) return 0;

        if (slot.key != key || slot.depth <= std::max(depth, 0) || slot.age != age_) {
            slot.key = key;
            slot.score = static_cast<std::int16_t>(ToTable(bestScore, ply));
            slot.depth = static_cast<std::uint8_t>(std::max(depth, 0));
            slot.bound = bestScore >= beta ? kLower : (bestScore > alphaIn ? kExact : kUpper);
            slot.move = bestIndex < 0 ? kNoMove : static_cast<std::uint16_t>(bestIndex);
            slot.age = age_;
        }
        return bestScore;
    }

    std::size_t tableSize_;
    std::vector<Entry> table_;
    std::array<std::array<int, 2>, 128> killers_{};
    std::array<int, Rules::kHistorySize> history_{};
    std::vector<std::uint64_t> path_;
    SearchLimits limits_;
    const std::atomic<bool>* stop_ = nullptr;
    Clock::time_point start_;
    std::uint64_t nodes_ = 0;
    bool aborted_ = false;
    std::uint8_t age_ = 0;
};

}  // namespace games::expert
