#include "games/reversi/expert/search.h"

#include <algorithm>
#include <bit>

#include "games/reversi/expert/endgame_solver.h"
#include "games/reversi/expert/evaluation.h"

namespace reversi::expert {

namespace {

constexpr int kInfinity = 1'000'000;
constexpr int kTableSizeLog2 = 20;         // 16 MiB
constexpr int kEndgameTableSizeLog2 = 18;  // 4 MiB
constexpr int kMaxMargin = 64;
// Before trying the exact solve of a position with up to kTryExactEmpties empty cells, this many
// iterations order the root moves.
constexpr int kDepthBeforeExactTry = 6;
// From this remaining depth on, moves are ordered by the opponent's replies too.
constexpr int kMobilityOrderingDepth = 3;

// A static preference of cells for move ordering: corners first, the cells that give corners away
// last.
constexpr std::array<int, 64> MakeSquareOrder() {
    constexpr std::array<std::array<int, 8>, 8> rows{{
        {8, -3, 2, 2, 2, 2, -3, 8},
        {-3, -6, 0, 0, 0, 0, -6, -3},
        {2, 0, 1, 1, 1, 1, 0, 2},
        {2, 0, 1, 0, 0, 1, 0, 2},
        {2, 0, 1, 0, 0, 1, 0, 2},
        {2, 0, 1, 1, 1, 1, 0, 2},
        {-3, -6, 0, 0, 0, 0, -6, -3},
        {8, -3, 2, 2, 2, 2, -3, 8},
    }};
    std::array<int, 64> order{};
    for (int s = 0; s < 64; ++s) order[s] = rows[s / 8][s % 8];
    return order;
}
constexpr std::array<int, 64> kSquareOrder = MakeSquareOrder();

struct OrderedMove {
    int square;
    Bits flips;
    int key;  // higher first
};

// The largest margin whose score is at most `alpha`, and the smallest whose score is at least
// `beta`: the solver's window for a window on scores.
int MarginAtMost(int alpha) {
    int m = -kMaxMargin - 1;
    while (m < kMaxMargin && TerminalScore(m + 1) <= alpha) ++m;
    return m;
}
int MarginAtLeast(int beta) {
    int m = kMaxMargin + 1;
    while (m > -kMaxMargin && TerminalScore(m - 1) >= beta) --m;
    return m;
}

// Whether the exact solve of a position with `empties` empty cells is likely to end within half of
// `millis`: about 16 ms at 14 empty cells on this machine's kind, some 2.5 times more per cell.
bool ExactSolveFits(int empties, int millis) {
    if (empties > kTryExactEmpties) return false;
    if (millis <= 0) return true;
    double estimate = 16.0;
    for (int e = kExactEmpties; e < empties; ++e) estimate *= 2.5;
    return estimate * 2.0 <= static_cast<double>(millis);
}

}  // namespace

Searcher::Searcher() : table_(kTableSizeLog2), endgameTable_(kEndgameTableSizeLog2) {}

int Searcher::SolveWithin(const Board& board, int alpha, int beta, SearchControl& control) {
    EndgameSolver solver(control, endgameTable_);
    return TerminalScore(solver.Solve(board, MarginAtMost(alpha), MarginAtLeast(beta)));
}

int Searcher::Pvs(const Board& board, const ZobristKeys& keys, int depth, int alpha, int beta, int ply,
                  bool passed, SearchControl& control) {
    if (control.Tick()) return 0;
    if (depth >= board.EmptyCount()) return SolveWithin(board, alpha, beta, control);
    if (depth <= 0) {
        // A finished game is scored by its margin, not guessed at.
        const Bits mine = Moves(board);
        const Bits theirs = Moves(board.Passed());
        if (mine == 0 && theirs == 0) return TerminalScore(board.DiscMargin());
        return Evaluate(board, mine, theirs);
    }

    int hashMove = kNoMove;
    if (const TtEntry* entry = table_.Probe(keys.key)) {
        hashMove = entry->move;
        if (entry->depth >= depth) {
            if (entry->bound == Bound::Exact) return entry->score;
            if (entry->bound == Bound::Lower && entry->score >= beta) return entry->score;
            if (entry->bound == Bound::Upper && entry->score <= alpha) return entry->score;
        }
    }

    Bits moves = Moves(board);
    if (moves == 0) {
        if (passed || Moves(board.Passed()) == 0) return TerminalScore(board.DiscMargin());
        // A pass is a ply of its own but costs no depth: it is forced.
        return -Pvs(board.Passed(), KeysAfterPass(keys), depth, -beta, -alpha, ply + 1, true, control);
    }

    std::array<OrderedMove, 32> list{};
    int count = 0;
    const auto& killers = killers_[std::min(ply, 127)];
    for (; moves != 0; moves &= moves - 1) {
        const int square = std::countr_zero(moves);
        // Near the leaves the flips wait until the move is searched: a cut-off spares most of them.
        const bool orderByReplies = depth >= kMobilityOrderingDepth;
        const Bits flips = orderByReplies ? Flips(board.me, board.opp, square) : 0;
        int key;
        if (square == hashMove) {
            key = kInfinity;
        } else if (square == killers[0]) {
            key = kInfinity - 1;
        } else if (square == killers[1]) {
            key = kInfinity - 2;
        } else {
            key = history_[square] / 16 + 64 * kSquareOrder[square];
            if (orderByReplies) {
                const Bits replies = Moves(Play(board, square, flips));
                key -= 256 * (std::popcount(replies) + std::popcount(replies & kCorners));
            }
        }
        list[count++] = {square, flips, key};
    }
    std::sort(list.begin(), list.begin() + count,
              [](const OrderedMove& a, const OrderedMove& b) { return a.key > b.key; });

    const int alphaIn = alpha;
    int best = -kInfinity;
    int bestMove = kNoMove;
    for (int i = 0; i < count; ++i) {
        OrderedMove& m = list[i];
        if (m.flips == 0) m.flips = Flips(board.me, board.opp, m.square);
        const Board child = Play(board, m.square, m.flips);
        const ZobristKeys childKeys = KeysAfterMove(keys, m.square, m.flips);
        int value;
        if (i == 0) {
            value = -Pvs(child, childKeys, depth - 1, -beta, -alpha, ply + 1, false, control);
        } else {
            value = -Pvs(child, childKeys, depth - 1, -alpha - 1, -alpha, ply + 1, false, control);
            if (value > alpha && value < beta && !control.Aborted())
                value = -Pvs(child, childKeys, depth - 1, -beta, -alpha, ply + 1, false, control);
        }
        if (control.Aborted()) return 0;
        if (value > best) {
            best = value;
            bestMove = m.square;
            if (value > alpha) alpha = value;
            if (alpha >= beta) {
                auto& slot = killers_[std::min(ply, 127)];
                if (slot[0] != m.square) {
                    slot[1] = slot[0];
                    slot[0] = m.square;
                }
                history_[m.square] += depth * depth;
                break;
            }
        }
    }
    const Bound bound = best <= alphaIn ? Bound::Upper : best >= beta ? Bound::Lower : Bound::Exact;
    table_.Store(keys.key, depth, best, bound, bestMove);
    return best;
}

bool Searcher::SearchRoot(const Board& board, std::array<RootMove, 32>& moves, int count, int depth,
                          SearchControl& control, int& bestIndex, int& bestScore) {
    const ZobristKeys keys = KeysOf(board);
    int alpha = -kInfinity;
    const int beta = kInfinity;
    int found = -1;
    int foundScore = -kInfinity;
    for (int i = 0; i < count; ++i) {
        RootMove& m = moves[i];
        const Board child = Play(board, m.square, m.flips);
        const ZobristKeys childKeys = KeysAfterMove(keys, m.square, m.flips);
        int value;
        if (i == 0) {
            value = -Pvs(child, childKeys, depth - 1, -beta, -alpha, 1, false, control);
        } else {
            value = -Pvs(child, childKeys, depth - 1, -alpha - 1, -alpha, 1, false, control);
            if (value > alpha && !control.Aborted())
                value = -Pvs(child, childKeys, depth - 1, -beta, -alpha, 1, false, control);
        }
        if (control.Aborted()) break;
        m.score = value;
        if (value > foundScore) {
            foundScore = value;
            found = i;
            alpha = std::max(alpha, value);
        }
    }
    if (found < 0) return false;
    // An aborted iteration still counts when a later move proved better than the first one.
    if (control.Aborted() && found == 0) return false;
    bestIndex = found;
    bestScore = foundScore;
    if (!control.Aborted()) {
        // The next iteration starts with this one's best, then the others by score.
        std::stable_sort(moves.begin(), moves.begin() + count,
                         [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
        bestIndex = 0;
    }
    return true;
}

SearchResult Searcher::Search(const Board& board, const SearchLimits& limits, const std::atomic<bool>& stop) {
    const auto start = SearchControl::Clock::now();
    SearchResult result;
    const auto finish = [&](SearchResult r, const SearchControl* control) {
        r.nodes = control ? control->Nodes() : 0;
        r.millis = std::chrono::duration<double, std::milli>(SearchControl::Clock::now() - start).count();
        return r;
    };

    Bits legal = Moves(board);
    if (legal == 0) {
        if (Moves(board.Passed()) != 0) {
            result.move = kPass;
            result.score = std::clamp(-Evaluate(board.Passed()), -kEvalBound, kEvalBound);
        } else {
            result.move = kNoMove;
            result.score = board.DiscMargin() * 100;
            result.proven = result.exact = true;
        }
        return finish(result, nullptr);
    }
    std::array<RootMove, 32> moves{};
    int count = 0;
    for (; legal != 0; legal &= legal - 1) {
        const int square = std::countr_zero(legal);
        moves[count++] = {square, Flips(board.me, board.opp, square), 0};
    }
    if (count == 1) {
        result.move = moves[0].square;
        result.score = -Evaluate(Play(board, moves[0].square, moves[0].flips));
        return finish(result, nullptr);
    }

    const int empties = board.EmptyCount();
    const int maxDepth = std::clamp(limits.maxDepth, 1, empties);
    const bool solveNow = empties <= kExactEmpties && maxDepth == empties;
    std::optional<SearchControl::Clock::time_point> deadline;
    if (limits.millis > 0 && !solveNow) deadline = start + std::chrono::milliseconds(limits.millis);
    SearchControl control(stop, deadline, limits.maxNodes);
    history_.fill(0);
    for (auto& k : killers_) k = {kNoMove, kNoMove};

    // The static order first: corners before the cells that give them away.
    std::stable_sort(moves.begin(), moves.begin() + count, [](const RootMove& a, const RootMove& b) {
        return kSquareOrder[a.square] > kSquareOrder[b.square];
    });
    result.move = moves[0].square;

    int depth = solveNow ? empties : 1;
    while (depth <= maxDepth) {
        int bestIndex = 0;
        int bestScore = 0;
        if (!SearchRoot(board, moves, count, depth, control, bestIndex, bestScore)) break;
        result.move = moves[bestIndex].square;
        result.score = bestScore;
        if (control.Aborted()) break;
        result.depth = depth;
        const bool reachedEnd = depth >= empties;
        if (reachedEnd || std::abs(bestScore) >= kWin / 2) break;
        // An iteration takes several times the one before: one that would end past the budget is
        // not begun.
        if (deadline) {
            const auto spent = SearchControl::Clock::now() - start;
            if (spent * 2 > std::chrono::milliseconds(limits.millis)) break;
        }
        if (depth >= kDepthBeforeExactTry && maxDepth == empties && ExactSolveFits(empties, limits.millis)) {
            depth = empties;
        } else {
            ++depth;
        }
    }

    if (std::abs(result.score) >= kWin / 2) {
        result.proven = true;
        result.exact = result.depth >= empties;
        const int sign = result.score > 0 ? 1 : -1;
        result.score -= sign * kWin;
    } else if (result.depth >= empties && result.score == 0) {
        result.proven = result.exact = true;  // a draw with best play
    }
    return finish(result, &control);
}

SearchResult SearchGrid(Searcher& searcher, const Grid& grid, int player, const SearchLimits& limits,
                        const std::atomic<bool>& stop) {
    return searcher.Search(FromGrid(grid, player), limits, stop);
}

}  // namespace reversi::expert
