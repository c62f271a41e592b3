/*
 * Finds a move by iterative deepening: Search runs Negamax one ply deeper each time, and Negamax
 * hands its leaves to Quiescence, which plays out captures before trusting a static score. Scores
 * are from the side to move, so a caller negates its child's result and swaps the bounds. The
 * table, killers and history counts carry what one branch learned into the move order of others.
 * When a limit is hit, aborted_ is set, callers take their moves back and pass up a 0 that must
 * not be used, and Search keeps the last complete iteration.
 */
#include "games/chess/expert/search.h"

#include <algorithm>
#include <utility>

#include "games/chess/expert/evaluation.h"

namespace chess::expert {

namespace {

// One above the mate score, so even being mated at the root beats the starting value of `best`.
constexpr int kInfinity = kMateScore + 1;
// Must stay a power of two, because the node count is masked with this value less 1.
constexpr int kNodesBetweenChecks = 2048;
// The gaps keep the classes apart: hash move, captures and queen promotions, killers, then history
// counts, which are halved once they pass half of kKillerOrder.
constexpr int kHashMoveOrder = 1 << 30;
constexpr int kCaptureOrder = 1 << 28;
constexpr int kKillerOrder = 1 << 27;
constexpr int kAspiration = 35;
// Below this remaining depth a quiet position far above beta is cut without a search.
constexpr int kReverseFutilityDepth = 3;
constexpr int kReverseFutilityMargin = 110;
constexpr int kNullMoveMinDepth = 3;
constexpr int kDeltaMargin = 200;

// Mate scores in the table count from the node, not the root.
int ToTable(int score, int ply) {
    // A mate at ply 8 scores kMateScore - 8; a node at ply 5 stores it as kMateScore - 3, and a
    // hit at ply 2 reads it as kMateScore - 5.
    if (score > kMateThreshold) return score + ply;
    if (score < -kMateThreshold) return score - ply;
    return score;
}
int FromTable(int score, int ply) {
    if (score > kMateThreshold) return score - ply;
    if (score < -kMateThreshold) return score + ply;
    return score;
}

// Ask this before Make: afterwards the target square holds the mover itself.
bool IsCapture(const Position& pos, Move m) {
    return pos.At(m.to) != 0 || m.flag == Move::kEnPassant;
}

// Picks the best-scored move left at or after `i` and swaps it into place.
void PickNext(MoveList& list, int* scores, int i) {
    // Picking one move at a time saves a full sort when an early cutoff leaves the rest unvisited.
    // Both arrays are swapped together because Negamax still reads scores[i] for list[i].
    int best = i;
    for (int j = i + 1; j < list.Size(); ++j)
        if (scores[j] > scores[best]) best = j;
    if (best != i) {
        std::swap(list[i], list[best]);
        std::swap(scores[i], scores[best]);
    }
}

}  // namespace

Searcher::Searcher(std::size_t tableMegabytes) : table_(tableMegabytes) {}

// Search resets only the killers, so without this call the table and history counts carry over
// into the next search.
void Searcher::Clear() {
    table_.Clear();
    for (auto& k : killers_) k[0] = k[1] = Move{};
    for (auto& side : history_)
        for (auto& from : side)
            for (int& h : from) h = 0;
}

// A node or time limit of 0 switches that test off. Relaxed order is enough for the stop flag, as
// no other data is read on the strength of it.
bool Searcher::TimeUp() {
    if (stop_ && stop_->load(std::memory_order_relaxed)) return true;
    if (limits_.nodes && nodes_ >= limits_.nodes) return true;
    if (limits_.millis > 0) {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        if (elapsed >= std::chrono::milliseconds(limits_.millis)) return true;
    }
    return false;
}

// A repetition scores 0 under either rule set; the other two tests are for standard chess. The
// clock counts plies, so 100 means 50 moves by each side.
bool Searcher::DrawnByRule(const Position& pos) const {
    if (pos.IsRepetition(false)) return true;
    if (pos.GetRules() == Rules::Standard) {
        if (pos.Halfmoves() >= 100) return true;
        if (pos.InsufficientMaterial()) return true;
    }
    return false;
}

void Searcher::ScoreMoves(const Position& pos, const MoveList& list, Move hashMove, int ply,
                          int* scores) const {
    const int side = pos.SideToMove();
    for (int i = 0; i < list.Size(); ++i) {
        const Move m = list[i];
        if (m == hashMove) {
            scores[i] = kHashMoveOrder;
        } else if (IsCapture(pos, m) || m.promotion) {
            const int victim = m.flag == Move::kEnPassant ? kPawn : KindOf(pos.At(m.to));
            const int attacker = KindOf(pos.At(m.from));
            // The most valuable victim goes first, and the cheapest attacker breaks ties: the
            // factor 16 outweighs the attacker's kind, which is at most 6.
            scores[i] = kCaptureOrder + kPieceValue[victim] * 16 - attacker +
                        (m.promotion ? kPieceValue[m.promotion] * 8 : 0);
            // Under-promotions go last among the captures.
            if (m.promotion && m.promotion != kQueen) scores[i] = -kCaptureOrder + m.promotion;
        } else if (ply < kMaxPly && m == killers_[ply][0]) {
            scores[i] = kKillerOrder + 2;
        } else if (ply < kMaxPly && m == killers_[ply][1]) {
            scores[i] = kKillerOrder + 1;
        } else {
            scores[i] = history_[side][m.from][m.to];
        }
    }
}

// Out of check a side need not capture, so the static score is a floor for the result. In check it
// has no such choice: all moves are tried, and having none that is legal means mate.
int Searcher::Quiescence(Position& pos, int alpha, int beta, int ply) {
    ++nodes_;
    // Limits are not looked at during iteration 1, so that it runs to its end.
    if ((nodes_ & (kNodesBetweenChecks - 1)) == 0 && iteration_ > 1 && TimeUp()) aborted_ = true;
    if (aborted_) return 0;
    if (ply > 0 && DrawnByRule(pos)) return 0;
    const bool inCheck = pos.InCheck();
    if (ply >= kMaxPly - 1) return inCheck ? 0 : Evaluate(pos);

    int best = -kInfinity;
    int standPat = 0;
    MoveList list;
    if (inCheck) {
        // Every evasion: a mate in the middle of a capture sequence is seen.
        pos.GenerateMoves(list);
    } else {
        standPat = Evaluate(pos);
        if (standPat >= beta) return standPat;
        if (standPat > alpha) alpha = standPat;
        best = standPat;
        pos.GenerateCaptures(list);
    }
    int scores[MoveList::kCapacity];
    // An empty hash move and kMaxPly switch off the hash and killer tests in ScoreMoves.
    ScoreMoves(pos, list, Move{}, kMaxPly, scores);
    int legal = 0;
    for (int i = 0; i < list.Size(); ++i) {
        PickNext(list, scores, i);
        const Move m = list[i];
        if (!inCheck) {
            // A capture that cannot bring the score near alpha even if it wins its piece is skipped.
            const int gain =
                (m.flag == Move::kEnPassant ? kPieceValue[kPawn] : kPieceValue[KindOf(pos.At(m.to))]) +
                (m.promotion ? kPieceValue[m.promotion] - kPieceValue[kPawn] : 0);
            // For instance, a static score of 300 and a gain of 300 reach 800 with the margin, so
            // the capture is skipped when alpha is 900.
            if (standPat + gain + kDeltaMargin < alpha) continue;
            if (m.promotion && m.promotion != kQueen) continue;
        }
        Undo u;
        if (!pos.Make(m, u)) continue;
        ++legal;
        const int score = -Quiescence(pos, -beta, -alpha, ply + 1);
        pos.UndoMove(m, u);
        if (aborted_) return 0;
        if (score > best) {
            best = score;
            if (score > alpha) {
                alpha = score;
                if (score >= beta) break;
            }
        }
    }
    // Adding the ply makes a later mate less bad, so the loser delays it and the winner hurries.
    // Out of check, no legal capture proves nothing, because quiet moves were not generated.
    if (inCheck && legal == 0) return -kMateScore + ply;
    return best;
}

// The result may lie outside the window: at or below alpha it is an upper bound, at or above beta
// a lower one. Nodes with a window wider than 1 take no table cutoffs, static cuts or null moves.
// Passing allowNull as false prevents two passes in a row.
int Searcher::Negamax(Position& pos, int depth, int alpha, int beta, int ply, bool allowNull) {
    const bool root = ply == 0;
    const bool pvNode = beta - alpha > 1;
    if (!root) {
        if (DrawnByRule(pos)) return 0;
        // No mate found later can beat one already found nearer the root.
        alpha = std::max(alpha, -kMateScore + ply);
        // At ply 3 the best possible result is a mate on the next ply, kMateScore - 4; if alpha is
        // already there, the branch cannot improve it.
        beta = std::min(beta, kMateScore - ply - 1);
        if (alpha >= beta) return alpha;
    }
    const bool inCheck = pos.InCheck();
    // Check extension: a checked side is searched one ply deeper.
    if (inCheck && ply < kMaxPly / 2) ++depth;
    // A checked node at depth 0 was just extended to 1, so below half the ply limit it is searched
    // here and not in Quiescence.
    if (depth <= 0 || ply >= kMaxPly - 1) return Quiescence(pos, alpha, beta, ply);

    ++nodes_;
    if ((nodes_ & (kNodesBetweenChecks - 1)) == 0 && iteration_ > 1 && TimeUp()) aborted_ = true;
    if (aborted_) return 0;

    // Transposition table probe.
    Move hashMove;
    if (const TranspositionTable::Entry* e = table_.Probe(pos.Key())) {
        hashMove = Move::FromBits(e->move);
        // A stored move may not fit this position, and Make does not check how pieces move, so
        // playing it untested could corrupt the board.
        if (!pos.IsPseudoLegal(hashMove)) hashMove = Move{};
        const int s = FromTable(e->score, ply);
        if (!pvNode && e->depth >= depth &&
            (e->bound == TranspositionTable::kExact ||
             (e->bound == TranspositionTable::kLower && s >= beta) ||
             (e->bound == TranspositionTable::kUpper && s <= alpha)))
            return s;
    }

    const int staticEval = inCheck ? -kInfinity : Evaluate(pos);
    // Reverse futility pruning: a quiet node far above beta at low depth is cut.
    if (!pvNode && !inCheck && depth <= kReverseFutilityDepth && std::abs(beta) < kMateThreshold &&
        staticEval - kReverseFutilityMargin * depth >= beta)
        return staticEval;

    // Null move search: if passing still holds beta, a real move will too (not with pawns alone,
    // where passing may be the only good move).
    if (!pvNode && !inCheck && allowNull && depth >= kNullMoveMinDepth && staticEval >= beta &&
        pos.NonPawnMaterial(pos.SideToMove()) > 0) {
        // At depth 8, r is 4 and the child gets depth 3. A window of width 1 is enough, as the
        // only question is whether the score reaches beta.
        const int r = 2 + depth / 4;
        Undo u;
        pos.MakeNull(u);
        const int score = -Negamax(pos, depth - 1 - r, -beta, -beta + 1, ply + 1, false);
        pos.UndoNull(u);
        if (aborted_) return 0;
        // A mate found after a pass is not proven for real moves, so such a score does not cut.
        if (score >= beta && score < kMateThreshold) return beta;
    }

    MoveList list;
    pos.GenerateMoves(list);
    int scores[MoveList::kCapacity];
    ScoreMoves(pos, list, hashMove, ply, scores);

    // alpha rises in the loop; its starting value is needed at the end to tell an exact score from
    // an upper bound.
    const int alphaStart = alpha;
    int best = -kInfinity;
    Move bestMove;
    int legal = 0;
    for (int i = 0; i < list.Size(); ++i) {
        PickNext(list, scores, i);
        const Move m = list[i];
        const bool quiet = !IsCapture(pos, m) && !m.promotion;
        Undo u;
        if (!pos.Make(m, u)) continue;
        ++legal;
        const bool givesCheck = pos.InCheck();
        int score;
        // The count of legal moves decides, not `i`, because earlier entries may have failed in
        // Make. Later moves only have to be shown no better than alpha, which a window of width 1
        // does cheaply.
        if (legal == 1) {
            score = -Negamax(pos, depth - 1, -beta, -alpha, ply + 1, true);
        } else {
            // Late move reductions: quiet moves ordered late are searched shallower first.
            int reduction = 0;
            if (depth >= 3 && legal > 3 && quiet && !inCheck && !givesCheck && scores[i] < kKillerOrder) {
                // The tenth legal move at depth 8 is reduced by 1 + 1 + 1 = 3, or by 2 when the
                // window is wide. The cap leaves the child a depth of at least 1.
                reduction = 1 + (legal > 8 ? 1 : 0) + depth / 8;
                if (pvNode) --reduction;
                reduction = std::min(reduction, depth - 2);
            }
            score = -Negamax(pos, depth - 1 - reduction, -alpha - 1, -alpha, ply + 1, true);
            if (score > alpha && reduction > 0)
                score = -Negamax(pos, depth - 1, -alpha - 1, -alpha, ply + 1, true);
            // With a window of width 1 no score lies strictly between the bounds, so this full
            // search happens only in wide-window nodes.
            if (score > alpha && score < beta) score = -Negamax(pos, depth - 1, -beta, -alpha, ply + 1, true);
        }
        pos.UndoMove(m, u);
        if (aborted_) return 0;
        if (score > best) {
            best = score;
            bestMove = m;
            if (root) rootBest_ = m;
            if (score > alpha) {
                alpha = score;
                if (score >= beta) {
                    if (quiet && ply < kMaxPly) {
                        if (!(killers_[ply][0] == m)) {
                            killers_[ply][1] = killers_[ply][0];
                            killers_[ply][0] = m;
                        }
                        // The move is already undone, so SideToMove is the mover again. Deep
                        // cutoffs weigh more: depth 6 adds 36, depth 2 only 4.
                        int& h = history_[pos.SideToMove()][m.from][m.to];
                        h += depth * depth;
                        // Halving the side's whole table limits growth and roughly keeps the order
                        // between moves.
                        if (h > kKillerOrder / 2) {
                            for (auto& from : history_[pos.SideToMove()])
                                for (int& x : from) x /= 2;
                        }
                    }
                    break;
                }
            }
        }
    }
    if (legal == 0) {
        // Checkmate loses; stalemate loses by the house rules and draws in standard chess.
        if (inCheck || pos.GetRules() == Rules::House) return -kMateScore + ply;
        return 0;
    }
    // After a cutoff the remaining moves were not tried, so the true score may be higher than
    // `best`.
    const TranspositionTable::Bound bound = best >= beta        ? TranspositionTable::kLower
                                            : best > alphaStart ? TranspositionTable::kExact
                                                                : TranspositionTable::kUpper;
    table_.Store(pos.Key(), bestMove, ToTable(best, ply), depth, bound);
    return best;
}

// Rebuilds the expected line by following table moves, playing them on `pos` and undoing them in
// reverse at the end. Entries may have been replaced, so each move is tested first. The cap of 32
// and the repetition test end a line that loops.
void Searcher::ExtractPv(Position& pos, Move first, std::vector<Move>& pv) {
    pv.clear();
    Undo undos[kMaxPly];
    Move m = first;
    int n = 0;
    while (n < 32 && !m.IsNone() && pos.IsPseudoLegal(m) && pos.Make(m, undos[n])) {
        pv.push_back(m);
        ++n;
        if (pos.IsRepetition(false)) break;
        const TranspositionTable::Entry* e = table_.Probe(pos.Key());
        m = e ? Move::FromBits(e->move) : Move{};
    }
    while (n > 0) {
        --n;
        pos.UndoMove(pv[static_cast<std::size_t>(n)], undos[n]);
    }
}

// Moves are played on `pos` itself, which is back in its starting state on return. `stop` is read
// throughout the call and must stay alive that long.
SearchResult Searcher::Search(Position& pos, const SearchLimits& limits, const std::atomic<bool>& stop,
                              const IterationReport& report) {
    start_ = std::chrono::steady_clock::now();
    limits_ = limits;
    stop_ = &stop;
    nodes_ = 0;
    aborted_ = false;
    table_.NewSearch();
    for (auto& k : killers_) k[0] = k[1] = Move{};

    SearchResult result;
    const auto finish = [&] {
        result.nodes = nodes_;
        result.millis =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
        return result;
    };

    MoveList legal;
    pos.GenerateLegal(legal);
    if (legal.Size() == 0) {
        result.score = pos.InCheck() || pos.GetRules() == Rules::House ? -kMateScore : 0;
        return finish();
    }
    result.move = legal[0];

    const int maxDepth = limits.depth > 0 ? std::min(limits.depth, kMaxPly / 2) : kMaxPly / 2;
    int score = 0;
    for (int depth = 1; depth <= maxDepth; ++depth) {
        iteration_ = depth;
        rootBest_ = Move{};
        int alpha = -kInfinity, beta = kInfinity;
        int window = kAspiration;
        // A narrow window around the last score gives more cutoffs: a score of 40 is searched
        // between 5 and 75.
        if (depth >= 4 && std::abs(score) < kMateThreshold) {
            alpha = score - window;
            beta = score + window;
        }
        int s;
        while (true) {
            s = Negamax(pos, depth, alpha, beta, 0, true);
            if (aborted_) break;
            // Only the bound that failed moves, by 35, 70, 140 and then 280. After that the window
            // is 560, so both bounds open fully and the next result must fall inside.
            if (s <= alpha) {
                alpha = std::max(-kInfinity, alpha - window);
                window *= 2;
            } else if (s >= beta) {
                beta = std::min(kInfinity, beta + window);
                window *= 2;
            } else {
                break;
            }
            if (window > 500) {
                alpha = -kInfinity;
                beta = kInfinity;
            }
        }
        // Depth 1 always finishes so that there is an answer; deeper ones count when complete.
        if (aborted_ && depth > 1) break;
        aborted_ = false;
        if (rootBest_.IsNone()) break;
        score = s;
        result.move = rootBest_;
        result.score = s;
        result.depth = depth;
        ExtractPv(pos, rootBest_, result.pv);
        result.nodes = nodes_;
        result.millis =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
        if (report) report(result);

        // A single legal move needs no thinking; a mate found within the depth is settled.
        if (legal.Size() == 1) break;
        // The difference is the number of plies to the mate, so one 5 plies away ends the loop
        // from depth 5 on.
        if (std::abs(s) > kMateThreshold && kMateScore - std::abs(s) <= depth) break;
        if (limits.nodes && nodes_ >= limits.nodes) break;
        // An iteration costs several times the previous one: one that would likely not finish
        // within the budget is not started.
        if (limits.millis > 0 && result.millis * 2.2 > limits.millis) break;
        if (stop.load()) break;
    }
    return finish();
}

// The Searcher lives for one call, so nothing learned is kept for the next.
SearchResult Search(Position& pos, const SearchLimits& limits, const std::atomic<bool>& stop) {
    Searcher searcher(4);
    return searcher.Search(pos, limits, stop);
}

}  // namespace chess::expert
