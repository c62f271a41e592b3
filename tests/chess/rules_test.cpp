// The playable board's rules on positions read from FEN: the orders of the reachable-square lists,
// the house castling rule, the position reader's refusals, perft counts, and the fast check and
// no-legal-move tests against their literal form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/chess_fixture.h"
#include "engine/random_source.h"
#include "games/chess/fen.h"
#include "games/chess/movimiento_aleatorio.h"
#include "games/chess/perft.h"
#include "games/chess/tablero_ajedrez.h"

namespace {

using chess::Ficha;
using chess::Pos;
using chess::TableroAjedrez;
using chess_test::FromFen;
using chess_test::Sorted;

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// Gives the piece's id, not its kind. LPosPosibles, Mover and P take this id, so the tests use it
// to go from a square to the piece standing there.
int At(const TableroAjedrez& t, Pos p) {
    return t.PiezaEn(p.x, p.y);
}

TEST(ChessLists, ComeInTheirFixedOrders) {
    struct Case {
        const char* name;
        const char* fen;
        Pos piece;
        std::vector<Pos> list;  // unfiltered, in list order
    };
    // Row 7 is white's home rank, so {0, 7} is a1 and "up" means a falling y. The comparison is
    // made without sorting, so a change in the order of the rays fails here even when the set of
    // squares stays the same.
    const Case cases[] = {
        // Player 1's rook: forward (up) first, then backward, right, left.
        {"white rook in a corner",
         "4k3/8/8/8/8/8/1p6/R3K3 w - -",
         {0, 7},
         {{0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 7}, {2, 7}, {3, 7}}},
        // Player 2's forward is down the screen.
        {"black rook",
         "r3k3/8/8/8/8/8/8/4K3 b - -",
         {0, 0},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 0}, {2, 0}, {3, 0}}},
        // Diagonals (+1,-1), (+1,+1), (-1,+1), (-1,-1), then the rook's rays.
        {"queen",
         "4k3/8/8/8/8/8/1P6/QK6 w - -",
         {0, 7},
         {{0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}},
        {"queen in the open", "7k/8/8/8/8/1p6/PP6/Q1K5 w - -", {0, 7}, {{1, 7}}},
        {"knight in a corner", "4k3/8/8/8/8/8/8/N3K3 w - -", {0, 7}, {{1, 5}, {2, 6}}},
        {"knight centre order",
         "4k3/8/8/8/3N4/8/8/4K3 w - -",
         {3, 4},
         {{4, 6}, {2, 6}, {4, 2}, {2, 2}, {5, 5}, {5, 3}, {1, 5}, {1, 3}}},
        {"bishop", "4k3/8/8/8/8/8/1p6/2B1K3 w - -", {2, 7}, {{3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {1, 6}}},
        {"king steps", "4k3/8/8/8/8/8/8/4K3 w - -", {4, 7}, {{4, 6}, {5, 6}, {5, 7}, {3, 7}, {3, 6}}},
    };
    for (const Case& c : cases) {
        TableroAjedrez t = FromFen(c.fen);
        // With false the list is unfiltered: moves that would leave the own king attacked are
        // still in it.
        EXPECT_EQ(t.LPosPosibles(At(t, c.piece), false), c.list) << c.name;
    }
    // A queen's list is the list of a bishop on its square followed by that of a rook there.
    TableroAjedrez t = FromFen("4k3/8/8/8/3Q4/8/8/4K3 w - -");
    const int q = At(t, {3, 4});
    TableroAjedrez bishop = FromFen("4k3/8/8/8/3B4/8/8/4K3 w - -");
    TableroAjedrez rookBoard = FromFen("4k3/8/8/8/3R4/8/8/4K3 w - -");
    // The bishop's part must come first: the rook's list is appended to it and the result compared
    // in order. The three boards differ only in the piece on d4, so each ray has the same length
    // on all of them.
    std::vector<Pos> both = bishop.LPosPosibles(At(bishop, {3, 4}), false);
    const std::vector<Pos> rook = rookBoard.LPosPosibles(At(rookBoard, {3, 4}), false);
    both.insert(both.end(), rook.begin(), rook.end());
    EXPECT_EQ(t.LPosPosibles(q, false), both);
    // The first diagonal is (+1,-1), so from {3, 4} the list opens with {4, 3}.
    EXPECT_EQ(t.LPosPosibles(q, false).front(), (Pos{4, 3}));
}

TEST(ChessLists, PawnStepsAndCaptures) {
    struct Case {
        const char* name;
        const char* fen;
        Pos pawn;
        std::vector<Pos> list;  // sorted
    };
    // The expected lists run by row and then by column, as in {4, 4}, {3, 5}, {4, 5}; a new case
    // must be written in that order. FEN has no mark for a moved pawn, so the same white pawn gets
    // two steps on row 6 and one on row 5.
    const Case cases[] = {
        {"unmoved: one or two", "4k3/8/8/8/8/8/4P3/4K3 w - -", {4, 6}, {{4, 4}, {4, 5}}},
        {"first square blocked: no step at all", "4k3/8/8/8/8/4n3/4P3/4K3 w - -", {4, 6}, {}},
        {"second square blocked: one step", "4k3/8/8/8/4n3/8/4P3/4K3 w - -", {4, 6}, {{4, 5}}},
        {"moved: one step", "4k3/8/8/8/8/4P3/8/4K3 w - -", {4, 5}, {{4, 4}}},
        {"diagonals only onto a rival", "4k3/8/8/8/8/3p1N2/4P3/4K3 w - -", {4, 6}, {{4, 4}, {3, 5}, {4, 5}}},
        {"en passant square", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", {4, 3}, {{3, 2}, {4, 2}}},
        {"no diagonal onto an empty square", "4k3/8/8/3pP3/8/8/8/4K3 w - -", {4, 3}, {{4, 2}}},
        {"black moves down", "4k3/3p4/8/8/8/8/8/4K3 b - -", {3, 1}, {{3, 2}, {3, 3}}},
    };
    for (const Case& c : cases) {
        TableroAjedrez t = FromFen(c.fen);
        EXPECT_EQ(Sorted(t.LPosPosibles(At(t, c.pawn), true)), c.list) << c.name;
    }
}

TEST(ChessLists, HouseCastlingTestsOnlyTheKingsDestination) {
    struct Case {
        const char* name;
        const char* fen;
        bool right;  // (6,7) listed
        bool left;   // (2,7) listed
    };
    // The rook on e8 gives check and the one on f8 covers f1, which the king crosses, yet castling
    // stays listed in both cases, unlike in standard chess. Only the g8 rook, which covers g1
    // where the king would land, removes the right side. Knights on b1 and g1 refuse both sides:
    // c1 and d1 are empty there, so the left side needs b1 free as well.
    const Case cases[] = {
        {"both sides free", "4k3/8/8/8/8/8/8/R3K2R w KQ -", true, true},
        {"out of check", "1k2r3/8/8/8/8/8/8/R3K2R w KQ -", true, true},
        {"across an attacked square", "1k3r2/8/8/8/8/8/8/R3K2R w KQ -", true, true},
        {"onto an attacked square", "1k4r1/8/8/8/8/8/8/R3K2R w KQ -", false, true},
        {"a piece between", "4k3/8/8/8/8/8/8/RN2K1NR w KQ -", false, false},
        {"only b1 between king and rook", "4k3/8/8/8/8/8/8/R1B1K2R w KQ -", true, false},
        {"rook marked as moved", "4k3/8/8/8/8/8/8/R3K2R w Q -", false, true},
        {"king marked as moved", "4k3/8/8/8/8/8/8/R3K2R w - -", false, false},
    };
    for (const Case& c : cases) {
        TableroAjedrez t = FromFen(c.fen);
        const std::vector<Pos> l = t.LPosPosibles(At(t, {4, 7}), true);
        // Column 6 is two away from the king's column 4, out of reach of a plain king step, so
        // finding it in the list means castling is offered.
        EXPECT_EQ(std::find(l.begin(), l.end(), Pos{6, 7}) != l.end(), c.right) << c.name;
        EXPECT_EQ(std::find(l.begin(), l.end(), Pos{2, 7}) != l.end(), c.left) << c.name;
    }
}

TEST(ChessLists, CastlingWithTheKingOnColumnThree) {
    // Black at the bottom: king on column 3, rooks in the corners of row 7.
    TableroAjedrez t;
    // The pieces are placed by hand because this layout has black as player 1 at the bottom, while
    // the positions read from FEN give that place to white.
    const int rookL = t.CrearFicha(Ficha::torre, 0, 7, chess::Color::negro, chess::kJugador1);
    const int king = t.CrearFicha(Ficha::rey, 3, 7, chess::Color::negro, chess::kJugador1);
    const int rookR = t.CrearFicha(Ficha::torre, 7, 7, chess::Color::negro, chess::kJugador1);
    t.CrearFicha(Ficha::rey, 3, 0, chess::Color::blanco, chess::kJugador2);
    // The king still moves two columns to either side: 3 + 2 = 5 and 3 - 2 = 1.
    const std::vector<Pos> l = t.LPosPosibles(king, true);
    EXPECT_NE(std::find(l.begin(), l.end(), Pos{5, 7}), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), Pos{1, 7}), l.end());

    // Each castling is played on its own copy, so t keeps the king and rooks unmoved for the next
    // one. Ids stay valid in a copy, which is why king and rookR can be used on it.
    TableroAjedrez right = t;
    right.Mover(king, {5, 7});
    // Moving the king alone brings the rook along, onto the square the king crossed: from column 7
    // to 4 here, and from 0 to 2 on the left side.
    EXPECT_EQ(right.P(rookR).Posicion(), (Pos{4, 7}));
    TableroAjedrez left = t;
    left.Mover(king, {1, 7});
    EXPECT_EQ(left.P(rookL).Posicion(), (Pos{2, 7}));
    EXPECT_FALSE(left.P(rookL).sinMover);

    // Right needs columns 4 to 6 empty.
    TableroAjedrez blocked = t;
    // The bishop stands on the square the rook would land on, not on the king's destination.
    blocked.CrearFicha(Ficha::alfil, 4, 7, chess::Color::negro, chess::kJugador1);
    const std::vector<Pos> lb = blocked.LPosPosibles(king, true);
    EXPECT_EQ(std::find(lb.begin(), lb.end(), Pos{5, 7}), lb.end());
}

TEST(ChessLists, KingsNeverStandSideBySide) {
    TableroAjedrez t = FromFen("8/8/8/3k4/8/3K4/8/8 w - -");
    // White's king on {3, 5} has eight neighbours. The three on row 4, columns 2 to 4, touch the
    // black king on {3, 3}, so the filter drops them and five remain.
    EXPECT_EQ(Sorted(t.LPosPosibles(At(t, {3, 5}), true)),
              (std::vector<Pos>{{2, 5}, {4, 5}, {2, 6}, {3, 6}, {4, 6}}));
}

TEST(ChessLists, EnPassantSquareIsAnOrdinarySquareForEveryOtherRule) {
    // Any piece may step onto the en passant square.
    TableroAjedrez u = FromFen("k7/8/8/2Kp4/8/8/8/r7 w - d6");
    // The king on c5 steps to d6 as to any empty square.
    const std::vector<Pos> l = u.LPosPosibles(At(u, {2, 3}), true);
    EXPECT_NE(std::find(l.begin(), l.end(), Pos{3, 2}), l.end());
    // A line of attack through it counts: the a6 rook covers d6 and e6 beyond it.
    TableroAjedrez v = FromFen("k7/8/r7/3pK3/8/8/8/8 w - d6");
    const std::vector<Pos> lv = v.LPosPosibles(At(v, {4, 3}), true);
    // The king on e5 may not go to e6, which the rook reaches only by passing over d6: the en
    // passant mark does not block the ray.
    EXPECT_EQ(std::find(lv.begin(), lv.end(), Pos{4, 2}), lv.end());
    EXPECT_EQ(std::find(lv.begin(), lv.end(), Pos{3, 2}), lv.end());
}

TEST(ChessPosition, RefusesPositionsTheMatchCannotReach) {
    // Each string breaks one rule of the reader. Among them are ranks of seven or nine columns, a
    // ninth rank, two white kings, a pawn on the last rank, a castling right without its rook or
    // given twice, an en passant square with no pawn behind it or on the wrong side for the mover,
    // a player in check who is not to move, a clock that is not a number and a seventh field.
    const char* bad[] = {
        "",
        "8/8/8/8/8/8/8/8 w - -",
        "4k3/8/8/8/8/8/8/4K3",
        "4k3/8/8/8/8/8/8/4K3 x - -",
        "4k3/8/8/8/8/8/8/4K2 w - -",
        "4k3/8/8/8/8/8/8/4K4 w - -",
        "4k3/8/8/8/8/8/8/8/4K3 w - -",
        "4k3/8/8/8/8/8/8/4KK2 w - -",
        "4k3/8/8/8/8/8/8/4X3 w - -",
        "P3k3/8/8/8/8/8/8/4K3 w - -",
        "4k3/8/8/8/8/8/8/4K3 w K -",
        "4k3/8/8/8/8/8/8/4K2R w KK -",
        "4k3/8/8/8/8/8/8/4K3 w - e6",
        "4k3/8/8/4p3/8/8/8/4K3 w - e3",
        "4k3/4R3/8/8/8/8/8/4K3 w - -",
        "4k3/8/8/8/8/8/8/4K3 w - - x 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1 extra",
    };
    for (const char* fen : bad) {
        // Declared anew for each string, so a message left by an earlier refusal cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(chess::ParseFen(fen, error).has_value()) << fen;
        EXPECT_FALSE(error.empty()) << fen;
    }
    std::string error;
    // A good position must pass too, or a reader that refuses everything would satisfy the loop
    // above. The assertion stops the test before an empty result is dereferenced.
    const auto start = chess::ParseFen(kStartFen, error);
    ASSERT_TRUE(start) << error;
    EXPECT_EQ(chess::FormatTablero(*start),
              "rnbqkbnr\npppppppp\n........\n........\n........\n........\nPPPPPPPP\nRNBQKBNR\n");
    EXPECT_EQ(start->turnoAct, chess::kJugador1);
}

// The last count is the a7 pawn's step to a8 and its capture on b8, plus three squares for the
// king on h1. Counting each promotion piece apart, as standard perft does, would give 8 + 3
// instead.
TEST(ChessPerft, CountsTheKnownTreesAndTheHouseRules) {
    const TableroAjedrez start = FromFen(kStartFen);
    // Sixteen pawn moves and four knight moves. The standard counts hold for this tree and the
    // endgame's because neither reaches a castling or a promotion at depth 3, where the house
    // rules would change them.
    EXPECT_EQ(chess::Perft(start, 1), 20u);
    EXPECT_EQ(chess::Perft(start, 3), 8902u);
    const TableroAjedrez endgame = FromFen("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -");
    EXPECT_EQ(chess::Perft(endgame, 3), 2812u);
    // Castling out of check: the king in check by the e8 rook has d1, d2, f1, f2 and castling; the
    // rook has nothing that answers the check.
    EXPECT_EQ(chess::Perft(FromFen("1k2r3/8/8/8/8/8/8/4K2R w K -"), 1), 5u);
    // A promotion is one move per square.
    EXPECT_EQ(chess::Perft(FromFen("1n5k/P7/8/8/8/8/8/7K w - -"), 1), 2u + 3u);
}

// The literal forms of the fast tests: a king is attacked when some opponent's unfiltered list
// holds its square; a player can move when some piece's filtered list is not empty.
bool JaqueLiteral(TableroAjedrez& t, int jugador) {
    const Pos rey = t.P(t.Rey(jugador)).Posicion();
    // The attackers are the other player's pieces, so the number is swapped between 1 and 2.
    for (const int id : t.Lista(jugador == 1 ? 2 : 1)) {
        // Unfiltered, because a pinned piece still gives check although it may not move. Pawns fit
        // this test too: their diagonals are listed when a rival stands there, and here that rival
        // is the king.
        const std::vector<Pos> l = t.LPosPosibles(id, false);
        if (std::find(l.begin(), l.end(), rey) != l.end()) return true;
    }
    return false;
}
bool PuedeMoverLiteral(TableroAjedrez& t, int jugador) {
    // One piece with one legal move settles it. False covers mate and stalemate alike, since check
    // is not looked at.
    for (const int id : t.Lista(jugador)) {
        if (!t.LPosPosibles(id, true).empty()) return true;
    }
    return false;
}

TEST(ChessRules, FastTestsAgreeWithTheirLiteralFormOverRandomMatches) {
    // The fixed seed replays the same matches on every run, so a disagreement can be reproduced.
    engine::SeededRandom random(7);
    int positions = 0;
    int checks = 0;
    int stuck = 0;
    for (int match = 0; match < 40; ++match) {
        TableroAjedrez t = FromFen(kStartFen);
        // The cap ends matches that would otherwise wander on, and limits the test to 40 * 200 =
        // 8000 positions.
        for (int ply = 0; ply < 200; ++ply) {
            for (const int j : {1, 2}) {
                // Both players are tested in each position, not just the one to move, so the fast
                // forms are also compared for the side that has just moved.
                ASSERT_EQ(t.ComprobarJaqueRey(j), JaqueLiteral(t, j));
                ASSERT_EQ(t.HayMovimientoLegal(j), PuedeMoverLiteral(t, j));
            }
            ASSERT_EQ(t.ConsistencyProblem(), "");
            ++positions;
            // The bool adds 0 or 1, and only checks against the player to move are counted.
            checks += t.ComprobarJaqueRey(t.turnoAct);
            // No move back means the player to move is mated or stalemated; that ends this match
            // and counts it as stuck.
            const auto mov = chess::ElegirMovimientoAleatorio(t, t.turnoAct, random);
            if (!mov) {
                ++stuck;
                break;
            }
            // Mover only reports the promotion. The pawn has to be replaced before the turn
            // passes, or the next position would be compared with a pawn on the last row.
            if (t.Mover(mov->ficha, mov->destino).promocion) t.Promocionar(mov->ficha, Ficha::reina);
            // The loop passes the turn itself, and the next round counts checks and picks a move
            // for this player.
            t.turnoAct = t.turnoAct == 1 ? 2 : 1;
        }
    }
    // These floors keep the test from passing emptily: without checks and stuck players among the
    // positions, the two fast tests would have agreed only on the easy answers.
    EXPECT_GT(positions, 1000);
    EXPECT_GT(checks, 10);
    EXPECT_GT(stuck, 0);
}

}  // namespace
