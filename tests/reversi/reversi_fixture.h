#pragma once

// The reversi scene on the headless harness, started the way the menu starts it: a game manager
// first, then the match type, then "Scenes/Reversi" with a scripted draw for who begins.
//
//   reversi_test::Match m(tipoPartida::multiLocal, reversi_test::kPlayer1Starts);
//   m.TapCell(4, 2);
//   m.h.Advance(1.5);

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/end_of_match_panel.h"
#include "engine/image.h"
#include "engine/node.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/position_text.h"
#include "games/reversi/scene.h"
#include "platform/headless/harness.h"
#include "support/scene_match.h"

namespace reversi_test {

using testsupport::kHalfFrame;
using testsupport::kPlayer1Starts;
using testsupport::kPlayer2Starts;

// Neither player can move, with empty cells left: reached on player 2's turn, the match ends at once.
inline constexpr const char* kNobodyCanMove =
    "1.......\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n";

class Match : public testsupport::SceneMatch {
  public:
    explicit Match(tipoPartida tipo, int starterDraw, headless::HarnessOptions options = {})
        : SceneMatch(tipo, juegos::reversi, app::kSceneReversi, starterDraw, std::move(options)) {}
    reversi::Ctrl_GameReversi& Game() {
        return *h.Get(reversi::objetos::kJuego).GetComponent<reversi::Ctrl_GameReversi>();
    }
    reversi::IA_Reversi& Ia() { return *h.Get(reversi::objetos::kJuego).GetComponent<reversi::IA_Reversi>(); }
    app::Ctrl_FinAjedrez& Fin() { return *Game().pFin; }
    reversi::Ctrl_FichaReversi& Cell(int x, int y) { return *Game().mFichas[x][y]; }

    // Taps the cell on screen, as a finger would.
    bool TapCell(int x, int y) { return h.Tap(Cell(x, y).GetNode()); }
    bool ChooseLevel(int level) { return h.Tap(reversi::objetos::kNivelPrefijo + std::to_string(level)); }

    // The board as 8 lines of 8 characters ('.', '1', '2'), row y = 0 first.
    std::string Board() { return reversi::FormatPosition(Game().ObtTablero()); }
    // The marked cells, one bit per cell in visiting order.
    reversi::MoveMask Marks() {
        reversi::MoveMask marks = 0;
        for (int y = 0; y < reversi::kBoardSize; ++y) {
            for (int x = 0; x < reversi::kBoardSize; ++x) {
                if (Cell(x, y).clickPosible) marks |= reversi::MoveMask{1} << reversi::BitIndex(x, y);
                EXPECT_EQ(Cell(x, y).clickPosible, Cell(x, y).imgPosible->GetNode().ActiveSelf())
                    << x << "," << y;
            }
        }
        return marks;
    }
    // Puts `text` on the board through the controller's own cell setter. Done during the pause
    // after a move, the next turn then begins from this position.
    void SetBoard(std::string_view text) {
        const auto parsed = reversi::ParsePosition(text);
        ASSERT_TRUE(parsed.grid) << parsed.error;
        for (int x = 0; x < reversi::kBoardSize; ++x) {
            for (int y = 0; y < reversi::kBoardSize; ++y) Game().CambiarEstadoPos(x, y, (*parsed.grid)[x][y]);
        }
    }
    // Plays player 1's opening move (4,2) and, while its pause runs, replaces the position, so
    // that player 2's turn begins from `text` when the pause ends.
    void ReachPositionForPlayer2(std::string_view text) {
        ASSERT_EQ(Game().turnoJugador, reversi::kPlayer1);
        ASSERT_TRUE(TapCell(4, 2));
        h.Advance(0.5);  // the single flip of the opening move is done
        SetBoard(text);
    }
    // The same, then runs on until player 2's turn has begun from `text`.
    void BeginPlayer2TurnFrom(std::string_view text) {
        ReachPositionForPlayer2(text);
        AdvanceTo(h.App().AppTime() + 1.0);
        ASSERT_EQ(Game().turnoJugador, reversi::kPlayer2);
    }
    int MoveSounds() { return Playing(Audio().audioMover); }
};

inline reversi::MoveMask MaskOf(std::initializer_list<reversi::Cell> cells) {
    reversi::MoveMask mask = 0;
    for (const reversi::Cell c : cells) mask |= reversi::MoveMask{1} << reversi::BitIndex(c.x, c.y);
    return mask;
}

}  // namespace reversi_test
