/*
 * Drives a reversi match in the live scene and checks it against the rules as it goes. PlayMatch
 * picks the computer's level, then loops: check the board, record a new disc, and either tap for
 * player 1 or run one frame. Progress is judged by comparing board snapshots, not by listening to
 * the game, so moves and passes are found from what changed. A failed Check ends the run with an
 * empty result. Restart can follow a finished match and leaves the scene ready for another
 * PlayMatch.
 */
#include "games/reversi/selfplay.h"

#include <chrono>
#include <string>

#include "app/end_of_match_panel.h"
#include "engine/app.h"
#include "engine/node.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/scene.h"

namespace reversi {

namespace {

// The discs on the board before the first move; taking them off the final count gives the number
// of moves.
constexpr int kDiscosIniciales = 4;
// Far beyond any search's budget: only a search that ignores its stop would reach it.
constexpr std::chrono::milliseconds kEsperaExperto{60000};

std::string Celda(const Ctrl_FichaReversi& ficha) {
    return "(" + std::to_string(ficha.posX) + "," + std::to_string(ficha.posY) + ")";
}

int Discos(const Grid& grid) {
    return CountDiscs(grid, kPlayer1) + CountDiscs(grid, kPlayer2);
}

}  // namespace

SelfPlay::SelfPlay(engine::App& app, Driver driver, Options options)
    : SelfPlayBase(app, std::move(driver)), options_(options) {}

// Looks the match up by name on each call. Restart brings in a new scene, so a pointer kept from
// before it must not be used again.
Ctrl_GameReversi* SelfPlay::Game() const {
    return FindGame<Ctrl_GameReversi>(objetos::kJuego);
}

std::optional<SelfPlay::Result> SelfPlay::PlayMatch() {
    Ctrl_GameReversi* game = Game();
    if (!Check(game != nullptr, "no reversi match in the scene \"" + app_.CurrentSceneName() + "\""))
        return {};
    if (!Check(!game->terminado, "the match is already over")) return {};

    // The computer's level, tapped on the difficulty panel; where the panel has no button for the
    // expert, the level goes in through the panel's own handler.
    if (game->iaReversi) game->iaReversi->millisExperto = options_.millisExperto;
    // Reads the level from the computer player at the time of the call, so it shows whether a
    // choice has taken effect. Without a computer player it gives 0, which is none of the levels 1
    // to 4.
    const auto nivelCpu = [game] { return game->iaReversi ? game->iaReversi->nivelIA : 0; };
    const bool sinBoton =
        app_.SceneRoot().Find(objetos::kNivelPrefijo + std::to_string(options_.nivelP2)) == nullptr;
    if (options_.nivelP2 == IA_Reversi::kNivelExperto && sinBoton) {
        game->SetDificultad(options_.nivelP2);
        if (!Check(nivelCpu() == options_.nivelP2, "the computer did not take the expert level")) return {};
    } else if (!ChooseLevel(objetos::kNivelPrefijo, options_.nivelP2, nivelCpu, game->pDificultad)) {
        return {};
    }

    Result result;
    const double start = app_.AppTime();
    // The snapshot and the count form the baseline for the first comparison and move forward
    // together; updating one without the other would record the wrong cell or miscount.
    Grid tablero = game->ObtTablero();
    int discos = Discos(tablero);
    bool avisoVisto = false;
    while (!game->terminado) {
        if (!CheckConsistent(*game)) return {};
        // Measured on the app's clock, so the limit counts match time and not how long the run
        // takes.
        if (app_.AppTime() - start > options_.maxSeconds) {
            Fail("the match did not end within " + std::to_string(static_cast<int>(options_.maxSeconds)) +
                 " s");
            return {};
        }
        // Every move adds exactly one disc; flips only change colours.
        const int ahora = Discos(game->ObtTablero());
        if (!Check(ahora >= discos,
                   "the disc count fell from " + std::to_string(discos) + " to " + std::to_string(ahora))) {
            return {};
        }
        // Seeing at most one new disc per pass is what lets RecordMove stop at the first one it
        // finds. From 4 discs, 5 is a move however many were flipped, while 6 would mean two moves
        // went by between checks.
        if (!Check(ahora <= discos + 1, "more than one disc was placed in one frame")) return {};
        if (ahora > discos) {
            const Grid nuevo = game->ObtTablero();
            RecordMove(tablero, nuevo, result);
            tablero = nuevo;
        }
        result.moves += ahora - discos;
        discos = ahora;

        const bool aviso = game->goAvisoPasar && game->goAvisoPasar->ActiveSelf();
        // Counted only when the notice appears, so one that stays up for many frames is a single
        // pass.
        if (aviso && !avisoVisto) ++result.passes;
        avisoVisto = aviso;

        if (game->turnoJugador == kPlayer1 && game->puedeMover && !game->EnPausa()) {
            if (!TapPlayer1(*game)) return {};
            // Goes back to the checks without running a frame, so player 1's disc is compared with
            // the snapshot before the computer's turn gets any time.
            continue;
        }
        // The expert thinks on its worker while the scene's pause runs; the manual clock waits for
        // it, so the pause seen is the game's own, as on a machine where the search fits in it.
        if (game->iaReversi) game->iaReversi->EsperarExperto(kEsperaExperto);
        driver_.frame();
    }
    if (!CheckConsistent(*game)) return {};
    // The loop ends as soon as the match is over, so a disc placed in the last step has not been
    // through the comparison above. It is recorded and counted here, or the move total would be
    // one short.
    if (Discos(game->ObtTablero()) > discos) RecordMove(tablero, game->ObtTablero(), result);
    result.moves += Discos(game->ObtTablero()) - discos;
    result.discsP1 = game->puntosP1;
    result.discsP2 = game->puntosP2;
    result.winner = result.discsP1 > result.discsP2   ? kPlayer1
                    : result.discsP2 > result.discsP1 ? kPlayer2
                                                      : 0;
    result.seconds = app_.AppTime() - start;
    if (!CheckEnd(*game, result)) return {};
    return result;
}

// Chooses a cell with the player logic and taps it through the driver. At the expert level the
// search for player 1 has to be started and waited for before ElegirFicha is asked. The cell must
// be empty before the tap and belong to player 1 right after it, so a refused tap is noticed at
// once.
bool SelfPlay::TapPlayer1(Ctrl_GameReversi& game) {
    if (options_.nivelP1 == IA_Reversi::kNivelExperto && game.iaReversi) {
        game.iaReversi->EmpezarBusqueda(kPlayer1);
        game.iaReversi->EsperarExperto(kEsperaExperto);
    }
    Ctrl_FichaReversi* ficha =
        game.iaReversi ? game.iaReversi->ElegirFicha(options_.nivelP1, kPlayer1) : nullptr;
    if (!Check(ficha != nullptr, "player 1 has marked cells but the player logic chose none")) return false;
    if (!Check(ficha->estadoAct == kEmpty, "player 1 chose the occupied cell " + Celda(*ficha))) return false;
    if (!Check(driver_.tap(ficha->GetNode()), "the cell " + Celda(*ficha) + " is not on screen"))
        return false;
    return Check(ficha->estadoAct == kPlayer1, "a tap on the marked cell " + Celda(*ficha) + " was refused");
}

bool SelfPlay::CheckConsistent(const Ctrl_GameReversi& game) {
    const std::string problem = game.ConsistencyProblem();
    return Check(problem.empty(), "consistency check: " + problem);
}

// Finds the cell that was empty before and is filled now; flipped discs are passed over because
// their cells were already occupied. The new disc's colour tells who moved. If nothing was added,
// nothing is recorded.
void SelfPlay::RecordMove(const Grid& before, const Grid& after, Result& result) const {
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (before[x][y] == kEmpty && after[x][y] != kEmpty) {
                result.moveList.push_back({after[x][y], {x, y}, app_.AppTime(), app_.FrameCount()});
                return;
            }
        }
    }
}

// Compares the finished match from several sides: counters against board, no legal move for either
// player, moves against discs, and the texts on the result panel. A full board of 64 needs 60
// moves; a match that stops at 40 discs needs 36.
bool SelfPlay::CheckEnd(const Ctrl_GameReversi& game, const Result& result) {
    const Grid grid = game.ObtTablero();
    if (!Check(CountDiscs(grid, kPlayer1) == result.discsP1 && CountDiscs(grid, kPlayer2) == result.discsP2,
               "the counters do not match the board")) {
        return false;
    }
    if (!Check(LegalMoves(grid, kPlayer1) == 0 && LegalMoves(grid, kPlayer2) == 0,
               "the match ended while a player could still move")) {
        return false;
    }
    if (!Check(result.moves == result.discsP1 + result.discsP2 - kDiscosIniciales,
               "the number of moves does not match the discs on the board")) {
        return false;
    }
    if (!Check(game.pFin && game.pFin->GetNode().ActiveInHierarchy(), "the result panel is not shown"))
        return false;
    // The panel keeps a separate pair of score texts for each outcome, indexed by the winner, with
    // 0 for a draw.
    const auto* p1 = game.pFin->lTxtPuntosP1Reversi[result.winner];
    const auto* p2 = game.pFin->lTxtPuntosP2Reversi[result.winner];
    return Check(
        p1 && p2 && p1->text == std::to_string(result.discsP1) && p2->text == std::to_string(result.discsP2),
        "the result panel shows other counts than the board");
}

bool SelfPlay::Restart() {
    // The rating prompt comes up over the result after a match until it is answered.
    if (!DeclineRatingPrompt()) return false;
    Ctrl_GameReversi* game = Game();
    if (!Check(game && game->pFin && game->pFin->btnRestart, "no result panel to restart from")) return false;
    if (!Check(driver_.tap(game->pFin->btnRestart->GetNode()), "the restart button is not shown"))
        return false;
    return WaitForNewMatch([this] {
        // Looked up again on each poll, as the match may not exist yet while the scene changes.
        // The wait ends once the difficulty panel is showing, which is where PlayMatch begins.
        const Ctrl_GameReversi* nuevo = Game();
        return nuevo && !nuevo->terminado && nuevo->pDificultad && nuevo->pDificultad->ActiveInHierarchy();
    });
}

}  // namespace reversi
