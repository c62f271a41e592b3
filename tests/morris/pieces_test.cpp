// Moving a piece by dragging it and removing one by tapping it: when a drag starts, where a drop
// lands, and the taps and drags that must be refused.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw_list.h"
#include "morris/morris_fixture.h"

namespace {

using morris::kJugador1;
using morris::kJugador2;
using morris_test::Cells;
using morris_test::kPlayer1Starts;
using morris_test::Match;

// Player 1 to move with four pieces; the one on the inner top-left corner (2,0) can step to its
// two neighbours, (2,1) to the right and (2,7) below, both 88 px away.
constexpr const char* kInner =
    "1.1....."
    "..2.2.1."
    "1.....2.";

Match MovingMatch(tipoPartida tipo = tipoPartida::multiLocal) {
    return Match(tipo, kPlayer1Starts);
}

TEST(MorrisPieces, ADropCloserThanTheSnapDistanceMovesThePieceAndOneAtItOrFartherSendsItBack) {
    const float snap = morris::Ctrl_FichaMolino::kDistanciaSnap;
    struct Case {
        float offset;  // below the target (2,1), in canvas pixels
        bool moves;
    };
    for (const Case c : {Case{snap - 1.0f, true}, Case{snap, false}, Case{snap + 10.0f, false}}) {
        Match m = MovingMatch();
        m.SetPosition(kInner, 0, 0, kJugador1);
        morris::Ctrl_FichaMolino* piece = m.PieceOn(2, 0);
        m.DragTo(2, 0, m.CentreOf(2, 1) + engine::Vec2{0.0f, c.offset});
        morris::Ctrl_GameMolino& g = m.Game();
        if (c.moves) {
            EXPECT_EQ(m.PieceOn(2, 1), piece) << c.offset;
            EXPECT_EQ(m.PieceOn(2, 0), nullptr);
            // The piece sits exactly on its new point.
            EXPECT_EQ(piece->GetNode().WorldRect().Center(), m.CentreOf(2, 1));
            EXPECT_EQ(g.turnoJugador, kJugador2);
        } else {
            EXPECT_EQ(m.PieceOn(2, 0), piece) << c.offset;
            EXPECT_EQ(piece->GetNode().WorldRect().Center(), m.CentreOf(2, 0));
            EXPECT_EQ(g.turnoJugador, kJugador1);
        }
        EXPECT_EQ(m.Highlighted(), 0u);
        EXPECT_FALSE(piece->draging);
        EXPECT_EQ(g.ConsistencyProblem(), "");
    }
}

TEST(MorrisPieces, WhileDraggingThePieceFollowsTheFingerAndItsTargetsAreHighlighted) {
    Match m = MovingMatch();
    m.SetPosition(kInner, 0, 0, kJugador1);
    morris::Ctrl_FichaMolino* piece = m.PieceOn(2, 0);
    const engine::Vec2 start = m.CentreOf(2, 0);
    m.h.App().PointerDown(start);
    m.h.Frame();
    m.h.App().PointerMove(start + engine::Vec2{40.0f, 25.0f});
    m.h.Frame();
    EXPECT_TRUE(piece->draging);
    EXPECT_EQ(piece->GetNode().WorldRect().Center(), (start + engine::Vec2{40.0f, 25.0f}));
    EXPECT_EQ(m.Highlighted(), Cells({{2, 7}, {2, 1}}));
    m.h.App().PointerUp(start + engine::Vec2{40.0f, 25.0f});
    m.h.Frame();
    EXPECT_EQ(m.PieceOn(2, 0), piece);
}

TEST(MorrisPieces, ADraggedPieceIsDrawnAboveEveryOtherPiece) {
    Match m = MovingMatch();
    m.SetPosition(kInner, 0, 0, kJugador1);
    // (2,0) was put on the board before (2,6), so without care it is drawn beneath it.
    morris::Ctrl_FichaMolino* piece = m.PieceOn(2, 0);
    const engine::Vec2 start = m.CentreOf(2, 0);
    m.h.App().PointerDown(start);
    m.h.Frame();
    m.h.App().PointerMove(m.CentreOf(2, 6));  // right over another piece
    m.h.Frame();
    ASSERT_TRUE(piece->draging);

    std::vector<engine::DrawCommand> drawn;
    engine::AppendDrawCommands(m.h.App().SceneRoot(), drawn);
    const auto place = [&](const morris::Ctrl_FichaMolino* f) {
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            if (drawn[k].picture == f->imgFicha->picture &&
                drawn[k].rect == f->imgFicha->GetNode().WorldRect() &&
                drawn[k].kind == engine::DrawCommand::Kind::Picture) {
                return static_cast<int>(k);
            }
        }
        return -1;
    };
    const int dragged = place(piece);
    ASSERT_GE(dragged, 0);
    for (const auto* list : {&m.Game().lFichasJug1, &m.Game().lFichasJug2}) {
        for (const morris::Ctrl_FichaMolino* other : *list) {
            if (other == piece) continue;
            EXPECT_LT(place(other), dragged) << "a piece is drawn over the dragged one";
        }
    }
    m.h.App().PointerUp(start);
    m.h.Frame();
}

TEST(MorrisPieces, ADropEquallyFarFromTwoTargetsPicksTheEarlierTarget) {
    Match m = MovingMatch();
    m.SetPosition(kInner, 0, 0, kJugador1);
    morris::Ctrl_FichaMolino* piece = m.PieceOn(2, 0);
    // The corner's targets in step order: down to (2,7), then right to (2,1).
    m.h.App().PointerDown(m.CentreOf(2, 0));
    m.h.Frame();
    m.h.App().PointerMove(m.CentreOf(2, 0) + engine::Vec2{20.0f, 0.0f});
    m.h.Frame();
    const auto& validas = m.Game().lPosicionesValidas;
    ASSERT_EQ(validas.size(), 2u);
    EXPECT_EQ(validas[0], &m.Point(2, 7));
    EXPECT_EQ(validas[1], &m.Point(2, 1));
    // The point on the diagonal between them is the same distance from both.
    const engine::Vec2 a = m.CentreOf(2, 7);
    const engine::Vec2 b = m.CentreOf(2, 1);
    const engine::Vec2 mitad{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f};
    m.h.App().PointerMove(mitad);
    m.h.Frame();
    m.h.App().PointerUp(mitad);
    m.h.Frame();
    EXPECT_EQ(piece->posCercanaDrag, &m.Point(2, 7));
    // 62 px from each is beyond the snap distance: the piece goes back.
    EXPECT_EQ(m.PieceOn(2, 0), piece);
}

TEST(MorrisPieces, DragsAreRefusedOnTheRivalsPieceDuringARemovalOnTheComputersTurnAndWhilePlacing) {
    struct Case {
        const char* what;
        tipoPartida tipo;
        int turn;
        int toPlace;
        bool removalPending;
    };
    const Case cases[] = {
        {"the other player's piece", tipoPartida::multiLocal, kJugador2, 0, false},
        {"the placing phase", tipoPartida::multiLocal, kJugador1, 1, false},
        {"a pending removal", tipoPartida::multiLocal, kJugador1, 0, true},
        {"the computer's turn", tipoPartida::vsCpu, kJugador2, 0, false},
    };
    for (const Case& c : cases) {
        Match m(c.tipo, kPlayer1Starts);
        if (c.tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        m.SetPosition(kInner, c.toPlace, c.toPlace, c.turn);
        if (c.removalPending) m.Game().Eliminar1FichaRival();
        morris::Ctrl_FichaMolino* piece = m.PieceOn(2, 0);
        const morris::MascaraCeldas before = m.Highlighted();
        const engine::Vec2 start = m.CentreOf(2, 0);
        m.h.App().PointerDown(start);
        m.h.Frame();
        m.h.App().PointerMove(m.CentreOf(2, 1));
        m.h.Frame();
        EXPECT_FALSE(piece->draging) << c.what;
        EXPECT_EQ(piece->GetNode().WorldRect().Center(), start) << c.what;
        EXPECT_EQ(m.Highlighted(), before) << c.what;
        m.h.App().PointerUp(m.CentreOf(2, 1));
        m.h.Frame();
        EXPECT_EQ(m.PieceOn(2, 0), piece) << c.what;
        EXPECT_EQ(m.PieceOn(2, 1), nullptr) << c.what;
    }
}

TEST(MorrisPieces, TapsRemoveOnlyMarkedPiecesAndNotWhileTheComputerChooses) {
    // Two players: whoever holds the device taps the marked piece of the rival.
    Match m = MovingMatch();
    m.SetPosition(
        "11......"
        "2.2..2.."
        "........",
        1, 6, kJugador1);
    ASSERT_TRUE(m.TapPiece(1, 0));  // no removal pending: nothing
    EXPECT_NE(m.PieceOn(1, 0), nullptr);
    ASSERT_TRUE(m.TapPoint(0, 2));
    ASSERT_TRUE(m.TapPiece(0, 0));  // the mover's own piece carries no marker
    EXPECT_NE(m.PieceOn(0, 0), nullptr);
    ASSERT_TRUE(m.TapPiece(1, 5));
    EXPECT_EQ(m.PieceOn(1, 5), nullptr);

    // Against the computer, a human tap on the human's own pieces marked for the computer's
    // removal does nothing while the computer chooses.
    Match cpu(tipoPartida::vsCpu, kPlayer1Starts);
    ASSERT_TRUE(cpu.ChooseLevel(3));
    cpu.SetPosition(
        "1.1....."
        "22......"
        "1.......",
        2, 6, kJugador1);
    ASSERT_TRUE(cpu.TapPoint(2, 4));  // player 1 places; the computer then closes (1,0)-(1,1)-(1,2)
    cpu.h.Random().PushFloat(1.0f);
    while (cpu.Game().turnoJugador == kJugador2 && !cpu.Game().eliminandoFicha) cpu.h.Frame();
    ASSERT_TRUE(cpu.Game().eliminandoFicha);
    ASSERT_NE(cpu.RemovalMarked(), 0u);
    const std::size_t before = cpu.Game().lFichasJug1.size();
    for (int c = 0; c < morris::kPuntos; ++c) {
        if (cpu.RemovalMarked() & morris::Bit(c)) {
            ASSERT_TRUE(cpu.h.Tap(cpu.Game().PuntoDeCelda(c)->ficha->GetNode()));
        }
    }
    EXPECT_EQ(cpu.Game().lFichasJug1.size(), before);
    cpu.h.Advance(3.0);
    EXPECT_EQ(cpu.Game().lFichasJug1.size(), before - 1);
}

}  // namespace
