/*
 * Drives a match from outside, by taps and frames, and compares what the controller reports with
 * what the rules allow. PlayMatch picks the level and then loops: each pass looks at the move
 * count and the board, then either settles a promotion, taps a move for player 1 or waits for the
 * computer. The helpers report through Check and return false on a failure, which ends the match
 * at once without a result. The expert's promotion choice is kept in opcionPromocion_ between
 * ElegirExperto and Choose, as these run in different passes of the loop. PlayMatch needs a match
 * without moves, and Restart waits for such a match to appear.
 */
#include "games/chess/selfplay.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/end_of_match_panel.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/random_source.h"
#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_ficha_ajedrez.h"
#include "games/chess/ctrl_game_ajedrez.h"
#include "games/chess/ctrl_peon_promocion.h"
#include "games/chess/expert/board_bridge.h"
#include "games/chess/expert/search.h"
#include "games/chess/ia_ajedrez.h"
#include "games/chess/scene.h"

namespace chess {

namespace {

// The computer's move and the end of a match each come 2 s after the turn; far more means stuck.
constexpr double kEsperaMaxima = 10.0;

}  // namespace

SelfPlayAjedrez::SelfPlayAjedrez(engine::App& app, Driver driver, Options options)
    : SelfPlayBase(app, std::move(driver)), options_(options) {
    // Whether experto_ is set is also the switch TapPlayer1 uses to choose between a searched move
    // and the computer player's random one.
    if (options_.nivelP1 == IA_Ajedrez::kNivelExperto) experto_ = std::make_unique<expert::Searcher>();
}

// Defined here, where expert::Searcher is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
SelfPlayAjedrez::~SelfPlayAjedrez() = default;

Ctrl_GameAjedrez* SelfPlayAjedrez::Game() const {
    return FindGame<Ctrl_GameAjedrez>(objetos::kJuego);
}

// The condition is tested before the clock, so one that already holds costs no frame, and one that
// comes true in the last frame still counts. The limit is measured in app time, so the wait can
// only run out if `frame` moves that clock on.
bool SelfPlayAjedrez::WaitFor(const std::function<bool()>& done, double seconds) {
    const double limite = app_.AppTime() + seconds;
    while (!done()) {
        if (app_.AppTime() > limite) return false;
        driver_.frame();
    }
    return true;
}

std::optional<SelfPlayAjedrez::Result> SelfPlayAjedrez::PlayMatch() {
    Ctrl_GameAjedrez* game = Game();
    if (!Check(game != nullptr, "no chess match in the scene \"" + app_.CurrentSceneName() + "\"")) return {};
    if (!Check(!game->Terminada() && game->Jugadas() == 0, "the match has already begun")) return {};
    // Reads the level through the game on each call, so it shows the value after a tap or
    // SetDificultad. A game without a computer player reads as 0, which matches none of the
    // levels.
    const auto nivelCpu = [game] { return game->ia ? game->ia->nivelCPU : 0; };
    if (game->ia) {
        game->ia->millisExperto = options_.millisExperto;
        game->ia->profundidadExperto = options_.profundidadExperto;
    }
    if (options_.nivelP2 == IA_Ajedrez::kNivelExperto &&
        !app_.SceneRoot().Find(objetos::kNivelPrefijo + std::to_string(options_.nivelP2))) {
        // A panel without an Expert button: the level goes in through the controller's input.
        game->SetDificultad(options_.nivelP2);
        if (!Check(nivelCpu() == options_.nivelP2, "the controller did not take level 4")) return {};
    } else if (!ChooseLevel(objetos::kNivelPrefijo, options_.nivelP2, nivelCpu, nullptr)) {
        return {};
    }

    Result result;
    const double start = app_.AppTime();
    int jugadas = 0;
    while (!game->Terminada()) {
        // A pass of this loop plays at most one move, so the count may have risen by one at most
        // since the last look. A larger jump means that moves followed each other without being
        // checked.
        if (game->Jugadas() != jugadas) {
            if (!Check(game->Jugadas() == jugadas + 1, "more than one move was played in one frame"))
                return {};
            jugadas = game->Jugadas();
            // While a promotion is pending a pawn stands on the last row, which the board's
            // consistency check reports as a problem, so such a move is not checked here.
            if (!game->PromocionPendiente()) {
                const std::string problema = game->ConsistencyProblem();
                if (!Check(problema.empty(), "after move " + std::to_string(jugadas) + ": " + problema))
                    return {};
            }
        }
        // A pending promotion is settled before the match is cut off, so the last move counted is
        // a complete one. The winner stays 0, which marks the match as undecided.
        if (jugadas >= options_.maxPlies && !game->PromocionPendiente()) {
            result.plies = jugadas;
            result.seconds = app_.AppTime() - start;
            return result;
        }
        // Tested before the turn, because the turn stays with player 1 until the piece is chosen;
        // otherwise the next branch would try to tap another move with the chooser open.
        if (game->PromocionPendiente()) {
            if (!Check(game->turnoAct() == kJugador1, "the computer's promotion waits for the chooser"))
                return {};
            if (!Choose(*game, result)) return {};
            continue;
        }
        if (game->turnoAct() == kJugador1) {
            if (!TapPlayer1(*game, result)) return {};
            continue;
        }
        const int antes = game->Jugadas();
        // The pause before the computer's move passes in no time on the caller's clock; an expert
        // still thinking is waited for in real time, as its 1 s would pass within the 2 s pause.
        while (game->ia && game->ia->ExpertoPensando())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (!Check(WaitFor([&] { return game->Jugadas() != antes || game->Terminada(); }, kEsperaMaxima),
                   "the computer did not move within " + std::to_string(static_cast<int>(kEsperaMaxima)) +
                       " s")) {
            return {};
        }
    }
    // Read from the game again because the move that ends the match can end the loop before
    // `jugadas` has caught up: after a final move 41 it may still hold 40.
    result.plies = game->Jugadas();
    if (!CheckEnd(*game, result)) return {};
    // Taken after CheckEnd, so the time includes the wait for the result panel.
    result.seconds = app_.AppTime() - start;
    return result;
}

bool SelfPlayAjedrez::ElegirExperto(Ctrl_GameAjedrez& game, Ctrl_FichaAjedrez*& ficha,
                                    Ctrl_Casilla*& destino) {
    expert::Position pos = expert::FromTablero(game.tablero, false);
    expert::SearchLimits limits;
    limits.millis = options_.millisExperto;
    limits.depth = options_.profundidadExperto;
    // Nothing here sets this flag, so the limits above are what bounds the search.
    const std::atomic<bool> nunca{false};
    const expert::SearchResult r = experto_->Search(pos, limits, nunca);
    if (!Check(!r.move.IsNone(), "player 1 has a legal move but the expert found none")) return false;
    const Pos desde = expert::PosOf(r.move.from);
    ficha = game.Componente(game.tablero.PiezaEn(desde.x, desde.y));
    destino = game.Casilla(expert::PosOf(r.move.to));
    // Cleared for each move, so a choice can only come from the move just searched. Without a
    // promotion the loop does not run and the value stays -1.
    opcionPromocion_ = -1;
    for (int i = 0; i < Ctrl_PeonPromocion::kOpciones && r.move.promotion; ++i) {
        if (Ctrl_PeonPromocion::FichaDeOpcion(i) == expert::FichaOf(r.move.promotion)) opcionPromocion_ = i;
    }
    return true;
}

// Taps the piece's square, compares the marked squares with the legal ones, then taps the target.
// The move may come from either source; from there on both are played and checked alike.
bool SelfPlayAjedrez::TapPlayer1(Ctrl_GameAjedrez& game, Result&) {
    IA_Ajedrez* ia = game.ia;
    Ctrl_FichaAjedrez* ficha = nullptr;
    Ctrl_Casilla* destino = nullptr;
    if (experto_) {
        if (!ElegirExperto(game, ficha, destino)) return false;
    } else {
        if (!Check(ia && ia->CalcularMovIA(game, kJugador1), "player 1 has a legal move but none was chosen"))
            return false;
        ficha = ia->fichaMov;
        destino = ia->casillaMov;
    }
    if (!Check(ficha && destino, "player 1's move names no piece or square")) return false;
    Ctrl_Casilla* origen = game.Casilla(ficha->Posicion());
    // Built before the taps, since the second one moves the piece and its position would then no
    // longer be the origin.
    const std::string jugada =
        TextoPos(ficha->Posicion()) + " to " + TextoPos({destino->posX, destino->posY});
    if (!Check(origen && driver_.tap(origen->GetNode()),
               "the square of the piece on " + jugada + " is not on screen"))
        return false;
    if (!Check(game.fichaSelect == ficha, "a tap on the piece of " + jugada + " did not select it"))
        return false;
    // The markers show exactly the selected piece's legal squares.
    std::vector<Pos> marcadas;
    // Scanned row by row, so `marcadas` comes out ordered by y and then x. The legal squares are
    // sorted the same way below, which lets a plain vector comparison stand for a comparison of
    // sets: {3,5} and {2,4} become {2,4}, {3,5} on both sides.
    for (int y = 0; y < kTam; ++y) {
        for (int x = 0; x < kTam; ++x) {
            if (game.Casilla({x, y})->casillaMovPosible) marcadas.push_back({x, y});
        }
    }
    std::vector<Pos> legales = ficha->LPosPosibles(true);
    const auto orden = [](Pos a, Pos b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    std::sort(legales.begin(), legales.end(), orden);
    if (!Check(marcadas == legales, "the marked squares of " + jugada + " differ from the legal ones"))
        return false;
    const int antes = game.Jugadas();
    if (!Check(driver_.tap(destino->GetNode()), "the target square of " + jugada + " is not on screen"))
        return false;
    // The count is read right after the tap, without WaitFor, so the move must have been played by
    // the time `tap` returns. A move that opens the chooser has to count as well.
    return Check(game.Jugadas() == antes + 1, "a tap on the marked square of " + jugada + " was refused");
}

bool SelfPlayAjedrez::Choose(Ctrl_GameAjedrez& game, Result& result) {
    if (!Check(game.pPromocion && game.pPromocion->GetNode().ActiveInHierarchy(),
               "a promotion is pending but the chooser is not shown")) {
        return false;
    }
    // Checked before an option is tapped, since the tap is meant to change the selection.
    if (!Check(game.pPromocion->iPiezaPromocion == Ctrl_PeonPromocion::kOpcionReina,
               "the chooser opened without the queen preselected")) {
        return false;
    }
    const int opcion = opcionPromocion_ >= 0 ? opcionPromocion_
                                             : app_.Services().random.Range(0, Ctrl_PeonPromocion::kOpciones);
    // Used up here, so the expert's choice cannot leak into a later promotion.
    opcionPromocion_ = -1;
    engine::Node* boton = app_.SceneRoot().Find(objetos::kOpcionPrefijo + std::to_string(opcion));
    engine::Node* ok = app_.SceneRoot().Find(objetos::kPromocionOk);
    if (!Check(boton && ok && driver_.tap(*boton) && driver_.tap(*ok),
               "the chooser's buttons are not on screen"))
        return false;
    // The controller must keep the promoted pawn selected after the OK button, as this is how the
    // changed piece is found.
    Ctrl_FichaAjedrez* peon = game.fichaSelect;
    if (!Check(peon && peon->Datos().ficha == Ctrl_PeonPromocion::FichaDeOpcion(opcion),
               "the pawn did not become the chosen piece")) {
        return false;
    }
    ++result.promotions;
    return Check(!game.PromocionPendiente() && game.turnoAct() == kJugador2,
                 "the turn did not pass after the promotion");
}

bool SelfPlayAjedrez::CheckEnd(Ctrl_GameAjedrez& game, Result& result) {
    // The player to move has no legal move and loses.
    const int perdedor = game.turnoAct();
    // Whether the king is in check is not asked, so a player who is stalemated loses too.
    if (!Check(!game.tablero.HayMovimientoLegal(perdedor),
               "the match ended while player " + std::to_string(perdedor) + " could still move")) {
        return false;
    }
    result.winner = perdedor == kJugador1 ? kJugador2 : kJugador1;
    const std::string problema = game.ConsistencyProblem();
    if (!Check(problema.empty(), "at the end: " + problema)) return false;
    // The panel may open some time after the last move, so its crown is read only once the panel
    // is active.
    if (!Check(WaitFor([&] { return game.pFin && game.pFin->GetNode().ActiveInHierarchy(); }, kEsperaMaxima),
               "the result panel did not open")) {
        return false;
    }
    const bool ganoHumano = result.winner == kJugador1;
    return Check(game.pFin->coronaWin->ActiveSelf() == ganoHumano, "the result panel shows the wrong crown");
}

bool SelfPlayAjedrez::Restart() {
    if (!DeclineRatingPrompt()) return false;
    Ctrl_GameAjedrez* game = Game();
    if (!Check(game != nullptr, "no chess match to restart")) return false;
    // The result panel's button is used while that panel is up; an undecided match has no such
    // panel and is restarted from the bar.
    engine::Node* boton = game->pFin && game->pFin->GetNode().ActiveInHierarchy() && game->pFin->btnRestart
                              ? &game->pFin->btnRestart->GetNode()
                              : app_.SceneRoot().Find(objetos::kRestart);
    if (!Check(boton && driver_.tap(*boton), "the restart button is not shown")) return false;
    if (!ConfirmLeaving()) return false;
    // The game is looked up anew in each test instead of keeping the pointer from above. A
    // finished match fails on Terminada and one stopped midway on its move count, so neither can
    // pass for the new match.
    return WaitForNewMatch([this] {
        const Ctrl_GameAjedrez* nuevo = Game();
        return nuevo && !nuevo->Terminada() && nuevo->Jugadas() == 0 && nuevo->pDificultad &&
               nuevo->pDificultad->ActiveInHierarchy();
    });
}

}  // namespace chess
