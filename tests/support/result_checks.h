#pragma once

// The check of how a finished match shows its result that every game shares: the result panel
// the controller filled, the sound the game manager played and what it stored.

#include <gtest/gtest.h>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/game_types.h"
#include "engine/node.h"
#include "engine/preference_store.h"

namespace testsupport {

// `m` is a game's match (a SceneMatch) that has just ended with `winner` (1 or 2) through its
// controller, `fin` its result panel. Against the computer a win of player 2 is the person's
// defeat: the broken crown, no victory effect, "You lost", the loss sound and the computer one
// level lower; any other win is a victory with the winner's piece, "You won!" and the win sound,
// and one level higher against the computer. A two-player match leaves the level alone. Either
// way the match is counted once.
template <class Match>
void ExpectTheResultShows(Match& m, const app::Ctrl_FinAjedrez& fin, juegos juego, int winner) {
    const bool vsCpu = m.Gm().tipoAct == tipoPartida::vsCpu;
    SCOPED_TRACE(std::string(vsCpu ? "against the computer" : "two players") + ", player " +
                 std::to_string(winner) + " won");
    const bool defeat = vsCpu && winner == 2;
    ASSERT_TRUE(fin.GetNode().ActiveInHierarchy()) << "the result panel is shown";
    EXPECT_EQ(fin.txtResultado->text, defeat ? "You lost" : "You won!");
    EXPECT_EQ(fin.coronaLose->ActiveSelf(), defeat);
    EXPECT_EQ(fin.coronaWin->ActiveSelf(), !defeat);
    EXPECT_EQ(fin.goPartGanar->ActiveSelf(), !defeat) << "the victory effect";
    EXPECT_EQ(fin.fichaWinBlancas->ActiveSelf(), winner == 1) << "player 1's piece";
    EXPECT_EQ(fin.fichaWinNegras->ActiveSelf(), winner == 2) << "player 2's piece";
    EXPECT_EQ(m.Playing(m.Audio().audioLose), defeat ? 1 : 0);
    EXPECT_EQ(m.Playing(m.Audio().audioWin), defeat ? 0 : 1);
    EXPECT_EQ(m.h.Preferences().GetInt("partidasJugadas", 0), 1) << "the game manager heard of the end once";
    const std::string level = app::GameManager::CpuLevelKey(juego);
    if (vsCpu) {
        EXPECT_EQ(m.h.Preferences().GetInt(level, 0), app::GameManager::kInitNivelCpu + (defeat ? -1 : 1));
    } else {
        EXPECT_FALSE(m.h.Preferences().HasKey(level))
            << "a two-player match leaves the computer's level alone";
    }
}

}  // namespace testsupport
