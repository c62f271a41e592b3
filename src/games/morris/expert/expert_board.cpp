/*
 * Holds a morris position as one mask and one hand count per player plus the side to move, and
 * generates, makes and undoes turns on it. A 64-bit hash follows the state by XOR: Toggle, SetHand
 * and the turn flip each fold in just what changed, so the key is not rebuilt during a search.
 * GenerateMoves walks the mover's pieces or the empty points and hands each candidate to AddTurn,
 * which splits a mill into one turn per removable piece. Make and Undo must be paired, last made
 * first undone, because no history is stored.
 */
#include "games/morris/expert/expert_board.h"

#include <bit>

#include "games/common/expert/split_mix.h"

namespace morris::expert {

namespace {

using games::expert::SplitMix;

// One random word per (player, point), per (player, pieces in hand) and for the turn. The hand
// tables have ten entries, as a count runs from 0 to 9; a count outside that range would index
// past them.
struct Keys {
    std::array<std::array<std::uint64_t, kPuntos>, 2> piece{};
    std::array<std::array<std::uint64_t, kFichasPorJugador + 1>, 2> hand{};
    std::uint64_t turn = 0;
};
constexpr Keys MakeKeys() {
    Keys keys;
    std::uint64_t state = 0x6D6F727269730000ull;
    for (auto& side : keys.piece) {
        for (auto& k : side) k = SplitMix(state);
    }
    for (auto& side : keys.hand) {
        for (auto& k : side) k = SplitMix(state);
    }
    keys.turn = SplitMix(state);
    return keys;
}
constexpr Keys kKeys = MakeKeys();

// Bit c of a mask stands for cell c. Each point lies on exactly two of the 16 mills, so seen[c]
// takes the values 0 and 1 and fills both slots of millsThrough; a mill list that put a point on
// three lines would write past the row.
Tables MakeTables() {
    Tables t;
    for (int c = 0; c < kPuntos; ++c) {
        const Vecinos& v = kVecinosTablero[static_cast<std::size_t>(c)];
        for (int k = 0; k < v.n; ++k) t.neighbours[static_cast<std::size_t>(c)] |= Bit(v.celdas[k]);
    }
    std::array<int, kPuntos> seen{};
    for (int m = 0; m < kMolinos; ++m) {
        Mask mask = 0;
        for (const std::int8_t c : kMolinosTablero[static_cast<std::size_t>(m)]) mask |= Bit(c);
        t.mills[static_cast<std::size_t>(m)] = mask;
        for (const std::int8_t c : kMolinosTablero[static_cast<std::size_t>(m)]) {
            t.millsThrough[static_cast<std::size_t>(c)][static_cast<std::size_t>(seen[c]++)] = mask;
        }
    }
    return t;
}

}  // namespace

// The local static delays the build until the first call. A call from another file's static
// initialiser could come before the geometry tables are filled, and the empty masks would then
// stay for the whole run.
const Tables& BoardTables() {
    static const Tables tables = MakeTables();
    return tables;
}

Position::Position(const EstadoPartida& e) {
    for (int c = 0; c < kPuntos; ++c) {
        if (e.t[static_cast<std::size_t>(c)] != kVacio) Toggle(e.t[static_cast<std::size_t>(c)], c);
    }
    // hand_ already says nine each while key_ holds no hand words yet, so those two go in first.
    // SetHand then XORs them out again and leaves just the words of the real counts.
    key_ ^=
        kKeys.hand[0][static_cast<std::size_t>(hand_[0])] ^ kKeys.hand[1][static_cast<std::size_t>(hand_[1])];
    SetHand(kJugador1, e.Faltan(kJugador1));
    SetHand(kJugador2, e.Faltan(kJugador2));
    toMove_ = e.turno;
    if (toMove_ == kJugador2) key_ ^= kKeys.turn;
}

// XOR is its own inverse: the same call puts a piece on an empty point or lifts it from an
// occupied one. It doesn't check which, so the caller must know the state of the point.
void Position::Toggle(int player, int point) {
    pieces_[static_cast<std::size_t>(player - 1)] ^= Bit(point);
    key_ ^= kKeys.piece[static_cast<std::size_t>(player - 1)][static_cast<std::size_t>(point)];
}

void Position::SetHand(int player, int count) {
    auto& h = hand_[static_cast<std::size_t>(player - 1)];
    key_ ^= kKeys.hand[static_cast<std::size_t>(player - 1)][static_cast<std::size_t>(h)];
    h = count;
    key_ ^= kKeys.hand[static_cast<std::size_t>(player - 1)][static_cast<std::size_t>(h)];
}

int Position::OnBoard(int player) const {
    return std::popcount(Pieces(player));
}

EstadoPartida Position::ToEstado() const {
    EstadoPartida e;
    for (int c = 0; c < kPuntos; ++c) {
        if (Pieces(kJugador1) & Bit(c)) e.t[static_cast<std::size_t>(c)] = kJugador1;
        if (Pieces(kJugador2) & Bit(c)) e.t[static_cast<std::size_t>(c)] = kJugador2;
    }
    e.faltan = {hand_[0], hand_[1]};
    e.turno = toMove_;
    return e;
}

bool Position::MillAt(Mask own, int point) const {
    for (const Mask m : BoardTables().millsThrough[static_cast<std::size_t>(point)]) {
        if ((own & m) == m) return true;
    }
    return false;
}

// m &= m - 1 drops the lowest set bit, so the loop visits each piece once. With rival pieces on 0,
// 1, 2 and 9, the mill 0-1-2 shields its three and only 9 is returned; with just 0, 1 and 2, all
// three are.
Mask Position::Removable(int rival) const {
    const Mask theirs = Pieces(rival);
    Mask outside = 0;
    for (Mask m = theirs; m != 0; m &= m - 1) {
        const int c = std::countr_zero(m);
        if (!MillAt(theirs, c)) outside |= Bit(c);
    }
    return outside != 0 ? outside : theirs;
}

void Position::AddTurn(int from, int to, MoveList& list) const {
    Mask own = Pieces(toMove_);
    // The piece leaves its old point before the mill test. Stepping from 0 to 7 with another piece
    // on 6 would otherwise seem to complete 6-7-0. MillAt answers yes or no, so closing two mills
    // at once still removes one piece.
    if (from >= 0) own &= ~Bit(from);
    own |= Bit(to);
    const Move plain{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to), kNone};
    if (!MillAt(own, to)) {
        list.Add(plain);
        return;
    }
    // A mill: each piece the rival may lose is a turn of its own. With nothing to take the
    // match could not go on, and the match's own count has no such turn either.
    for (Mask r = Removable(Rival(toMove_)); r != 0; r &= r - 1) {
        Move m = plain;
        m.remove = static_cast<std::int8_t>(std::countr_zero(r));
        list.Add(m);
    }
}

void Position::GenerateMoves(MoveList& list) const {
    list.size = 0;
    const int me = toMove_;
    // This test comes before Flies, which is also true for two pieces with an empty hand and would
    // let a beaten player go on moving.
    if (InHand(me) == 0 && OnBoard(me) < 3) return;
    const Mask empty = Empty();
    if (Placing()) {
        for (Mask e = empty; e != 0; e &= e - 1) AddTurn(-1, std::countr_zero(e), list);
        return;
    }
    const bool flies = Flies(me);
    for (Mask p = Pieces(me); p != 0; p &= p - 1) {
        const int from = std::countr_zero(p);
        const Mask targets = flies ? empty : BoardTables().neighbours[static_cast<std::size_t>(from)] & empty;
        for (Mask t = targets; t != 0; t &= t - 1) AddTurn(from, std::countr_zero(t), list);
    }
}

bool Position::Lost() const {
    const int me = toMove_;
    if (InHand(me) == 0 && OnBoard(me) < 3) return true;
    // Nobody is blocked while placing or flying: at most 18 pieces stand on 24 points, so there is
    // an empty one to go to.
    if (Placing() || Flies(me)) return false;
    const Mask empty = Empty();
    for (Mask p = Pieces(me); p != 0; p &= p - 1) {
        if (BoardTables().neighbours[static_cast<std::size_t>(std::countr_zero(p))] & empty) return false;
    }
    return true;
}

void Position::Make(const Move& m) {
    const int me = toMove_;
    if (m.from == kNone) {
        SetHand(me, InHand(me) - 1);
    } else {
        Toggle(me, m.from);
    }
    Toggle(me, m.to);
    if (m.remove != kNone) Toggle(Rival(me), m.remove);
    toMove_ = Rival(me);
    key_ ^= kKeys.turn;
}

// Flips the turn back first, so that `me` is the player who made the move, then reverses each
// change. It needs the very move given to Make, since the taken piece is known only from m.remove.
void Position::Undo(const Move& m) {
    toMove_ = Rival(toMove_);
    key_ ^= kKeys.turn;
    const int me = toMove_;
    if (m.remove != kNone) Toggle(Rival(me), m.remove);
    Toggle(me, m.to);
    if (m.from == kNone) {
        SetHand(me, InHand(me) + 1);
    } else {
        Toggle(me, m.from);
    }
}

std::uint64_t Perft(Position& position, int depth) {
    return games::expert::Perft<MoveList>(position, depth);
}

}  // namespace morris::expert
