/*
 * Drives a checkers match through taps and frames while checking the controller's state along the
 * way. PlayMatch sets the computer's level, then loops: each pass checks consistency and the
 * turn's time limit, then either taps for player 1 or lets one frame run for pauses and the
 * computer's reply. Expectations go through Check, and the first one that fails ends the match
 * with no result. Restart then brings up a fresh match, whose open difficulty panel is the state
 * PlayMatch starts from.
 */
#include "games/checkers/selfplay.h"

#include <algorithm>
#include <string>

#include "app/end_of_match_panel.h"
#include "engine/app.h"
#include "engine/node.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/checkers/scene.h"

namespace checkers {

namespace {

std::string Casilla(const Ctrl_CasillaDamas& c) {
    return "(" + std::to_string(c.posX) + "," + std::to_string(c.posY) + ")";
}

// The squares marked as destinations, in row-major order.
std::vector<Ctrl_CasillaDamas*> Marcadas(const Ctrl_GameDamas& game) {
    std::vector<Ctrl_CasillaDamas*> marcadas;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (game.mCasillas[x][y]->movPosible) marcadas.push_back(game.mCasillas[x][y]);
        }
    }
    return marcadas;
}

// Works on its own copy, so the caller's list keeps its order. Sorting by y and then x, (4,0)
// before (1,1), gives the order Marcadas produces, which lets the two lists be compared with ==.
std::vector<Ctrl_CasillaDamas*> Ordenadas(std::vector<Ctrl_CasillaDamas*> casillas) {
    std::sort(casillas.begin(), casillas.end(), [](const Ctrl_CasillaDamas* a, const Ctrl_CasillaDamas* b) {
        return a->posY != b->posY ? a->posY < b->posY : a->posX < b->posX;
    });
    return casillas;
}

}  // namespace

SelfPlay::SelfPlay(engine::App& app, Driver driver, Options options)
    : SelfPlayBase(app, std::move(driver)), options_(options) {}

// Looked up anew on each call instead of being stored, because a restart replaces the match and a
// kept pointer would refer to the old one. Callers check the result for null.
Ctrl_GameDamas* SelfPlay::Game() const {
    return FindGame<Ctrl_GameDamas>(objetos::kJuego);
}

// An empty text means the state is consistent; otherwise the text itself becomes the reported
// error.
bool SelfPlay::CheckConsistent(const Ctrl_GameDamas& game) {
    const std::string problema = game.ConsistencyProblem();
    return Check(problema.empty(), problema);
}

std::optional<SelfPlay::Result> SelfPlay::PlayMatch() {
    Ctrl_GameDamas* game = Game();
    if (!Check(game != nullptr, "no checkers match in the scene \"" + app_.CurrentSceneName() + "\""))
        return {};
    if (!Check(!game->terminado, "the match is already over")) return {};

    if (!ChooseComputerLevel(*game)) return {};

    Result result;
    const double start = app_.AppTime();
    int turno = game->turnoAct;
    double inicioTurno = start;
    while (!game->terminado) {
        if (!CheckConsistent(*game)) return {};
        // A turn is counted when the player to move changes, so a chained capture, which keeps the
        // same player, stays one turn. The turn that ends the match brings no such pass through
        // the loop and is added after it: a match won on its third turn counts two changes plus
        // one.
        if (game->turnoAct != turno) {
            turno = game->turnoAct;
            inicioTurno = app_.AppTime();
            ++result.turns;
        }
        // Measured on the app's clock from the moment the turn was first seen, so a match that
        // stops progressing ends in an error instead of looping forever.
        if (!Check(app_.AppTime() - inicioTurno <= options_.maxSegundosTurno,
                   "player " + std::to_string(turno) + "'s turn has not ended after " +
                       std::to_string(static_cast<int>(options_.maxSegundosTurno)) + " s")) {
            return {};
        }
        // Leaves terminado false, so the winner stays 0 and the end-of-match checks are skipped.
        if (result.turns >= options_.maxTurnos) break;
        // The expert thinks in real time while the clock here jumps from task to task: wait
        // for it, so that its answer is in before the computer's pause is over.
        if (game->iaDamas && !game->iaDamas->RespuestaLista()) game->iaDamas->EsperarRespuesta();
        // Player 1 taps only outside a pause; in a pause, or on the computer's turn, the loop
        // falls through to a frame so that time can move on. After a tap, continue brings the new
        // state to the consistency check first.
        if (game->turnoAct == kPlayer1 && !game->EnPausa()) {
            if (!Check(!game->CpuPensando(), "the computer is waiting to move during player 1's turn"))
                return {};
            if (!TapPlayer1(*game)) return {};
            continue;
        }
        driver_.frame();
    }
    // The loop checks only at the start of a pass, so the state that ended it by finishing the
    // match has not been checked yet.
    if (!CheckConsistent(*game)) return {};
    if (game->terminado) {
        ++result.turns;  // the last turn, which ended the match
        // When the match ends, turnoAct names the player who is left without a move, so the winner
        // is the other one. CheckEnd relies on the same reading.
        result.winner = Opponent(game->turnoAct);
    }
    result.capturesP1 = game->PuntosP1();
    result.capturesP2 = game->PuntosP2();
    result.seconds = app_.AppTime() - start;
    if (game->terminado && !CheckEnd(*game, result)) return {};
    return result;
}

bool SelfPlay::ChooseComputerLevel(Ctrl_GameDamas& game) {
    // The expert's limits are set before any level is chosen, so they are in place when the
    // computer first has to think.
    if (game.iaDamas) {
        game.iaDamas->millisExperto = options_.millisExperto;
        game.iaDamas->profundidadExperto = options_.profundidadExperto;
    }
    const auto nivelCpu = [&game] { return game.iaDamas ? game.iaDamas->nivelIA : 0; };
    // Only an expert level without a button skips the tap. Level 2 takes this branch through the
    // second condition even if its button cannot be found, so a missing ordinary button is never
    // bypassed by setting the level directly.
    if (app_.SceneRoot().Find(objetos::kNivelPrefijo + std::to_string(options_.nivelP2)) ||
        options_.nivelP2 != Ctrl_IaDamas::kNivelExperto) {
        return ChooseLevel(objetos::kNivelPrefijo, options_.nivelP2, nivelCpu, game.pDificultad);
    }
    // Without a tap nothing else would show that the panel is open, so that is checked here, and
    // the lines after the call check that the level was taken and the panel closed.
    if (!Check(game.pDificultad && game.pDificultad->ActiveInHierarchy(),
               "the difficulty panel is not shown"))
        return false;
    game.SetDificultad(options_.nivelP2);
    return Check(nivelCpu() == options_.nivelP2, "the controller did not take the expert level") &&
           Check(!game.pDificultad->ActiveSelf(), "the difficulty panel stayed open");
}

// Makes one step for player 1: a piece and its destination, or a single landing of a chain already
// under way. PlayMatch calls it again for each further landing, so a double capture takes two
// calls and three taps.
bool SelfPlay::TapPlayer1(Ctrl_GameDamas& game) {
    Ctrl_IaDamas& ia = *game.iaDamas;
    if (game.seguirComiendo) {
        // A chained capture goes on: only the marked landing squares of the capturing piece act.
        if (!Check(Ordenadas(game.CasillasSeguirComiendo()) == Marcadas(game),
                   "the marked squares differ from the chained capture's landing squares")) {
            return false;
        }
        Ctrl_CasillaDamas* destino = ia.ElegirSeguirComiendo(game.CasillasSeguirComiendo());
        // Fetched before the tap, since the tap moves the piece on and the check below needs the
        // square it left.
        Ctrl_CasillaDamas* pieza = game.CasillaSeguirComiendo();
        if (!Check(destino && pieza, "player 1's chained capture has nowhere to go")) return false;
        if (!Check(driver_.tap(destino->GetNode()), "the square " + Casilla(*destino) + " is not on screen"))
            return false;
        return Check(destino->estado == kPlayer1 && pieza->estado == kEmpty,
                     "a tap on the landing square " + Casilla(*destino) + " was refused");
    }
    const Ctrl_IaDamas::Jugada jugada = ia.ElegirJugada(options_.nivelP1, kPlayer1);
    if (!Check(static_cast<bool>(jugada), "player 1 may move but the player logic chose nothing"))
        return false;
    if (!Check(driver_.tap(jugada.o->GetNode()), "the square " + Casilla(*jugada.o) + " is not on screen"))
        return false;
    // Checked between the two taps, because the marked squares and the second tap only make sense
    // for the piece that was meant to be selected.
    if (!Check(game.casillaSelect == jugada.o,
               "a tap on player 1's piece at " + Casilla(*jugada.o) + " did not select it")) {
        return false;
    }
    if (!Check(Ordenadas(ia.Destinos(*jugada.o)) == Marcadas(game),
               "the marked squares differ from the destinations of " + Casilla(*jugada.o))) {
        return false;
    }
    if (!Check(driver_.tap(jugada.d->GetNode()), "the square " + Casilla(*jugada.d) + " is not on screen"))
        return false;
    // A refused tap leaves the piece where it was, so both ends are examined: the destination must
    // now be player 1's and the origin empty.
    return Check(jugada.d->estado == kPlayer1 && jugada.o->estado == kEmpty,
                 "a tap on the marked square " + Casilla(*jugada.d) + " was refused");
}

// Confirms that the loser really has no move or capture with any remaining piece, then that the
// result panel is up with the right winner. A loser with no pieces left passes the loop at once.
bool SelfPlay::CheckEnd(const Ctrl_GameDamas& game, const Result& result) {
    const auto& perdedor = game.turnoAct == kPlayer1 ? game.lFichasP1 : game.lFichasP2;
    for (const Ctrl_CasillaDamas* c : perdedor) {
        if (!Check(c->ObtCasillasPosiblesMovs().empty() && c->ObtCasillasPuedoComer(false).empty(),
                   "the match ended while player " + std::to_string(game.turnoAct) + " could still move " +
                       Casilla(*c))) {
            return false;
        }
    }
    if (!Check(game.pFin && game.pFin->GetNode().ActiveInHierarchy(), "the result panel is not shown"))
        return false;
    const bool ganaClaro = result.winner == kPlayer1;
    // Both pictures are compared, so showing the two together, or neither, fails as well as
    // showing the wrong one.
    return Check(game.pFin->fichaWinBlancas->ActiveSelf() == ganaClaro &&
                     game.pFin->fichaWinNegras->ActiveSelf() == !ganaClaro,
                 "the result panel shows the other winner");
}

bool SelfPlay::Restart() {
    // The rating prompt comes up over the result after a match until it is answered.
    if (!DeclineRatingPrompt()) return false;
    Ctrl_GameDamas* game = Game();
    if (!Check(game && game->pFin && game->pFin->btnRestart, "no result panel to restart from")) return false;
    engine::Node* boton =
        game->terminado ? &game->pFin->btnRestart->GetNode() : app_.SceneRoot().Find(objetos::kRestart);
    if (!Check(boton && driver_.tap(*boton), "the restart button is not shown")) return false;
    // Game() is called inside the condition so that it sees the replacement match. A finished old
    // match is ruled out by terminado, and one still in play by its closed difficulty panel.
    return WaitForNewMatch([this] {
        const Ctrl_GameDamas* nuevo = Game();
        return nuevo && !nuevo->terminado && nuevo->pDificultad && nuevo->pDificultad->ActiveInHierarchy();
    });
}

}  // namespace checkers
