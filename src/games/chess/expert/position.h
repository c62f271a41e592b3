#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "games/chess/expert/move.h"

// The expert's own board: a 64-square mailbox made and undone in place, with Zobrist keys and the
// two rule sets it plays by. Side 0 moves towards rank 7 (white in standard notation, player 1 on
// the playable board), side 1 towards rank 0.
namespace chess::expert {

// Which chess the position follows.
//  - House: the playable board's rules. Castling needs only the king's square after king and rook
//    have moved to be safe; a player without a legal move loses, in check or not; there is no draw.
//  - Standard: castling neither out of, through nor into check; stalemate, the 50-move rule,
//    threefold repetition and insufficient material are draws.
enum class Rules { House, Standard };

// Piece kinds, 0 meaning an empty square.
enum PieceKind : std::uint8_t {
    kNone = 0,
    kPawn = 1,
    kKnight = 2,
    kBishop = 3,
    kRook = 4,
    kQueen = 5,
    kKing = 6
};

// A square's content: kind | side << 3, 0 when empty.
using Cell = std::uint8_t;
inline constexpr Cell MakeCell(int kind, int side) {
    return static_cast<Cell>(kind | (side << 3));
}
inline constexpr int KindOf(Cell c) {
    return c & 7;
}
inline constexpr int SideOf(Cell c) {
    return c >> 3;
}
inline constexpr int FileOf(int sq) {
    return sq & 7;
}
inline constexpr int RankOf(int sq) {
    return sq >> 3;
}
inline constexpr int kNoSquare = -1;

// Castling right bits: side s, wing w (0 towards file 7, 1 towards file 0) is bit 2 * s + w.
inline constexpr int CastleBit(int side, int wing) {
    return 1 << (2 * side + wing);
}

// What a move changed, kept by the caller so that Undo restores the position exactly.
struct Undo {
    std::uint64_t key = 0;
    Cell captured = 0;
    std::int8_t epSquare = kNoSquare;
    std::uint8_t castling = 0;
    std::uint16_t halfmoves = 0;
};

class Position {
  public:
    static constexpr int kMaxHistory = 1024;

    Position() { Clear(); }

    // An empty board, side 0 to move, no rights.
    void Clear();
    // Reads a FEN (rank 8 first, white is side 0). Nothing, with the reason in `error`, when a
    // field is malformed, a side lacks its one king or the side not to move is in check.
    static std::optional<Position> FromFen(std::string_view fen, std::string& error);
    std::string Fen() const;

    // Setting up: put a piece, then call Finish once to compute the key.
    void Put(int sq, Cell c);
    void SetSideToMove(int side) { side_ = side; }
    void SetCastling(int bits) { castling_ = static_cast<std::uint8_t>(bits); }
    void SetEpSquare(int sq) { ep_ = static_cast<std::int8_t>(sq); }
    void SetHalfmoves(int n) { halfmoves_ = static_cast<std::uint16_t>(n); }
    void SetKingHomeFile(int side, int file) { kingHomeFile_[static_cast<std::size_t>(side)] = file; }
    void SetRules(Rules rules) { rules_ = rules; }
    // Queen-only promotions, as the playable board's computer side plays them.
    void SetQueenPromotionsOnly(bool only) { queenOnly_ = only; }
    void Finish();

    Rules GetRules() const { return rules_; }
    bool QueenPromotionsOnly() const { return queenOnly_; }
    Cell At(int sq) const { return board_[static_cast<std::size_t>(sq)]; }
    int SideToMove() const { return side_; }
    int KingSquare(int side) const { return king_[static_cast<std::size_t>(side)]; }
    int Castling() const { return castling_; }
    int EpSquare() const { return ep_; }
    int Halfmoves() const { return halfmoves_; }
    std::uint64_t Key() const { return key_; }
    // Plies played since the position was set up (by Make).
    int GamePly() const { return historyCount_; }

    // Is `sq` attacked by a piece of `bySide`.
    bool Attacked(int sq, int bySide) const;
    bool InCheck() const { return Attacked(KingSquare(side_), side_ ^ 1); }

    // Every pseudo-legal move: pieces move by their rules and castling's squares are free, but the
    // mover's king may be left attacked (Make says so). Captures-only for quiescence.
    void GenerateMoves(MoveList& list) const;
    void GenerateCaptures(MoveList& list) const;
    // The legal moves.
    void GenerateLegal(MoveList& list);

    // Plays a pseudo-legal move; false (with the position unchanged) when it leaves the mover's
    // king attacked or, in standard chess, castles out of or through check.
    bool Make(Move m, Undo& u);
    void UndoMove(Move m, const Undo& u);
    // Passes the turn, for the null-move search; never while in check.
    void MakeNull(Undo& u);
    void UndoNull(const Undo& u);

    // Is `m` a pseudo-legal move here (a hash or killer move from another position may not be).
    bool IsPseudoLegal(Move m) const;

    // Standard chess draws that the position alone shows: the 50-move rule, insufficient material
    // and a repetition of a position since the last irreversible move (once is enough inside a
    // search; `twice` asks for the threefold rule of a game).
    bool IsRepetition(bool twice) const;
    bool InsufficientMaterial() const;

    // Material count of a side's pieces other than pawns and king, in knight = 1 units.
    int NonPawnMaterial(int side) const;
    int Count(int side, int kind) const { return counts_[static_cast<std::size_t>(side)][kind]; }

    // "" when the board, counts, kings and key agree, else what disagrees.
    std::string ConsistencyProblem() const;

  private:
    void AddPiece(int sq, Cell c);
    void RemovePiece(int sq);
    void MovePiece(int from, int to);
    std::uint64_t ComputeKey() const;
    bool CastlingPathSafe(Move m) const;
    template <bool kCapturesOnly>
    void Generate(MoveList& list) const;
    void AddPawnMoves(MoveList& list, int from, int to, std::uint8_t flag) const;

    std::array<Cell, 64> board_{};
    std::array<std::array<std::uint8_t, 8>, 2> counts_{};
    std::array<int, 2> king_{kNoSquare, kNoSquare};
    std::array<int, 2> kingHomeFile_{4, 4};
    std::array<std::uint8_t, 64> castleKeep_{};
    int side_ = 0;
    std::uint8_t castling_ = 0;
    std::int8_t ep_ = kNoSquare;
    std::uint16_t halfmoves_ = 0;
    std::uint64_t key_ = 0;
    Rules rules_ = Rules::Standard;
    bool queenOnly_ = false;
    std::array<std::uint64_t, kMaxHistory> history_{};
    int historyCount_ = 0;
};

}  // namespace chess::expert
