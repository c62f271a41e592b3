// The reversi match's consistency check: what the cells hold, what they show, the markers, the
// counters and the turn must tell the same story at every frame.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/end_of_match_panel.h"
#include "engine/node.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"

namespace reversi {

namespace {

std::string Celda(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// What one cell holds against what it shows; "" when they agree. Runs for every cell after every
// frame of self-play, so the message is only built for a cell that disagrees.
std::string ProblemaCelda(const Ctrl_FichaReversi& ficha, int x, int y, const Ctrl_GameReversi& game) {
    const bool discoVisible = ficha.imgFicha && ficha.imgFicha->GetNode().ActiveSelf();
    // The order of the conditions guards the picture lookup: the state is in range first, then a
    // visible disc means the cell is not empty, and just then does estadoAct - 1 index the
    // pictures. A cell without imgFicha or imgPosible skips the checks on that image.
    const bool enOrden =
        ficha.posX == x && ficha.posY == y && ficha.game == &game && ficha.estadoAct >= kEmpty &&
        ficha.estadoAct <= kPlayer2 &&
        (!ficha.imgFicha ||
         (discoVisible == (ficha.estadoAct != kEmpty) &&
          (!discoVisible || ficha.imgFicha->picture == ficha.aSpritesFichas[ficha.estadoAct - 1]))) &&
        (!ficha.imgPosible || ficha.imgPosible->GetNode().ActiveSelf() == ficha.clickPosible) &&
        !(ficha.clickPosible && ficha.estadoAct != kEmpty);
    if (enOrden) return {};

    // From here the same conditions are asked again one by one to name the first that failed. The
    // range test must stay ahead of the picture test, which indexes by state. A condition added
    // above needs its own message below, or the cell would fall through to the empty string and
    // count as agreeing.
    const std::string celda = "cell " + Celda(x, y);
    if (ficha.posX != x || ficha.posY != y)
        return celda + " believes it is at " + Celda(ficha.posX, ficha.posY);
    if (ficha.game != &game) return celda + " belongs to another match";
    if (ficha.estadoAct < kEmpty || ficha.estadoAct > kPlayer2)
        return celda + " holds the state " + std::to_string(ficha.estadoAct);
    if (ficha.imgFicha) {
        if (discoVisible != (ficha.estadoAct != kEmpty))
            return celda + (discoVisible ? " is empty but shows a disc" : " holds a disc but shows none");
        if (discoVisible && ficha.imgFicha->picture != ficha.aSpritesFichas[ficha.estadoAct - 1])
            return celda + " holds player " + std::to_string(ficha.estadoAct) + "'s disc but shows \"" +
                   ficha.imgFicha->picture + "\"";
    }
    if (ficha.imgPosible && ficha.imgPosible->GetNode().ActiveSelf() != ficha.clickPosible)
        return celda +
               (ficha.clickPosible ? " takes a tap but shows no marker" : " shows a marker but takes no tap");
    if (ficha.clickPosible && ficha.estadoAct != kEmpty) return celda + " is marked but holds a disc";
    return {};
}

}  // namespace

// Goes from the cells to the counters to the turn and returns the first problem found. Later steps
// rest on earlier ones: the grid and the marks are read once all 64 cells are known to exist and
// to hold valid states.
std::string Ctrl_GameReversi::ConsistencyProblem() const {
    if (!tableroCompleto_) return "the board does not have its 64 cells";
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const Ctrl_FichaReversi* ficha = mFichas[x][y];
            if (!ficha) return "cell " + Celda(x, y) + " is missing";
            if (std::string problema = ProblemaCelda(*ficha, x, y, *this); !problema.empty()) return problema;
        }
    }
    if (turnoJugador != kPlayer1 && turnoJugador != kPlayer2)
        return "the turn belongs to player " + std::to_string(turnoJugador);

    const Grid tablero = ObtTablero();
    const MoveMask marcadas = Marcadas();
    const int discosP1 = CountDiscs(tablero, kPlayer1);
    const int discosP2 = CountDiscs(tablero, kPlayer2);
    // Compares the labels with the stored points, not with the board, so it holds during the pause
    // too, while discs are still turning.
    if ((txtFichasP1 && txtFichasP1->text != std::to_string(puntosP1)) ||
        (txtFichasP2 && txtFichasP2->text != std::to_string(puntosP2)))
        return "the counters show other numbers than the match counted";

    // Between a move and the next turn the counters may lag behind the flips; once a turn runs,
    // or the match is over, they are the board's.
    const bool turnoEnCurso = partidaIniciada_ && !terminado && !EnPausa();
    // For example, during a pause the board may already hold 4-1 while the counters still say 2-2.
    // That passes here, but the same difference in a running turn is reported.
    if ((turnoEnCurso || terminado) && (puntosP1 != discosP1 || puntosP2 != discosP2)) {
        return "the counters say " + std::to_string(puntosP1) + "-" + std::to_string(puntosP2) +
               " but the board holds " + std::to_string(discosP1) + "-" + std::to_string(discosP2);
    }
    if (terminado) {
        if (marcadas != 0) return "the match is over but cells are still marked";
        // Both players are asked, whoever has the turn, because one player without a move means a
        // pass and not the end.
        if (LegalMoves(tablero, kPlayer1) != 0 || LegalMoves(tablero, kPlayer2) != 0)
            return "the match is over while a player can still move";
        if (pFin && !pFin->GetNode().ActiveSelf()) return "the match is over but the result panel is hidden";
        return {};
    }
    // Before the first turn and during a pause no cell may take a tap. Marks and taps were already
    // found equal for each cell, so an empty mask is enough.
    if (!turnoEnCurso) {
        if (marcadas != 0) return "cells are marked while no turn runs";
        return {};
    }
    // Comparing whole masks catches a missing mark as well as one too many. It applies to the
    // computer's turn as well, so its legal cells must be marked too.
    if (marcadas != LegalMoves(tablero, turnoJugador))
        return "the marked cells differ from player " + std::to_string(turnoJugador) + "'s legal moves";
    if (!puedeMover) return "player " + std::to_string(turnoJugador) + "'s turn runs without a move";
    if (goAvisoPasar && goAvisoPasar->ActiveSelf()) return "the pass notice shows while a turn runs";
    return {};
}

void Ctrl_GameReversi::AsegurarConsistencia() const {
#ifndef NDEBUG
    // With NDEBUG defined the body is empty, so callers must not count on it for more than the
    // check.
    if (const std::string problema = ConsistencyProblem(); !problema.empty()) {
        std::fprintf(stderr, "reversi consistency check failed: %s\n", problema.c_str());
        std::abort();
    }
#endif
}

}  // namespace reversi
