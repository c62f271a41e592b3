// The computer player: the random legal move and its two draws, the copy of the position into the
// engine's board, and the fallback when the engine's answer cannot be played.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "chess/chess_fixture.h"
#include "chess_engine/board.h"
#include "chess_engine/move_factory.h"
#include "chess_engine/tile.h"
#include "engine/random_source.h"
#include "games/chess/movimiento_aleatorio.h"
#include "games/chess/puente_motor.h"

namespace {

using chess::Ficha;
using chess::Pos;
using chess_engine::Piece;
using chess_test::FromFen;
using chess_test::Match;

TEST(ChessBridge, ConvertsTypesAndColours) {
    const std::pair<Ficha, Piece::pieceType> tipos[] = {
        {Ficha::peon, Piece::pieceType::PAWN},   {Ficha::caballo, Piece::pieceType::KNIGHT},
        {Ficha::torre, Piece::pieceType::ROOK},  {Ficha::alfil, Piece::pieceType::BISHOP},
        {Ficha::reina, Piece::pieceType::QUEEN}, {Ficha::rey, Piece::pieceType::KING},
    };
    for (const auto& [f, t] : tipos) EXPECT_EQ(chess::puente::TipoMotor(f), t);
    EXPECT_EQ(chess::puente::TipoMotor(static_cast<Ficha>(9)), Piece::pieceType::UNKNOWN);
    EXPECT_EQ(chess::puente::ColorMotor(chess::Color::blanco), Piece::playerColor::WHITE);
    EXPECT_EQ(chess::puente::ColorMotor(chess::Color::negro), Piece::playerColor::BLACK);
}

TEST(ChessBridge, CopiesThePositionWithoutMirroringAndWithWhatHasMoved) {
    Match m(tipoPartida::multiLocal);
    m.Play({4, 6}, {4, 4});
    m.Play({3, 1}, {3, 3});
    m.Play({4, 4}, {3, 3});
    m.Play({3, 0}, {3, 3});
    chess::puente::PosicionMotor pos = chess::puente::ObtenerBoardAct(m.Game().tablero);
    int pieces = 0;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const chess_engine::Tile& tile = *pos.grid[x][y];
            EXPECT_EQ(tile.Position().x, static_cast<float>(x));
            EXPECT_EQ(tile.Position().y, static_cast<float>(y));
            const chess::Ctrl_FichaAjedrez* f = m.PieceAt({x, y});
            ASSERT_EQ(tile.CurrentPiece() != nullptr, f != nullptr) << x << "," << y;
            if (!f) continue;
            ++pieces;
            EXPECT_EQ(tile.CurrentPiece()->Type(), chess::puente::TipoMotor(f->Datos().ficha));
            // Black stays on rows 0-1 at the top, white on rows 6-7.
            const bool black = tile.CurrentPiece()->Player() == Piece::playerColor::BLACK;
            EXPECT_EQ(black, f->Datos().numJugador == 2);
            EXPECT_EQ(tile.CurrentPiece()->HasMoved(), !f->Datos().sinMover);
        }
    }
    EXPECT_EQ(pieces, 30);
    EXPECT_EQ(pos.grid[3][3]->CurrentPiece()->Type(), Piece::pieceType::QUEEN);
    EXPECT_TRUE(pos.grid[3][3]->CurrentPiece()->HasMoved());
    EXPECT_FALSE(pos.grid[4][1]->CurrentPiece()->HasMoved());
    EXPECT_EQ(pos.grid[0][0]->CurrentPiece()->Type(), Piece::pieceType::ROOK);
    EXPECT_EQ(pos.grid[0][0]->CurrentPiece()->Player(), Piece::playerColor::BLACK);
    EXPECT_EQ(pos.grid[4][7]->CurrentPiece()->Player(), Piece::playerColor::WHITE);
}

TEST(ChessBridge, AMovedPawnGetsNoDoubleStepFromTheEngine) {
    // Black's c-pawn has moved to c6; the engine lists only c5 for it.
    chess::TableroAjedrez t = FromFen("4k3/8/2p5/8/8/8/8/4K3 b - -");
    chess::puente::PosicionMotor pos = chess::puente::ObtenerBoardAct(t);
    chess_engine::Board& board = chess_engine::Board::Instance();
    board._board = std::move(pos.grid);
    chess_engine::MoveFactory factory(board);
    const auto& moves = factory.GetMoves(board._board[2][2]->CurrentPiece(), {2.0f, 2.0f});
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].secondPosition->Position().y, 3.0f);
    board.SetupBoard();
}

TEST(ChessBridge, ThePromotedPieceGoesAsItsNewType) {
    Match m(tipoPartida::multiLocal);
    m.Load("7k/P7/8/8/8/8/8/7K w - -");
    m.Play({0, 1}, {0, 0});
    ASSERT_TRUE(m.h.Tap(chess::objetos::kOpcionPrefijo + std::string("1")));
    ASSERT_TRUE(m.h.Tap(chess::objetos::kPromocionOk));
    const chess::puente::PosicionMotor pos = chess::puente::ObtenerBoardAct(m.Game().tablero);
    EXPECT_EQ(pos.grid[0][0]->CurrentPiece()->Type(), Piece::pieceType::KNIGHT);
    EXPECT_EQ(pos.grid[0][0]->CurrentPiece()->Player(), Piece::playerColor::WHITE);
}

TEST(ChessBridge, TheRandomMoveDrawsASquarePerMovablePieceThenAPiece) {
    engine::ScriptedRandom random;
    // One movable piece (the a2 pawn is blocked): the king's list is h2, g1, g2.
    chess::TableroAjedrez one = FromFen("k7/8/8/8/8/p7/P7/7K w - -");
    random.PushInt(2);
    random.PushInt(0);
    auto mov = chess::ElegirMovimientoAleatorio(one, 1, random);
    ASSERT_TRUE(mov);
    EXPECT_EQ(mov->destino, (Pos{6, 6}));
    EXPECT_EQ(random.IntCalls(), 2);

    // Two movable pieces: the pawn (a3, a4) draws first, then the king, then the piece.
    chess::TableroAjedrez two = FromFen("k7/8/8/8/8/8/P7/7K w - -");
    for (const int v : {1, 0, 0}) random.PushInt(v);
    mov = chess::ElegirMovimientoAleatorio(two, 1, random);
    ASSERT_TRUE(mov);
    EXPECT_EQ(two.P(mov->ficha).ficha, Ficha::peon);
    EXPECT_EQ(mov->destino, (Pos{0, 4}));
    for (const int v : {1, 0, 1}) random.PushInt(v);
    mov = chess::ElegirMovimientoAleatorio(two, 1, random);
    EXPECT_EQ(two.P(mov->ficha).ficha, Ficha::rey);
    EXPECT_EQ(mov->destino, (Pos{7, 6}));
    EXPECT_EQ(random.IntCalls(), 8);

    // Uniform over pieces, then over squares: each piece about half the time whatever its list.
    engine::SeededRandom seeded(3);
    std::map<int, int> byPiece;
    std::map<std::pair<int, int>, int> kingSquares;
    for (int i = 0; i < 6000; ++i) {
        const auto m = chess::ElegirMovimientoAleatorio(two, 1, seeded);
        ++byPiece[m->ficha];
        if (two.P(m->ficha).ficha == Ficha::rey) ++kingSquares[{m->destino.x, m->destino.y}];
    }
    for (const auto& [piece, count] : byPiece) EXPECT_NEAR(count, 3000, 200) << piece;
    for (const auto& [square, count] : kingSquares) EXPECT_NEAR(count, 1000, 120);
    EXPECT_EQ(kingSquares.size(), 3u);

    // No legal move: nothing, and the match would end.
    chess::TableroAjedrez stuck = FromFen("k7/8/1Q6/8/8/8/8/7K b - -");
    EXPECT_FALSE(chess::ElegirMovimientoAleatorio(stuck, 2, random));
}

// An answer from the first tile to the second of the engine board.
chess_engine::Move EngineMove(Pos from, Pos to) {
    chess_engine::Board& b = chess_engine::Board::Instance();
    chess_engine::Move move;
    move.firstPosition = b.GetTileFromBoard({static_cast<float>(from.x), static_cast<float>(from.y)});
    move.secondPosition = b.GetTileFromBoard({static_cast<float>(to.x), static_cast<float>(to.y)});
    return move;
}

TEST(ChessBridge, AnAnswerThatCannotBePlayedFallsBackToARandomLegalMove) {
    struct Case {
        const char* name;
        std::function<chess_engine::Move()> answer;
        const char* logLine;
    };
    const Case cases[] = {
        {"no tiles (a grid the engine could not search)", [] { return chess_engine::Move{}; },
         "names no square"},
        {"the placeholder from (0,0) to (0,0)",
         [] {
             return EngineMove({0, 0}, {0, 0});
         },
         "not legal"},
        {"an empty origin",
         [] {
             return EngineMove({3, 3}, {3, 4});
         },
         "not legal"},
        {"a white piece",
         [] {
             return EngineMove({0, 6}, {0, 5});
         },
         "not legal"},
        {"a move into check",
         [] {
             return EngineMove({6, 0}, {5, 0});
         },
         "not legal"},
    };
    for (const Case& c : cases) {
        Match m(tipoPartida::vsCpu);
        ASSERT_TRUE(m.ChooseLevel(3));
        m.Load("6k1/8/8/8/8/8/P7/4KR2 w - -");
        m.Ia().buscar = [&c](int, engine::RandomSource&) { return c.answer(); };
        m.Play({0, 6}, {0, 5});
        // Black's only piece is the g8 king, whose legal squares are h8, h7 and g7: the random
        // move draws the first of them, then the king.
        m.h.Random().PushInt(0);
        m.h.Random().PushInt(0);
        m.h.Advance(2.1);
        EXPECT_EQ(m.Game().turnoAct(), 1) << c.name;
        EXPECT_TRUE(m.h.Log().Contains(c.logLine)) << c.name;
        ASSERT_NE(m.PieceAt({7, 0}), nullptr) << c.name;
        EXPECT_EQ(m.PieceAt({7, 0})->Datos().ficha, Ficha::rey) << c.name;
        EXPECT_EQ(m.Game().ConsistencyProblem(), "") << c.name;
    }
}

TEST(ChessBridge, TheComputersRandomMoveCanBeItsLastMovablePieceToThatPiecesLastSquare) {
    // Black's king a8 and knight h8 can move, the knight last in black's list; an answer the
    // board cannot play sends the computer to its random move, which is drawn to take the last
    // square of each piece and then the last piece.
    Match m(tipoPartida::vsCpu);
    ASSERT_TRUE(m.ChooseLevel(3));
    m.Load("k6n/8/8/8/8/8/P7/4K3 w - -");
    m.Ia().buscar = [](int, engine::RandomSource&) { return chess_engine::Move{}; };
    const chess::TableroAjedrez& t = m.Game().tablero;
    const int knight = t.PiezaEn(7, 0);
    ASSERT_EQ(t.Lista(2).back(), knight);
    m.Play({0, 6}, {0, 5});
    const std::vector<Pos> squares = m.Game().tablero.LPosPosibles(knight, true);
    ASSERT_EQ(squares.size(), 2u);
    const Pos last = squares.back();
    for (const int draw : {2, 1, 1}) m.h.Random().PushInt(draw);  // the king's, the knight's, the piece
    m.h.Advance(chess::Ctrl_GameAjedrez::kEsperaCpu + 0.1);
    EXPECT_EQ(m.h.Random().PendingInts(), 0u);
    ASSERT_NE(m.PieceAt(last), nullptr) << chess::TextoPos(last);
    EXPECT_EQ(m.PieceAt(last)->Datos().ficha, Ficha::caballo);
    EXPECT_NE(m.PieceAt({0, 0}), nullptr) << "the king stayed";
}

}  // namespace

namespace {

// Leaving the match while the computer is thinking: the search is waited for, and the engine
// board keeps no tile pointing at the pieces that went with the scene.
TEST(ChessBridge, RestartingWhileTheComputerThinksLeavesTheEngineBoardEmpty) {
    chess_test::Match m(tipoPartida::vsCpu);
    ASSERT_TRUE(m.ChooseLevel(3));
    m.Play({4, 6}, {4, 4});
    ASSERT_EQ(m.Game().turnoAct(), 2);
    m.h.Frame();
    ASSERT_TRUE(m.h.Tap(chess::objetos::kRestart));
    m.h.Frame();
    for (const auto& column : chess_engine::Board::Instance()._board) {
        for (const auto& tile : column) EXPECT_EQ(tile, nullptr);
    }
}

}  // namespace
