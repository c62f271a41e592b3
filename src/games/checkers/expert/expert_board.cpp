/*
 * Holds the board as one byte per square and finds, plays and takes back whole turns on it.
 * Generation first asks whether any capture exists; if so, a depth-first walk over a scratch copy
 * lists each chain, otherwise single steps are listed. Making and undoing a move change squares
 * through one routine that also updates the hash key, so board and key stay in step. Moves must be
 * undone in the reverse of the order they were made, as each one restores only the squares it
 * touched.
 */
#include "games/checkers/expert/expert_board.h"

#include "games/common/expert/split_mix.h"

namespace checkers::expert {

namespace {

using Cells = std::array<std::uint8_t, kSquareCount>;

using games::expert::SplitMix;

// Fixed pseudo-random keys, one per square and piece kind, and one for the turn.
struct Keys {
    // The second index is the raw cell value, so men use 1 and 2, kings 5 and 6, and the empty
    // square has a key of its own at 0.
    std::array<std::array<std::uint64_t, 8>, kSquareCount> cell{};
    std::uint64_t turn = 0;
};
constexpr Keys MakeKeys() {
    Keys keys;
    std::uint64_t state = 0x636865636B657273ull;
    for (auto& square : keys.cell) {
        for (auto& k : square) k = SplitMix(state);
    }
    keys.turn = SplitMix(state);
    return keys;
}
constexpr Keys kKeys = MakeKeys();

// A king searches its directions in the squares' order.
constexpr int kKingDirections[4][2] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}};

constexpr int Forward(int player) {
    return player == kPlayer1 ? kForwardP1 : kForwardP2;
}

// The captures open to `piece` standing on `at` (its own square already empty), each as the
// captured square and the landing square, in the squares' order.
int CapturesFrom(const Cells& cells, int at, std::uint8_t piece, int (&found)[4][2]) {
    const int owner = OwnerOf(piece);
    const int x = XOf(at);
    const int y = YOf(at);
    int n = 0;
    if (!(piece & kKing)) {
        const int d = Forward(owner);
        for (const int s : {1, -1}) {
            const int nx = x + s, ny = y + d, lx = x + 2 * s, ly = y + 2 * d;
            // Checking the landing square is enough: when it is on the board, so is the square
            // jumped over.
            if (!OnBoard(lx, ly)) continue;
            const std::uint8_t over = cells[Index(nx, ny)];
            if (over == 0 || OwnerOf(over) == owner || cells[Index(lx, ly)] != 0) continue;
            found[n][0] = Index(nx, ny);
            found[n][1] = Index(lx, ly);
            ++n;
        }
        return n;
    }
    // A king reaches an opponent's piece at any distance along a free diagonal and lands right
    // behind it.
    for (const auto& dir : kKingDirections) {
        int over = -1;
        for (int cx = x + dir[0], cy = y + dir[1]; OnBoard(cx, cy); cx += dir[0], cy += dir[1]) {
            const std::uint8_t c = cells[Index(cx, cy)];
            if (c != 0 && OwnerOf(c) == owner) break;
            if (c != 0) {
                // A second enemy piece right behind the first closes the line. With (3, 3) taken
                // from (0, 0), the landing must be (4, 4): squares 27 and 36.
                if (over >= 0) break;
                over = Index(cx, cy);
                continue;
            }
            if (over >= 0) {
                found[n][0] = over;
                found[n][1] = Index(cx, cy);
                ++n;
                break;
            }
        }
    }
    return n;
}

// Follows every continuation of a chain from `at`; each path that can go no further is a move.
// Captured pieces leave the board at once, as in the match.
void Chain(Cells& cells, int at, std::uint8_t piece, Move& move, MoveList& list) {
    int found[4][2];
    // The move's arrays hold kMaxChain entries, so a chain of that length ends here even if
    // another capture is open.
    const int n = move.captures < kMaxChain ? CapturesFrom(cells, at, piece, found) : 0;
    if (n == 0) {
        // No captures yet means the piece cannot capture at all, so the caller may try every piece
        // without checking first. A full list drops further moves.
        if (move.captures == 0 || list.size >= kMaxMoves) return;
        move.to = static_cast<std::uint8_t>(at);
        // The piece stays a man for the whole chain and the crown is only noted here. Men capture
        // forward only, so the far row can be nothing but the last landing.
        move.crowns = !(piece & kKing) && YOf(at) == FarRow(OwnerOf(piece));
        list[list.size++] = move;
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int over = found[i][0];
        const int land = found[i][1];
        const std::uint8_t taken = cells[static_cast<std::size_t>(over)];
        const int k = move.captures;
        // Sibling branches overwrite the same slots, and a longer one may leave entries past
        // `captures`; only the first `captures` entries have meaning.
        move.captured[k] = static_cast<std::uint8_t>(over);
        move.capturedCell[k] = taken;
        move.landings[k] = static_cast<std::uint8_t>(land);
        move.captures = static_cast<std::uint8_t>(k + 1);
        cells[static_cast<std::size_t>(over)] = 0;
        cells[static_cast<std::size_t>(at)] = 0;
        cells[static_cast<std::size_t>(land)] = piece;
        // A man that lands on its far row is crowned there and its turn ends: it cannot
        // capture from it, its landing squares being off the board.
        Chain(cells, land, piece, move, list);
        // The board goes back exactly as it was, because the remaining entries of `found` were
        // worked out before the loop and must still hold.
        cells[static_cast<std::size_t>(land)] = 0;
        cells[static_cast<std::size_t>(at)] = piece;
        cells[static_cast<std::size_t>(over)] = taken;
        move.captures = static_cast<std::uint8_t>(k);
    }
}

}  // namespace

Position::Position(const Board& board, int toMove) : toMove_(toMove) {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const Piece p = board[x][y];
            if (p.player == kEmpty) continue;
            // Player 2's king is stored as 2 | 4 = 6.
            Put(Index(x, y), static_cast<std::uint8_t>(p.player | (p.king ? kKing : 0)));
        }
    }
    // The turn key is in the hash only while player 2 is to move; FlipTurn relies on this when it
    // toggles it.
    if (toMove_ == kPlayer2) key_ ^= kKeys.turn;
}

void Position::Put(int index, std::uint8_t cell) {
    auto& slot = cells_[static_cast<std::size_t>(index)];
    // XOR removes the old content's key and then adds the new one. Putting the old content back
    // therefore restores the earlier key, whatever was changed in between.
    key_ ^= kKeys.cell[static_cast<std::size_t>(index)][slot];
    slot = cell;
    key_ ^= kKeys.cell[static_cast<std::size_t>(index)][slot];
}

int Position::Count(int player, bool kings) const {
    int n = 0;
    for (const std::uint8_t c : cells_) {
        if (c != 0 && OwnerOf(c) == player && ((c & kKing) != 0) == kings) ++n;
    }
    return n;
}

Board Position::ToBoard() const {
    Board board{};
    for (int i = 0; i < kSquareCount; ++i) {
        const std::uint8_t c = At(i);
        if (c != 0) board[XOf(i)][YOf(i)] = Piece{static_cast<std::int8_t>(OwnerOf(c)), (c & kKing) != 0};
    }
    return board;
}

bool Position::MustCapture() const {
    int found[4][2];
    for (int i = 0; i < kSquareCount; ++i) {
        const std::uint8_t c = At(i);
        // The piece still stands on its square here, which does no harm: the search for captures
        // starts at the neighbouring squares and never reads `at`.
        if (c != 0 && OwnerOf(c) == toMove_ && CapturesFrom(cells_, i, c, found) > 0) return true;
    }
    return false;
}

void Position::GenerateMoves(MoveList& list) const {
    list.size = 0;
    if (MustCapture()) {
        // Chain moves pieces about while it searches, so it works on a copy; it restores that copy
        // before returning, and each piece starts from the same board.
        Cells cells = cells_;
        for (int i = 0; i < kSquareCount; ++i) {
            const std::uint8_t c = cells[static_cast<std::size_t>(i)];
            if (c == 0 || OwnerOf(c) != toMove_) continue;
            Move move;
            move.from = static_cast<std::uint8_t>(i);
            Chain(cells, i, c, move, list);
        }
        return;
    }
    const int d = Forward(toMove_);
    for (int i = 0; i < kSquareCount; ++i) {
        const std::uint8_t c = At(i);
        if (c == 0 || OwnerOf(c) != toMove_) continue;
        const int x = XOf(i), y = YOf(i);
        const int steps[4][2] = {{x + 1, y + d}, {x - 1, y + d}, {x + 1, y - d}, {x - 1, y - d}};
        // The first two entries go forward, the last two backward, so a man takes just the first
        // pair.
        const int count = (c & kKing) ? 4 : 2;
        for (int s = 0; s < count; ++s) {
            const int tx = steps[s][0], ty = steps[s][1];
            if (!OnBoard(tx, ty) || At(Index(tx, ty)) != 0 || list.size >= kMaxMoves) continue;
            Move& m = list[list.size++];
            // The slot may hold a move from an earlier use of the list.
            m = Move{};
            m.from = static_cast<std::uint8_t>(i);
            m.to = static_cast<std::uint8_t>(Index(tx, ty));
            m.crowns = !(c & kKing) && ty == FarRow(toMove_);
        }
    }
}

// Counts steps even when a capture is forced, and for either player whoever is to move, so it is
// not a count of legal moves.
int Position::CountSteps(int player) const {
    const int d = Forward(player);
    int n = 0;
    for (int i = 0; i < kSquareCount; ++i) {
        const std::uint8_t c = At(i);
        if (c == 0 || OwnerOf(c) != player) continue;
        const int x = XOf(i), y = YOf(i);
        const int steps[4][2] = {{x + 1, y + d}, {x - 1, y + d}, {x + 1, y - d}, {x - 1, y - d}};
        const int count = (c & kKing) ? 4 : 2;
        for (int s = 0; s < count; ++s) {
            if (OnBoard(steps[s][0], steps[s][1]) && At(Index(steps[s][0], steps[s][1])) == 0) ++n;
        }
    }
    return n;
}

// The target is written last because a king's chain can circle back to its start: from (2, 2) over
// (3, 3), (5, 3), (5, 1) and (3, 1). Clearing `from` after that would erase the piece.
void Position::Make(const Move& move) {
    const std::uint8_t piece = At(move.from);
    Put(move.from, 0);
    for (int i = 0; i < move.captures; ++i) Put(move.captured[i], 0);
    Put(move.to, move.crowns ? static_cast<std::uint8_t>(piece | kKing) : piece);
    FlipTurn();
}

// Mirrors Make: the target is emptied before the start square is filled, which again matters when
// both are the same. The crown is removed only if this move gave it, so an older king stays a
// king.
void Position::Undo(const Move& move) {
    FlipTurn();
    const std::uint8_t moved = At(move.to);
    Put(move.to, 0);
    for (int i = 0; i < move.captures; ++i) Put(move.captured[i], move.capturedCell[i]);
    Put(move.from, move.crowns ? static_cast<std::uint8_t>(moved & ~kKing) : moved);
}

void Position::FlipTurn() {
    toMove_ = Opponent(toMove_);
    key_ ^= kKeys.turn;
}

std::uint64_t Perft(Position& position, int depth) {
    return games::expert::Perft<MoveList>(position, depth);
}

}  // namespace checkers::expert
