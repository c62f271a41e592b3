#pragma once

// The check of the players' turn badges that every game's bar shares.

#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/node.h"

namespace testsupport {

// The badge of the player on turn is lit (white, fully opaque) and has its arrow; the other is
// dimmed (black, half transparent) without one. `Game` is a game controller with the bar's badges.
template <class Game>
void ExpectTurnBadgesShow(const Game& game, bool player1OnTurn) {
    SCOPED_TRACE(player1OnTurn ? "player 1 on turn" : "player 2 on turn");
    const engine::Image* lit = player1OnTurn ? game.imgTurnoP1 : game.imgTurnoP2;
    const engine::Image* dim = player1OnTurn ? game.imgTurnoP2 : game.imgTurnoP1;
    EXPECT_EQ(lit->color, engine::Color::White());
    EXPECT_EQ(lit->GetNode().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(dim->color, engine::Color::Black());
    EXPECT_EQ(dim->GetNode().GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
    EXPECT_TRUE((player1OnTurn ? game.imgTurnoP1flecha : game.imgTurnoP2flecha)->GetNode().ActiveSelf());
    EXPECT_FALSE((player1OnTurn ? game.imgTurnoP2flecha : game.imgTurnoP1flecha)->GetNode().ActiveSelf());
}

}  // namespace testsupport
