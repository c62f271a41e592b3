#pragma once

// The morris scene on the headless harness, started the way the menu starts it: a game manager
// first, then the match type, then "Scenes/Molino" with a scripted draw for who begins.
//
//   morris_test::Match m(tipoPartida::multiLocal, morris_test::kPlayer1Starts);
//   m.TapPoint(0, 1);                       // player 1 places on the outer top midpoint
//   m.DragTo(0, 1, m.CentreOf(1, 1));       // later: drag that piece inward

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/end_of_match_panel.h"
#include "engine/image.h"
#include "engine/node.h"
#include "games/morris/board_rules.h"
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/ia_molino.h"
#include "games/morris/position_text.h"
#include "games/morris/scene.h"
#include "morris/scene_position.h"
#include "platform/headless/harness.h"
#include "support/scene_match.h"

namespace morris_test {

using testsupport::kPlayer1Starts;
using testsupport::kPlayer2Starts;

// A board from three lines of 8 characters (squares 0, 1, 2 by ring index; '.', '1', '2').
inline morris::Tablero Board(std::string_view text) {
    morris::Tablero t{};
    int q = 0;
    int i = 0;
    for (const char c : text) {
        if (c == '\n') continue;
        t[morris::Celda(q, i)] = static_cast<std::int8_t>(c == '.' ? 0 : c - '0');
        if (++i == morris::kPuntosPorCuadrado) {
            i = 0;
            ++q;
        }
    }
    return t;
}

class Match : public testsupport::SceneMatch {
  public:
    explicit Match(tipoPartida tipo, int starterDraw, headless::HarnessOptions options = {})
        : SceneMatch(tipo, juegos::molino, app::kSceneMolino, starterDraw, std::move(options)) {}
    morris::Ctrl_GameMolino& Game() {
        return *h.Get(morris::objetos::kJuego).GetComponent<morris::Ctrl_GameMolino>();
    }
    morris::IA_Molino& Ia() { return *h.Get(morris::objetos::kJuego).GetComponent<morris::IA_Molino>(); }
    app::Ctrl_FinAjedrez& Fin() { return *Game().pFin; }
    morris::Ctrl_PosicionMolino& Point(int q, int i) { return *Game().Punto(q, i); }
    morris::Ctrl_FichaMolino* PieceOn(int q, int i) { return Point(q, i).ficha; }
    engine::Vec2 CentreOf(int q, int i) { return Point(q, i).GetNode().WorldRect().Center(); }

    bool TapPoint(int q, int i) { return h.Tap(Point(q, i).GetNode()); }
    bool ChooseLevel(int level) { return h.Tap(morris::objetos::kNivelPrefijo + std::to_string(level)); }
    // Presses the piece on (q, i) and drags it to `to` (canvas coordinates), releasing there.
    void DragTo(int q, int i, engine::Vec2 to) { h.Drag(CentreOf(q, i), to); }
    void DragTo(int q, int i, int q2, int i2) { DragTo(q, i, CentreOf(q2, i2)); }
    // Taps the piece on (q, i), as a person taking it after a mill.
    bool TapPiece(int q, int i) { return PieceOn(q, i) && h.Tap(PieceOn(q, i)->GetNode()); }

    // Places pieces by tapping the points in turn, cells given as (square, ring index) pairs.
    void PlaceInTurn(std::initializer_list<morris::PosAnillo> cells) {
        for (const morris::PosAnillo c : cells) ASSERT_TRUE(TapPoint(c.x, c.y)) << c.x << "," << c.y;
    }

    // Puts a position on the board through the controller's own piece template and lists, as if
    // the match had reached it: the pieces, the counts to place, the phase and the player on turn.
    void SetPosition(std::string_view squares, int toPlaceP1, int toPlaceP2, int turn) {
        PutPosition(Game(), Board(squares), toPlaceP1, toPlaceP2, turn);
        h.Frame();
        ASSERT_EQ(Game().ConsistencyProblem(), "");
    }

    // The board as three lines of 8 characters.
    std::string BoardText() {
        std::string s;
        const morris::Tablero t = Game().ObtTablero();
        for (int q = 0; q < morris::kCuadrados; ++q) {
            for (int i = 0; i < morris::kPuntosPorCuadrado; ++i) s += ".12"[t[morris::Celda(q, i)]];
            s += '\n';
        }
        return s;
    }
    // The cells whose point is highlighted (and selectable: the two must agree).
    morris::MascaraCeldas Highlighted() {
        morris::MascaraCeldas m = 0;
        for (int c = 0; c < morris::kPuntos; ++c) {
            auto& p = *Game().PuntoDeCelda(c);
            EXPECT_EQ(p.seleccionable, p.imgSeleccionable->GetNode().ActiveSelf()) << c;
            if (p.seleccionable && !p.ficha) m |= morris::Bit(c);
        }
        return m;
    }
    morris::MascaraCeldas RemovalMarked() {
        morris::MascaraCeldas m = 0;
        for (int c = 0; c < morris::kPuntos; ++c) {
            if (auto* f = Game().PuntoDeCelda(c)->ficha; f && f->MarcaEliminarVisible()) m |= morris::Bit(c);
        }
        return m;
    }
    morris::MascaraCeldas MillMarked() {
        morris::MascaraCeldas m = 0;
        for (int c = 0; c < morris::kPuntos; ++c) {
            if (auto* f = Game().PuntoDeCelda(c)->ficha; f && f->MarcaMolinoVisible()) m |= morris::Bit(c);
        }
        return m;
    }
};

inline morris::MascaraCeldas Cells(std::initializer_list<morris::PosAnillo> cells) {
    morris::MascaraCeldas m = 0;
    for (const morris::PosAnillo c : cells) m |= morris::Bit(morris::Celda(c));
    return m;
}
inline morris::MascaraCeldas AllCells() {
    return (morris::MascaraCeldas{1} << morris::kPuntos) - 1;
}

}  // namespace morris_test
