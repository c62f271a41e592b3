/*
 * Keeps a chess position on a 64-square board and updates piece counts, king squares and an XOR
 * key along with it, so none has to be rebuilt per move. A position is filled by Put and the
 * setters or by FromFen, and Finish must run before moves are made, since it builds the castling
 * masks and the key. Generation yields moves that may leave the king attacked; Make plays one,
 * tests that and takes it back itself on failure. Each successful Make or MakeNull needs its
 * matching undo, in reverse order, with the same Undo record.
 */
#include "games/chess/expert/position.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "games/chess/expert/tables.h"

namespace chess::expert {

namespace {

// The queen comes first because AddPawnMoves stops after one entry when only queen promotions are
// wanted.
constexpr int kPromotionKinds[] = {kQueen, kKnight, kRook, kBishop};

// A rank is 8 squares, so side 0 steps +8 and side 1 steps -8. Make and UndoMove also use this to
// find the pawn taken en passant, one step behind the target.
int PawnForward(int side) {
    return side == 0 ? 8 : -8;
}

}  // namespace

// The rule set, the queen-only setting and the castling masks are left as they were, so a reused
// object keeps its rules.
void Position::Clear() {
    board_.fill(0);
    for (auto& c : counts_) c.fill(0);
    king_ = {kNoSquare, kNoSquare};
    kingHomeFile_ = {4, 4};
    side_ = 0;
    castling_ = 0;
    ep_ = kNoSquare;
    halfmoves_ = 0;
    key_ = 0;
    historyCount_ = 0;
}

// Removing the old piece first keeps the counts right when a square is filled twice; an empty cell
// just clears the square.
void Position::Put(int sq, Cell c) {
    if (board_[static_cast<std::size_t>(sq)]) RemovePiece(sq);
    if (c) AddPiece(sq, c);
}

// Call this after pieces, rights, side, en passant square and home files are set, because the
// masks and the key are derived from them. It also restarts the history, so earlier positions no
// longer count as repetitions.
void Position::Finish() {
    // Rights whose king or rook is not at home are dropped, so Make can trust the bits.
    for (int side = 0; side < 2; ++side) {
        const int back = side == 0 ? 0 : 56;
        const int kingSq = back + kingHomeFile_[static_cast<std::size_t>(side)];
        for (int wing = 0; wing < 2; ++wing) {
            const int rookSq = back + (wing == 0 ? 7 : 0);
            // A king away from home fails this test for both wings, a missing rook for its own
            // wing only.
            if (board_[static_cast<std::size_t>(kingSq)] != MakeCell(kKing, side) ||
                board_[static_cast<std::size_t>(rookSq)] != MakeCell(kRook, side))
                castling_ &= static_cast<std::uint8_t>(~CastleBit(side, wing));
        }
    }
    // A move from or to a king's or rook's home square ends the rights that square belongs to.
    castleKeep_.fill(0xF);
    // With home file 4, side 0 gets the masks 0b1100 on square 4, 0b1110 on square 7 and 0b1101 on
    // square 0. Squares without a role keep 0b1111 and so change nothing.
    for (int side = 0; side < 2; ++side) {
        const int back = side == 0 ? 0 : 56;
        castleKeep_[static_cast<std::size_t>(back + kingHomeFile_[static_cast<std::size_t>(side)])] &=
            static_cast<std::uint8_t>(~(CastleBit(side, 0) | CastleBit(side, 1)));
        castleKeep_[static_cast<std::size_t>(back + 7)] &= static_cast<std::uint8_t>(~CastleBit(side, 0));
        castleKeep_[static_cast<std::size_t>(back)] &= static_cast<std::uint8_t>(~CastleBit(side, 1));
    }
    key_ = ComputeKey();
    historyCount_ = 0;
}

// Expects an empty square: a piece already there would stay in the counts and in the key.
void Position::AddPiece(int sq, Cell c) {
    board_[static_cast<std::size_t>(sq)] = c;
    ++counts_[static_cast<std::size_t>(SideOf(c))][KindOf(c)];
    if (KindOf(c) == kKing) king_[static_cast<std::size_t>(SideOf(c))] = sq;
    key_ ^= Zobrist().piece[c][sq];
}

// Needs a piece on the square, since it lowers the count of whatever it reads there. XOR with the
// same term that AddPiece used takes the piece out of the key again. The recorded king square is
// not touched.
void Position::RemovePiece(int sq) {
    const Cell c = board_[static_cast<std::size_t>(sq)];
    board_[static_cast<std::size_t>(sq)] = 0;
    --counts_[static_cast<std::size_t>(SideOf(c))][KindOf(c)];
    key_ ^= Zobrist().piece[c][sq];
}

// The target must already be empty, so Make removes a captured piece first; otherwise that piece
// would remain in the counts and the key.
void Position::MovePiece(int from, int to) {
    const Cell c = board_[static_cast<std::size_t>(from)];
    board_[static_cast<std::size_t>(from)] = 0;
    board_[static_cast<std::size_t>(to)] = c;
    if (KindOf(c) == kKing) king_[static_cast<std::size_t>(SideOf(c))] = to;
    key_ ^= Zobrist().piece[c][from] ^ Zobrist().piece[c][to];
}

// Builds from scratch the key that Make maintains step by step, so both must use the same terms:
// pieces, side 1 to move, rights and en passant file.
std::uint64_t Position::ComputeKey() const {
    const ZobristKeys& z = Zobrist();
    std::uint64_t k = 0;
    for (int sq = 0; sq < 64; ++sq)
        if (board_[static_cast<std::size_t>(sq)]) k ^= z.piece[board_[static_cast<std::size_t>(sq)]][sq];
    if (side_) k ^= z.side;
    k ^= z.castling[castling_];
    if (ep_ != kNoSquare) k ^= z.ep[FileOf(ep_)];
    return k;
}

// Looks outward from `sq` with each piece's own pattern. Knight, king and line moves are
// symmetric, so a knight on `sq` would reach exactly the squares from which a knight attacks it.
// What stands on `sq` itself plays no part.
bool Position::Attacked(int sq, int by) const {
    const AttackTables& t = Tables();
    // A pawn of `by` attacks `sq` from the squares that a pawn of the other side on `sq` attacks.
    const Cell pawn = MakeCell(kPawn, by);
    for (int i = 0; i < t.pawnAttackCount[by ^ 1][sq]; ++i)
        if (board_[t.pawnAttack[by ^ 1][sq][i]] == pawn) return true;
    const Cell knight = MakeCell(kKnight, by);
    for (int i = 0; i < t.knightCount[sq]; ++i)
        if (board_[t.knight[sq][i]] == knight) return true;
    const Cell king = MakeCell(kKing, by);
    for (int i = 0; i < t.kingCount[sq]; ++i)
        if (board_[t.king[sq][i]] == king) return true;
    const Cell bishop = MakeCell(kBishop, by), rook = MakeCell(kRook, by), queen = MakeCell(kQueen, by);
    // Directions 0 to 3 are the straight lines and 4 to 7 the diagonals; Generate relies on the
    // same order. The first piece met on a ray decides it: a fitting slider attacks, anything else
    // blocks what lies behind.
    for (int d = 0; d < 8; ++d) {
        const bool diagonal = d >= 4;
        for (int i = 0; i < t.rayCount[sq][d]; ++i) {
            const Cell c = board_[t.ray[sq][d][i]];
            if (!c) continue;
            if (c == queen || c == (diagonal ? bishop : rook)) return true;
            break;
        }
    }
    return false;
}

// A pawn reaching the last rank gives one move per promotion kind, or a single one with
// queenOnly_, and no unpromoted move.
void Position::AddPawnMoves(MoveList& list, int from, int to, std::uint8_t flag) const {
    const int lastRank = side_ == 0 ? 7 : 0;
    if (RankOf(to) != lastRank) {
        list.Add(Move{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), 0, flag});
        return;
    }
    for (int kind : kPromotionKinds) {
        list.Add(Move{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                      static_cast<std::uint8_t>(kind), Move::kNormal});
        if (queenOnly_) break;
    }
}

// One body serves both generators, so their piece rules cannot drift apart. With kCapturesOnly,
// quiet moves and castling drop out while captures, en passant and promotions stay. King safety is
// not looked at here.
template <bool kCapturesOnly>
void Position::Generate(MoveList& list) const {
    const AttackTables& t = Tables();
    const int us = side_;
    const int them = us ^ 1;
    const auto add = [&list](int from, int to, std::uint8_t flag = Move::kNormal) {
        list.Add(Move{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), 0, flag});
    };
    for (int from = 0; from < 64; ++from) {
        const Cell c = board_[static_cast<std::size_t>(from)];
        if (!c || SideOf(c) != us) continue;
        const int kind = KindOf(c);
        if (kind == kPawn) {
            const int fwd = PawnForward(us);
            const int one = from + fwd;
            const int lastRank = us == 0 ? 7 : 0;
            if (!board_[static_cast<std::size_t>(one)]) {
                // Promotions count as captures for quiescence: they change the material.
                if (!kCapturesOnly || RankOf(one) == lastRank) AddPawnMoves(list, from, one, Move::kNormal);
                // The double step sits under the free single step, so a pawn cannot jump over a
                // piece: side 0 on 12 needs both 20 and 28 empty.
                const int startRank = us == 0 ? 1 : 6;
                if (!kCapturesOnly && RankOf(from) == startRank &&
                    !board_[static_cast<std::size_t>(one + fwd)])
                    add(from, one + fwd, Move::kDoubleStep);
            }
            for (int i = 0; i < t.pawnAttackCount[us][from]; ++i) {
                const int to = t.pawnAttack[us][from][i];
                const Cell target = board_[static_cast<std::size_t>(to)];
                // After a double step the en passant square is empty, so it needs its own test
                // beside the normal capture. When ep_ is kNoSquare, no table square can match it.
                if (target && SideOf(target) == them)
                    AddPawnMoves(list, from, to, Move::kNormal);
                else if (to == ep_)
                    add(from, to, Move::kEnPassant);
            }
            continue;
        }
        if (kind == kKnight || kind == kKing) {
            const auto& targets = kind == kKnight ? t.knight[from] : t.king[from];
            const int n = kind == kKnight ? t.knightCount[from] : t.kingCount[from];
            for (int i = 0; i < n; ++i) {
                const int to = targets[i];
                const Cell target = board_[static_cast<std::size_t>(to)];
                if (target ? SideOf(target) == them : !kCapturesOnly) add(from, to);
            }
            // Castling needs the king on its home square and the right still held; attacked
            // squares are left to Make. The king moves two files towards the rook: from 4, wing 0
            // gives 6 and wing 1 gives 2.
            if (kind == kKing && !kCapturesOnly) {
                const int back = us == 0 ? 0 : 56;
                const int home = back + kingHomeFile_[static_cast<std::size_t>(us)];
                for (int wing = 0; wing < 2 && from == home; ++wing) {
                    if (!(castling_ & CastleBit(us, wing))) continue;
                    const int rookSq = back + (wing == 0 ? 7 : 0);
                    const int step = wing == 0 ? 1 : -1;
                    bool empty = true;
                    // Every square between king and rook must be empty, not just those the king
                    // crosses: with the king on 4 and the rook on 0, that means 3, 2 and 1.
                    for (int sq = from + step; sq != rookSq && empty; sq += step)
                        empty = !board_[static_cast<std::size_t>(sq)];
                    if (empty) add(from, from + 2 * step, Move::kCastle);
                }
            }
            continue;
        }
        // Only sliders get this far: bishops use directions 4 to 7, rooks 0 to 3 and queens all
        // eight.
        const int firstDir = kind == kBishop ? 4 : 0;
        const int lastDir = kind == kRook ? 4 : 8;
        for (int d = firstDir; d < lastDir; ++d) {
            for (int i = 0; i < t.rayCount[from][d]; ++i) {
                const int to = t.ray[from][d][i];
                const Cell target = board_[static_cast<std::size_t>(to)];
                // An empty square extends the ray even when only captures are wanted, since the
                // capture may lie further on.
                if (!target) {
                    if (!kCapturesOnly) add(from, to);
                    continue;
                }
                if (SideOf(target) == them) add(from, to);
                break;
            }
        }
    }
}

void Position::GenerateMoves(MoveList& list) const {
    Generate<false>(list);
}

void Position::GenerateCaptures(MoveList& list) const {
    Generate<true>(list);
}

// Each candidate is played on the position itself and taken back, which is why this is not const.
// A failed Make has already restored the position, so UndoMove must not follow it.
void Position::GenerateLegal(MoveList& list) {
    MoveList all;
    GenerateMoves(all);
    list.Clear();
    for (Move m : all) {
        Undo u;
        if (!Make(m, u)) continue;
        UndoMove(m, u);
        list.Add(m);
    }
}

// Covers only the square the king leaves and the one it crosses, for instance 4 and 5. The landing
// square is covered by the king test at the end of Make, with the rook already moved.
bool Position::CastlingPathSafe(Move m) const {
    const int them = side_ ^ 1;
    const int step = m.to > m.from ? 1 : -1;
    return !Attacked(m.from, them) && !Attacked(m.from + step, them);
}

// Order matters: the record is filled before anything changes, a victim leaves before the mover
// lands, and the king is tested last, once the whole move is on the board. The move must come from
// the generator or pass IsPseudoLegal, since nothing here checks how the piece moves.
bool Position::Make(Move m, Undo& u) {
    if (m.flag == Move::kCastle && rules_ == Rules::Standard && !CastlingPathSafe(m)) return false;
    const ZobristKeys& z = Zobrist();
    u.key = key_;
    u.captured = 0;
    u.epSquare = ep_;
    u.castling = castling_;
    u.halfmoves = halfmoves_;
    // The key from before the move is kept for IsRepetition. Past kMaxHistory nothing is stored
    // but the count still rises, so the undo calls stay balanced.
    if (historyCount_ < kMaxHistory) history_[static_cast<std::size_t>(historyCount_)] = key_;
    ++historyCount_;

    const int us = side_;
    const Cell mover = board_[m.from];
    const int kind = KindOf(mover);
    // The old term must leave the key while ep_ still names its file. The en passant chance lasts
    // a single ply.
    if (ep_ != kNoSquare) key_ ^= z.ep[FileOf(ep_)];
    ep_ = kNoSquare;
    ++halfmoves_;
    if (kind == kPawn) halfmoves_ = 0;

    // The victim is not on the target square: when side 0 captures onto 44, the pawn taken stands
    // on 36.
    if (m.flag == Move::kEnPassant) {
        const int victim = m.to - PawnForward(us);
        u.captured = board_[static_cast<std::size_t>(victim)];
        RemovePiece(victim);
    } else if (board_[m.to]) {
        u.captured = board_[m.to];
        RemovePiece(m.to);
        halfmoves_ = 0;
    }
    MovePiece(m.from, m.to);
    // The pawn has already arrived on the last rank and is swapped there for the new piece, so
    // that counts and key both follow.
    if (m.promotion) {
        RemovePiece(m.to);
        AddPiece(m.to, MakeCell(m.promotion, us));
    }
    // The king has moved above; now the rook goes to the square it crossed. King 4 to 6 brings the
    // rook from 7 to 5, king 4 to 2 brings it from 0 to 3.
    if (m.flag == Move::kCastle) {
        const int back = us == 0 ? 0 : 56;
        const bool right = m.to > m.from;
        MovePiece(back + (right ? 7 : 0), m.to + (right ? -1 : 1));
    }
    // The square stored is the one skipped: a step from 12 to 28 sets ep_ to 20.
    if (m.flag == Move::kDoubleStep) {
        ep_ = static_cast<std::int8_t>(m.from + PawnForward(us));
        key_ ^= z.ep[FileOf(ep_)];
    }
    // Both ends count, since a rook can leave home or be captured there. With kings on home file
    // 4, a rook going from 0 to capture on 56 turns rights 0b1111 into 0b0101.
    const std::uint8_t rights = castling_ & castleKeep_[m.from] & castleKeep_[m.to];
    if (rights != castling_) {
        key_ ^= z.castling[castling_] ^ z.castling[rights];
        castling_ = rights;
    }
    side_ ^= 1;
    key_ ^= z.side;
    // The turn has already passed, so side_ is the attacker here. UndoMove relies on that too, as
    // it starts by flipping the turn back.
    if (Attacked(king_[static_cast<std::size_t>(us)], side_)) {
        UndoMove(m, u);
        return false;
    }
    return true;
}

// Works backwards through Make: rook, promotion, mover, and then the captured piece, whose square
// must be free first. The helpers change the key on the way, so the saved key is copied back after
// them.
void Position::UndoMove(Move m, const Undo& u) {
    side_ ^= 1;
    const int us = side_;
    if (m.flag == Move::kCastle) {
        const int back = us == 0 ? 0 : 56;
        const bool right = m.to > m.from;
        MovePiece(m.to + (right ? -1 : 1), back + (right ? 7 : 0));
    }
    if (m.promotion) {
        RemovePiece(m.to);
        AddPiece(m.to, MakeCell(kPawn, us));
    }
    MovePiece(m.to, m.from);
    if (u.captured) AddPiece(m.flag == Move::kEnPassant ? m.to - PawnForward(us) : m.to, u.captured);
    ep_ = u.epSquare;
    castling_ = u.castling;
    halfmoves_ = u.halfmoves;
    key_ = u.key;
    --historyCount_;
}

// Castling rights and `captured` are not recorded because passing leaves them alone, so such a
// record fits UndoNull only.
void Position::MakeNull(Undo& u) {
    const ZobristKeys& z = Zobrist();
    u.key = key_;
    u.epSquare = ep_;
    u.halfmoves = halfmoves_;
    if (historyCount_ < kMaxHistory) history_[static_cast<std::size_t>(historyCount_)] = key_;
    ++historyCount_;
    if (ep_ != kNoSquare) key_ ^= z.ep[FileOf(ep_)];
    ep_ = kNoSquare;
    // A null move is irreversible for the repetition test: nothing before it repeats after it.
    halfmoves_ = 0;
    side_ ^= 1;
    key_ ^= z.side;
}

void Position::UndoNull(const Undo& u) {
    side_ ^= 1;
    ep_ = u.epSquare;
    halfmoves_ = u.halfmoves;
    key_ = u.key;
    --historyCount_;
}

// An empty source square or a piece of the other side is refused before the costly generation. A
// true result still leaves king safety to Make.
bool Position::IsPseudoLegal(Move m) const {
    if (m.IsNone()) return false;
    const Cell c = board_[m.from];
    if (!c || SideOf(c) != side_) return false;
    MoveList list;
    // Asked once per node for the hash move: generating every move and looking it up is the plain
    // way to be sure, and costs less than a move searched from a stale entry.
    GenerateMoves(list);
    for (Move x : list)
        if (x == m) return true;
    return false;
}

// Entry historyCount_ - back holds the key from `back` plies ago. The loop starts at 4 because
// each side needs two moves to go out and come back.
bool Position::IsRepetition(bool twice) const {
    int seen = 0;
    // The history bound is needed as well, since a FEN can give a clock of 30 with no recorded
    // moves behind it.
    const int limit = std::min<int>(halfmoves_, historyCount_);
    // Only positions with the same side to move, since the last irreversible move, can repeat.
    for (int back = 4; back <= limit; back += 2) {
        const int i = historyCount_ - back;
        // Keys past the capacity were not stored; older entries with a smaller index can still
        // match, so the loop goes on.
        if (i >= kMaxHistory) continue;
        if (history_[static_cast<std::size_t>(i)] == key_ && ++seen >= (twice ? 2 : 1)) return true;
    }
    return false;
}

// A pawn, rook or queen on either side rules the draw out. A single knight or bishop is too
// little, while two knights are not treated as a draw.
bool Position::InsufficientMaterial() const {
    for (int side = 0; side < 2; ++side)
        if (Count(side, kPawn) || Count(side, kRook) || Count(side, kQueen)) return false;
    const int minors0 = Count(0, kKnight) + Count(0, kBishop);
    const int minors1 = Count(1, kKnight) + Count(1, kBishop);
    if (minors0 + minors1 <= 1) return true;
    // Bishops alone, all on squares of one colour, can never mate.
    if (Count(0, kKnight) + Count(1, kKnight) == 0) {
        // Bit 0 marks a bishop where file plus rank is even, bit 1 where it is odd. Bishops on 2
        // and 61 give sums 2 and 12, so only bit 0 is set and the result is a draw.
        int colours = 0;
        for (int sq = 0; sq < 64; ++sq)
            if (KindOf(board_[static_cast<std::size_t>(sq)]) == kBishop)
                colours |= 1 << ((FileOf(sq) + RankOf(sq)) & 1);
        return colours != 3;
    }
    return false;
}

// Two rooks, a queen and a knight give 4 + 4 + 1 = 9. Zero means king and pawns alone, the case in
// which Negamax does not try a null move.
int Position::NonPawnMaterial(int side) const {
    return Count(side, kKnight) + Count(side, kBishop) + 2 * Count(side, kRook) + 4 * Count(side, kQueen);
}

// Recounts everything from the board and compares it with the values kept move by move, so a
// mistake in Make or an undo shows up here. Only the first mismatch is reported.
std::string Position::ConsistencyProblem() const {
    std::array<std::array<std::uint8_t, 8>, 2> counts{};
    for (int sq = 0; sq < 64; ++sq) {
        const Cell c = board_[static_cast<std::size_t>(sq)];
        if (!c) continue;
        ++counts[static_cast<std::size_t>(SideOf(c))][KindOf(c)];
        if (KindOf(c) == kKing && king_[static_cast<std::size_t>(SideOf(c))] != sq)
            return "the king of side " + std::to_string(SideOf(c)) + " is not where it is recorded";
    }
    if (counts != counts_) return "the piece counts disagree with the board";
    if (key_ != ComputeKey()) return "the key disagrees with the board";
    return "";
}

namespace {

// Case is ignored because FromFen reads the side from it. The cast matters: std::tolower is
// undefined for negative char values.
int KindFromLetter(char c) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'p':
            return kPawn;
        case 'n':
            return kKnight;
        case 'b':
            return kBishop;
        case 'r':
            return kRook;
        case 'q':
            return kQueen;
        case 'k':
            return kKing;
    }
    return kNone;
}

// Repeated blanks give no empty words, and blank text gives an empty list.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

// The first bad field ends the parse. Fields after the side to move may be absent and then mean no
// rights, no en passant square and a clock of 0; anything after the clock is ignored.
std::optional<Position> Position::FromFen(std::string_view fen, std::string& error) {
    const std::vector<std::string> f = Words(fen);
    if (f.size() < 2) {
        error = "a FEN needs at least the placement and the side to move";
        return std::nullopt;
    }
    Position p;
    int rank = 7, file = 0;
    for (char c : f[0]) {
        if (c == '/') {
            if (file != 8 || rank == 0) {
                error = "rank " + std::to_string(rank + 1) + " of the placement does not have 8 squares";
                return std::nullopt;
            }
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else if (const int kind = KindFromLetter(c); kind != kNone && file < 8) {
            p.Put(rank * 8 + file, MakeCell(kind, std::isupper(static_cast<unsigned char>(c)) ? 0 : 1));
            ++file;
        } else {
            error = std::string("unexpected '") + c + "' in the placement";
            return std::nullopt;
        }
        // A piece letter is held back by the file test above, so only a digit can overshoot, as 72
        // does with 7 + 2 = 9.
        if (file > 8) {
            error = "rank " + std::to_string(rank + 1) + " of the placement has more than 8 squares";
            return std::nullopt;
        }
    }
    // No slash follows the last rank, so its length is checked here, together with missing ranks.
    if (rank != 0 || file != 8) {
        error = "the placement does not have 8 ranks of 8 squares";
        return std::nullopt;
    }
    if (f[1] != "w" && f[1] != "b") {
        error = "the side to move must be w or b, not " + f[1];
        return std::nullopt;
    }
    p.side_ = f[1] == "w" ? 0 : 1;
    // This must precede the check test below, which uses the king squares: without a king the
    // square would be -1, and with two only the last one placed is recorded.
    if (p.Count(0, kKing) != 1 || p.Count(1, kKing) != 1) {
        error = "each side needs exactly one king";
        return std::nullopt;
    }
    int rights = 0;
    if (f.size() > 2 && f[2] != "-") {
        for (char c : f[2]) {
            // The letter's place in the string is its bit number and matches CastleBit, so Kq
            // gives 1 | 8 = 9. A repeated letter changes nothing.
            const std::size_t at = std::string_view("KQkq").find(c);
            if (at == std::string_view::npos) {
                error = std::string("unexpected '") + c + "' in the castling rights";
                return std::nullopt;
            }
            rights |= 1 << at;
        }
    }
    p.castling_ = static_cast<std::uint8_t>(rights);
    if (f.size() > 3 && f[3] != "-") {
        const std::string& e = f[3];
        if (e.size() != 2 || e[0] < 'a' || e[0] > 'h' || (e[1] != '3' && e[1] != '6')) {
            error = "the en passant square must be on rank 3 or 6, not " + e;
            return std::nullopt;
        }
        // For e3 this is 2 * 8 + 4 = 20, for e6 it is 5 * 8 + 4 = 44.
        p.ep_ = static_cast<std::int8_t>((e[1] - '1') * 8 + (e[0] - 'a'));
    }
    if (f.size() > 4) {
        try {
            p.halfmoves_ = static_cast<std::uint16_t>(std::stoi(f[4]));
        } catch (...) {
            error = "the halfmove clock must be a whole number, not " + f[4];
            return std::nullopt;
        }
    }
    // Rights that the board does not support are dropped here without an error.
    p.Finish();
    if (p.Attacked(p.KingSquare(p.side_ ^ 1), p.side_)) {
        error = "the side not to move is in check";
        return std::nullopt;
    }
    return p;
}

// The full move number is not tracked, so the last field is written as 1.
std::string Position::Fen() const {
    // The leading blank fills index 0, so a piece kind indexes its letter directly.
    static constexpr char kLetters[] = " pnbrqk";
    std::string s;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const Cell c = board_[static_cast<std::size_t>(rank * 8 + file)];
            if (!c) {
                ++empty;
                continue;
            }
            // A run of empty squares is written when a piece or the rank's end stops it: a lone
            // white pawn on file 4 gives 4P3.
            if (empty) s += static_cast<char>('0' + empty);
            empty = 0;
            const char letter = kLetters[KindOf(c)];
            s += SideOf(c) == 0 ? static_cast<char>(std::toupper(letter)) : letter;
        }
        if (empty) s += static_cast<char>('0' + empty);
        if (rank) s += '/';
    }
    s += side_ == 0 ? " w " : " b ";
    std::string rights;
    for (int i = 0; i < 4; ++i)
        if (castling_ & (1 << i)) rights += "KQkq"[i];
    s += rights.empty() ? "-" : rights;
    s += " ";
    if (ep_ == kNoSquare) {
        s += "-";
    } else {
        s += static_cast<char>('a' + FileOf(ep_));
        s += static_cast<char>('1' + RankOf(ep_));
    }
    s += ' ';
    s += std::to_string(halfmoves_);
    s += " 1";
    return s;
}

}  // namespace chess::expert
