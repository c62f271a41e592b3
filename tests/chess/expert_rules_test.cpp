// The expert's own board against the rules: its perft under the house rules equals the playable
// board's on every position of a suite, and under standard rules equals the published figures;
// making and undoing moves restores the position and its key; the draw rules of standard chess.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chess/chess_fixture.h"
#include "games/chess/expert/board_bridge.h"
#include "games/chess/expert/perft.h"
#include "games/chess/expert/position.h"
#include "games/chess/expert/uci_text.h"
#include "games/chess/perft.h"

namespace {

using chess::expert::Position;
using chess::expert::Rules;

Position Standard(const std::string& fen) {
    std::string error;
    auto p = Position::FromFen(fen, error);
    EXPECT_TRUE(p.has_value()) << fen << ": " << error;
    return p ? *p : Position{};
}

// Positions that reach castling on both wings, castling out of, through and into check, en
// passant (also one that would expose the king), promotions with and without capture, stalemate
// and a king with the queen's and king's columns traded.
constexpr const char* kSuite[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -",
    "1k2r3/8/8/8/8/8/8/4K2R w K -",
    "4k3/8/8/8/8/8/5r2/R3K2R w KQ -",
    "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -",
    "8/8/8/KPp4r/8/8/8/6k1 w - c6",
    "1n5k/P7/8/8/8/8/8/7K w - -",
    "7k/5Q2/6K1/8/8/8/8/8 b - -",
};

// Black at the bottom, as the scene places it then: the kings on column 3, with the castling
// rights the reader refuses for such a king. Without `full`, only kings, rooks and pawns, so that
// both wings castle at once.
chess::TableroAjedrez BlackAtTheBottom(bool full) {
    using chess::Ficha;
    chess::TableroAjedrez t;
    const Ficha back[8] = {Ficha::torre, Ficha::caballo, Ficha::alfil,   Ficha::rey,
                           Ficha::reina, Ficha::alfil,   Ficha::caballo, Ficha::torre};
    for (int x = 0; x < 8; ++x) {
        t.CrearFicha(Ficha::peon, x, 6, chess::Color::negro, chess::kJugador1);
        t.CrearFicha(Ficha::peon, x, 1, chess::Color::blanco, chess::kJugador2);
        if (!full && back[x] != Ficha::torre && back[x] != Ficha::rey) continue;
        t.CrearFicha(back[x], x, 7, chess::Color::negro, chess::kJugador1);
        t.CrearFicha(back[x], x, 0, chess::Color::blanco, chess::kJugador2);
    }
    return t;
}

TEST(ExpertPerft, MatchesThePlayableBoardOnEveryPositionOfTheSuite) {
    for (const char* fen : kSuite) {
        chess::TableroAjedrez tablero = chess_test::FromFen(fen);
        Position pos = chess::expert::FromTablero(tablero, true);
        ASSERT_EQ(pos.GetRules(), Rules::House);
        const int depth = std::string(fen).rfind("rnb", 0) == 0 ? 4 : 3;
        for (int d = 1; d <= depth; ++d)
            EXPECT_EQ(chess::expert::Perft(pos, d), chess::Perft(tablero, d)) << fen << " depth " << d;
        EXPECT_EQ(pos.ConsistencyProblem(), "");
    }
    for (bool full : {true, false}) {
        chess::TableroAjedrez mirrored = BlackAtTheBottom(full);
        Position pos = chess::expert::FromTablero(mirrored, true);
        for (int d = 1; d <= 4; ++d)
            EXPECT_EQ(chess::expert::Perft(pos, d), chess::Perft(mirrored, d))
                << "full " << full << " depth " << d;
    }
}

TEST(ExpertPerft, MatchesTheKnownStandardFigures) {
    struct Case {
        const char* fen;
        int depth;
        std::uint64_t nodes;
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
        {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89890},
    };
    for (const Case& c : cases) {
        Position pos = Standard(c.fen);
        EXPECT_EQ(chess::expert::Perft(pos, c.depth), c.nodes) << c.fen;
        EXPECT_EQ(pos.Fen().substr(0, pos.Fen().rfind(' ')),
                  std::string(c.fen).substr(0, std::string(c.fen).rfind(' ')));
    }
}

TEST(ExpertBoard, CastlingOutOfOrThroughCheckIsHouseOnly) {
    // The e8 rook checks the king: the house rules let it castle, standard chess does not.
    const char* outOfCheck = "1k2r3/8/8/8/8/8/8/4K2R w K - 0 1";
    // The f8 rook covers f1, the square the king crosses.
    const char* throughCheck = "1k3r2/8/8/8/8/8/8/4K2R w K - 0 1";
    for (const char* fen : {outOfCheck, throughCheck}) {
        Position standard = Standard(fen);
        EXPECT_FALSE(chess::expert::ParseMove(standard, "e1g1").has_value()) << fen;
        Position house = chess::expert::FromTablero(chess_test::FromFen(fen), true);
        EXPECT_TRUE(chess::expert::ParseMove(house, "e1g1").has_value()) << fen;
    }
}

TEST(ExpertBoard, MakeAndUndoRestoreThePositionAndItsKey) {
    Position pos = Standard("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1");
    const std::string fen = pos.Fen();
    const std::uint64_t key = pos.Key();
    chess::expert::MoveList list;
    pos.GenerateMoves(list);
    for (chess::expert::Move m : list) {
        chess::expert::Undo u;
        if (!pos.Make(m, u)) {
            EXPECT_EQ(pos.Fen(), fen);
            continue;
        }
        EXPECT_EQ(pos.ConsistencyProblem(), "") << chess::expert::MoveText(m);
        // A key made up from scratch agrees with the one kept move by move.
        std::string error;
        EXPECT_EQ(pos.Key(), Position::FromFen(pos.Fen(), error)->Key()) << chess::expert::MoveText(m);
        pos.UndoMove(m, u);
        EXPECT_EQ(pos.Fen(), fen);
        EXPECT_EQ(pos.Key(), key);
    }
}

TEST(ExpertBoard, KnowsTheStandardDraws) {
    struct Case {
        const char* fen;
        bool insufficient;
    };
    const Case cases[] = {
        {"8/8/4k3/8/8/3K4/8/8 w - - 0 1", true},    {"8/8/4k3/8/8/3KN3/8/8 w - - 0 1", true},
        {"8/8/4kb2/8/8/3KB3/8/8 w - - 0 1", true},  {"8/8/4k1b1/8/8/3KB3/8/8 w - - 0 1", false},
        {"8/8/4k3/8/8/3KNN2/8/8 w - - 0 1", false}, {"8/8/4k3/8/8/3KP3/8/8 w - - 0 1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Standard(c.fen).InsufficientMaterial(), c.insufficient) << c.fen;

    // Knights out and back twice: the start position comes back a second and a third time.
    Position pos = Standard("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const char* moves[] = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"};
    chess::expert::Undo undos[8];
    for (int i = 0; i < 8; ++i) {
        const auto m = chess::expert::ParseMove(pos, moves[i]);
        ASSERT_TRUE(m);
        ASSERT_TRUE(pos.Make(*m, undos[i]));
        if (i == 3) {
            EXPECT_TRUE(pos.IsRepetition(false));
            EXPECT_FALSE(pos.IsRepetition(true));
        }
    }
    EXPECT_TRUE(pos.IsRepetition(true));
}

TEST(ExpertBoard, RefusesMalformedFen) {
    const char* bad[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",    // seven ranks
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w - -",  // nine squares
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w - -",  // no white king
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x - -",  // side
        "4k3/8/8/8/8/8/8/4K2R w X - 0 1",                     // castling letter
        "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1",                    // side not to move in check
        "4k3/8/8/8/8/8/8/4K3 w - e4 0 1",                     // en passant rank
        "4k3/8/8/8/8/8/8/4K3 w - - x 1",                      // clock
    };
    for (const char* fen : bad) {
        std::string error;
        EXPECT_FALSE(Position::FromFen(fen, error).has_value()) << fen;
        EXPECT_FALSE(error.empty()) << fen;
    }
}

}  // namespace
