#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "games/chess/expert/position.h"
#include "games/chess/expert/transposition_table.h"

namespace chess::expert {

inline constexpr int kMateScore = 30000;
inline constexpr int kMaxPly = 96;
// Scores beyond this are mates: kMateScore - plies to the mate.
inline constexpr int kMateThreshold = kMateScore - kMaxPly * 2;

struct SearchLimits {
    // Wall-clock budget in milliseconds; 0 for none.
    int millis = 1000;
    // Deepest iteration; 0 for the deepest the search allows.
    int depth = 0;
    // Stop after about this many nodes; 0 for none. Deterministic tests use this or the depth.
    std::uint64_t nodes = 0;
};

struct SearchResult {
    Move move;      // none when the side to move has no legal move
    int score = 0;  // centipawns for the side to move; mates as kMateScore - plies
    int depth = 0;  // the deepest iteration completed
    std::uint64_t nodes = 0;
    double millis = 0.0;
    std::vector<Move> pv;
};

// Filled after each completed iteration, for a caller that reports progress (UCI's "info").
using IterationReport = std::function<void(const SearchResult&)>;

// The expert search: iterative deepening principal variation search with a transposition table,
// quiescence on captures and promotions, check extensions, null-move pruning and late move
// reductions, ordered by the hash move, captures by victim and attacker, killers and history.
// One object keeps its table between searches; it is used by one thread at a time.
class Searcher {
  public:
    explicit Searcher(std::size_t tableMegabytes = 16);

    // Searches `pos` (left as it was) until the limits or `stop` end it, and answers the best move
    // of the deepest finished iteration. It answers at once with a single legal move, and stops
    // early when a mate is proven. `stop` is read every few thousand nodes.
    SearchResult Search(Position& pos, const SearchLimits& limits, const std::atomic<bool>& stop,
                        const IterationReport& report = {});
    // Forgets the table, killers and history (a new game).
    void Clear();

  private:
    int Negamax(Position& pos, int depth, int alpha, int beta, int ply, bool allowNull);
    int Quiescence(Position& pos, int alpha, int beta, int ply);
    bool DrawnByRule(const Position& pos) const;
    void ScoreMoves(const Position& pos, const MoveList& list, Move hashMove, int ply, int* scores) const;
    bool TimeUp();
    void ExtractPv(Position& pos, Move first, std::vector<Move>& pv);

    TranspositionTable table_;
    Move killers_[kMaxPly][2]{};
    int history_[2][64][64]{};
    // Per search.
    const std::atomic<bool>* stop_ = nullptr;
    SearchLimits limits_;
    std::chrono::steady_clock::time_point start_;
    std::uint64_t nodes_ = 0;
    bool aborted_ = false;
    // The iteration running; the first one is never cut short, so there is always an answer.
    int iteration_ = 0;
    Move rootBest_;
};

// One search with a table of its own, for a caller that keeps no Searcher.
SearchResult Search(Position& pos, const SearchLimits& limits, const std::atomic<bool>& stop);

}  // namespace chess::expert
