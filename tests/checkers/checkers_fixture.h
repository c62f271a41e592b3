#pragma once

// The checkers scene on the headless harness, started the way the menu starts it: a game manager
// first, then the match type, then "Scenes/Damas" with a scripted draw for who begins.
//
//   checkers_test::Match m(tipoPartida::multiLocal, checkers_test::kPlayer1Starts);
//   m.Set(kPosition, checkers::kPlayer1);
//   m.Tap(3, 5);
//   m.Tap(4, 4);

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/end_of_match_panel.h"
#include "engine/image.h"
#include "engine/node.h"
#include "games/checkers/board.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/checkers/position_text.h"
#include "games/checkers/scene.h"
#include "platform/headless/harness.h"
#include "support/scene_match.h"

namespace checkers_test {

using testsupport::kHalfFrame;
using testsupport::kPlayer1Starts;
using testsupport::kPlayer2Starts;

inline checkers::Board BoardOf(std::string_view text) {
    const auto parsed = checkers::ParsePosition(text);
    EXPECT_TRUE(parsed.board) << parsed.error;
    return parsed.board.value_or(checkers::Board{});
}

// A position from a list of pieces such as "A@0,7 2@4,3": the piece's letter (1, 2, A, B as in
// the position files), '@' and its square.
inline std::string Pieces(std::string_view list) {
    std::string rows(checkers::kSquareCount, '.');
    while (!list.empty()) {
        const auto end = list.find(' ');
        const std::string_view item = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
        if (item.size() != 5 || item[1] != '@' || item[3] != ',') {
            ADD_FAILURE() << "not a piece: " << item;
            continue;
        }
        rows[static_cast<std::size_t>((item[4] - '0') * checkers::kBoardSize + (item[2] - '0'))] = item[0];
    }
    std::string text;
    for (int y = 0; y < checkers::kBoardSize; ++y) {
        text += rows.substr(static_cast<std::size_t>(y * checkers::kBoardSize), checkers::kBoardSize) + "\n";
    }
    return text;
}

class Match : public testsupport::SceneMatch {
  public:
    explicit Match(tipoPartida tipo, int starterDraw, headless::HarnessOptions options = {})
        : SceneMatch(tipo, juegos::damas, app::kSceneDamas, starterDraw, std::move(options)) {}
    checkers::Ctrl_GameDamas& Game() {
        return *h.Get(checkers::objetos::kJuego).GetComponent<checkers::Ctrl_GameDamas>();
    }
    checkers::Ctrl_IaDamas& Ia() { return *Game().iaDamas; }
    app::Ctrl_FinAjedrez& Fin() { return *Game().pFin; }
    checkers::Ctrl_CasillaDamas& Sq(int x, int y) { return *Game().mCasillas[x][y]; }

    // Taps the square on screen, as a finger would.
    bool Tap(int x, int y) { return h.Tap(Sq(x, y).GetNode()); }
    bool ChooseLevel(int level) { return h.Tap(checkers::objetos::kNivelPrefijo + std::to_string(level)); }

    // Replaces the pieces and begins `turno`'s turn from there, through the controller's own set-up.
    void Set(std::string_view text, int turno) { Game().ColocarPosicion(BoardOf(text), turno); }
    std::string Board() { return checkers::FormatPosition(Game().ObtTablero()); }

    // The squares whose marker of the given kind shows, as "x,y" in row-major order.
    std::string Shown(engine::Image* checkers::Ctrl_CasillaDamas::*marker) {
        std::string out;
        for (int y = 0; y < checkers::kBoardSize; ++y) {
            for (int x = 0; x < checkers::kBoardSize; ++x) {
                const engine::Image* img = Sq(x, y).*marker;
                if (img && img->GetNode().ActiveSelf()) {
                    out += (out.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        return out;
    }
    // Destinations marked for a tap, checked against the flag the squares act on.
    std::string Destinations() {
        for (int y = 0; y < checkers::kBoardSize; ++y) {
            for (int x = 0; x < checkers::kBoardSize; ++x) {
                EXPECT_EQ(Sq(x, y).movPosible, Sq(x, y).imgPosibleMov->GetNode().ActiveSelf())
                    << x << "," << y;
            }
        }
        return Shown(&checkers::Ctrl_CasillaDamas::imgPosibleMov);
    }
    std::string CaptureMarks() { return Shown(&checkers::Ctrl_CasillaDamas::imgComer); }

    // Lets the turn change that follows a move happen.
    void FinishTurn() { h.Advance(checkers::Ctrl_GameDamas::kEsperaCambioTurno + 0.05); }
};

// A list of squares as "x,y" joined by spaces, in the list's order.
inline std::string Squares(const std::vector<checkers::Ctrl_CasillaDamas*>& list) {
    std::string out;
    for (const auto* c : list)
        out += (out.empty() ? "" : " ") + std::to_string(c->posX) + "," + std::to_string(c->posY);
    return out;
}

}  // namespace checkers_test
