/*
 * Plays a morris match through the real scene and stops at the first failed check. PlayMatch sets
 * the computer's level, then loops: player 1 acts when it is on turn and no computer task is
 * pending, otherwise one frame runs, and each changed snapshot goes through the controller's
 * consistency check. Place, Move and Remove pick a cell or piece by nivelP1, send it as a tap or
 * drag and verify the effect at once. A failed check returns an empty result up the chain. Restart
 * comes after PlayMatch and waits until a fresh match shows its difficulty panel.
 */
#include "games/morris/selfplay.h"

#include <string>

#include "app/end_of_match_panel.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/random_source.h"
#include "games/morris/board_rules.h"
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/decisiones.h"
#include "games/morris/expert/expert_board.h"
#include "games/morris/ia_molino.h"
#include "games/morris/scene.h"

namespace morris {

namespace {

constexpr int kMinFichas = 3;

engine::Vec2 Centro(const engine::Node& node) {
    return node.WorldRect().Center();
}

std::string NombreCelda(int celda) {
    const PosAnillo p = PosDeCelda(celda);
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// What the frame loop watches for change: the board, the player on turn and a pending removal.
struct Huella {
    Tablero t{};
    int turno = 0;
    bool eliminando = false;
    // The end counts as a change, so the final state is still checked before the loop leaves.
    bool terminado = false;
    friend bool operator==(const Huella&, const Huella&) = default;
};

Huella HuellaDe(const Ctrl_GameMolino& g) {
    return {g.ObtTablero(), g.turnoJugador, g.eliminandoFicha, g.terminado};
}

}  // namespace

SelfPlay::SelfPlay(engine::App& app, Driver driver, Options options)
    : SelfPlayBase(app, {std::move(driver.frame), std::move(driver.tap)}),
      drag_(std::move(driver.drag)),
      options_(options) {}

// Looked up anew on each call, so that no pointer to the old match is kept across a restart.
Ctrl_GameMolino* SelfPlay::Game() const {
    return FindGame<Ctrl_GameMolino>(objetos::kJuego);
}

// True when the draw exceeds (nivelP1 + 1) times kAzarPorNivel: level 1 compares it with two
// shares, level 3 with four. The expert level is tested before this call, so it uses up no draw.
bool SelfPlay::Random() {
    return app_.Services().random.RangeFloat(0.0f, IA_Molino::kSorteoAzar) >
           static_cast<float>(options_.nivelP1 * IA_Molino::kAzarPorNivel + IA_Molino::kAzarPorNivel);
}

std::optional<SelfPlay::Result> SelfPlay::PlayMatch() {
    Ctrl_GameMolino* game = Game();
    if (!Check(game != nullptr, "no morris match in the scene \"" + app_.CurrentSceneName() + "\""))
        return {};
    if (!Check(!game->terminado, "the match is already over")) return {};
    if (!ChooseComputerLevel(*game)) return {};

    Result result;
    const double start = app_.AppTime();
    Huella antes = HuellaDe(*game);
    double ultimoCambio = app_.AppTime();
    while (!game->terminado) {
        // Measured from the last change, not from the start: with a limit of 10 s and a change at
        // 42 s, this fails once the clock passes 52 s.
        if (app_.AppTime() - ultimoCambio > options_.maxSecondsPerTurn) {
            Fail("nothing happened for " + std::to_string(static_cast<int>(options_.maxSecondsPerTurn)) +
                 " s with player " + std::to_string(game->turnoJugador) + " on turn" +
                 (game->eliminandoFicha ? ", a removal pending" : "") +
                 (game->faseAct == fase::mover ? ", moving" : ", placing") +
                 (game->CpuPensando() ? ", the computer waiting" : ", no computer task"));
            return {};
        }
        // Stops before another turn is played; winner stays 0 and the end checks are skipped, as
        // the match has no loser yet.
        if (result.turns >= options_.maxTurnos) {
            result.undecided = true;
            break;
        }
        // The expert thinks in real time while the clock here jumps from task to task: wait
        // for it, so that its answer is in before the computer's wait is over.
        if (game->iaMolino && !game->iaMolino->RespuestaLista()) game->iaMolino->EsperarRespuesta();
        if (game->turnoJugador == kJugador1 && !game->CpuPensando()) {
            if (!ActPlayer1(*game)) return {};
        } else {
            driver_.frame();
        }
        const Huella ahora = HuellaDe(*game);
        if (ahora == antes) continue;
        ultimoCambio = app_.AppTime();
        const std::string problema = game->ConsistencyProblem();
        if (!Check(problema.empty(), "after turn " + std::to_string(result.turns + 1) + ": " + problema))
            return {};
        // Only a handover counts, so a removal made while the same player stays on turn belongs to
        // the placement or move before it.
        if (ahora.turno != antes.turno) ++result.turns;
        // Only a removal raises the number of empty points: from 14, a placement leaves 13, a move
        // 14 and a removal 15.
        if (ContarFichas(ahora.t, kVacio) > ContarFichas(antes.t, kVacio)) ++result.removals;
        antes = ahora;
    }
    result.seconds = app_.AppTime() - start;
    result.piecesP1 = static_cast<int>(game->lFichasJug1.size());
    result.piecesP2 = static_cast<int>(game->lFichasJug2.size());
    if (result.undecided) return result;
    // The last turn ends the match without handing the turn over.
    ++result.turns;
    result.winner = game->ganador;
    if (!CheckEnd(*game)) return {};
    return result;
}

bool SelfPlay::ChooseComputerLevel(Ctrl_GameMolino& game) {
    if (game.iaMolino) {
        game.iaMolino->millisExperto = options_.millisExperto;
        game.iaMolino->profundidadExperto = options_.profundidadExperto;
    }
    const auto nivelCpu = [&game] { return game.iaMolino ? game.iaMolino->nivelCPU : 0; };
    // The other levels go through the button path even if no button is found; only the expert,
    // when the panel has no button for it, is set directly below.
    if (app_.SceneRoot().Find(objetos::kNivelPrefijo + std::to_string(options_.nivelP2)) ||
        options_.nivelP2 != IA_Molino::kNivelExperto) {
        return ChooseLevel(objetos::kNivelPrefijo, options_.nivelP2, nivelCpu, game.pDificultad);
    }
    if (!Check(game.pDificultad && game.pDificultad->ActiveInHierarchy(),
               "the difficulty panel is not shown"))
        return false;
    game.SetDificultadIA(options_.nivelP2);
    return Check(nivelCpu() == options_.nivelP2, "the controller did not take the expert level") &&
           Check(!game.pDificultad->ActiveSelf(), "the difficulty panel stayed open");
}

// Asks for player 1 by number, without the colour swap the other levels need. Empty when there is
// no computer player or it gives no turn; Place and Move then fail on their negative cell. Place
// reads only the target, Move both ends.
std::optional<Candidato> SelfPlay::ExpertTurn(Ctrl_GameMolino& game) {
    if (!game.iaMolino) return std::nullopt;
    game.iaMolino->millisExperto = options_.millisExperto;
    game.iaMolino->profundidadExperto = options_.profundidadExperto;
    const std::optional<expert::Move> m = game.iaMolino->TurnoExperto(kJugador1);
    if (!m) return std::nullopt;
    return Candidato{m->from, m->to};
}

bool SelfPlay::ActPlayer1(Ctrl_GameMolino& game) {
    // A pending removal is tested first, because the phase alone would send player 1 to place or
    // move instead.
    if (game.eliminandoFicha) return Remove(game);
    if (game.faseAct == fase::colocarFichas) return Place(game);
    return Move(game);
}

bool SelfPlay::Place(Ctrl_GameMolino& game) {
    const Tablero t = ColoresCambiados(game.ObtTablero());
    int celda = -1;
    if (options_.nivelP1 == IA_Molino::kNivelExperto) {
        if (const std::optional<Candidato> m = ExpertTurn(game)) celda = m->hasta;
    } else if (Random()) {
        const ListaCandidatos libres = CandidatosColocar(t);
        if (libres.n > 0) celda = libres.c[app_.Services().random.Range(0, libres.n)].hasta;
    } else {
        const Eleccion e = ElegirColocar(t, app_.Services().random);
        // The index counts within the candidates of this same swapped board, so the list must be
        // rebuilt from t.
        if (e.indice >= 0) celda = CandidatosColocar(t).c[e.indice].hasta;
    }
    if (!Check(celda >= 0, "player 1 is to place but no point is empty")) return false;
    Ctrl_PosicionMolino* p = game.PuntoDeCelda(celda);
    // Taken before the tap: a placement must lower it by exactly one, say from 5 to 4.
    const int faltan = game.numFichasJugadoresFaltan[0];
    if (!Check(p->seleccionable, "the empty point " + NombreCelda(celda) + " is not selectable"))
        return false;
    if (!Check(driver_.tap(p->GetNode()), "the point " + NombreCelda(celda) + " is not on screen"))
        return false;
    return Check(
        p->ficha && p->ficha->numJugador == kJugador1 && game.numFichasJugadoresFaltan[0] == faltan - 1,
        "a tap on the selectable point " + NombreCelda(celda) + " placed nothing");
}

bool SelfPlay::Move(Ctrl_GameMolino& game) {
    const Tablero t = ColoresCambiados(game.ObtTablero());
    const int fichas = static_cast<int>(game.lFichasJug1.size());
    Candidato m;
    if (options_.nivelP1 == IA_Molino::kNivelExperto) {
        if (const std::optional<Candidato> e = ExpertTurn(game)) m = *e;
    } else if (Random()) {
        // The random mover's rule: a movable piece uniformly, then one of its targets.
        std::vector<Candidato> elegidos;
        for (Ctrl_FichaMolino* f : game.lFichasJug1) {
            const ListaCeldas d = Destinos(game.ObtTablero(), f->posAct->Celda(), PuedeVolar(fichas, 0));
            if (d.n > 0) {
                // One target is drawn per movable piece, then one piece, so a piece with many
                // targets is no likelier to move: with one target against three, the odds are 1/2
                // and 1/6 each.
                const int k = app_.Services().random.Range(0, d.n);
                elegidos.push_back({static_cast<std::int8_t>(f->posAct->Celda()), d.celdas[k]});
            }
        }
        if (!elegidos.empty())
            m = elegidos[app_.Services().random.Range(0, static_cast<int>(elegidos.size()))];
    } else {
        const Eleccion e = ElegirMover(t, fichas, app_.Services().random);
        if (e.indice >= 0) m = CandidatosMover(t, fichas).c[e.indice];
    }
    if (!Check(m.desde >= 0, "player 1 is to move but has no move")) return false;
    Ctrl_PosicionMolino* desde = game.PuntoDeCelda(m.desde);
    Ctrl_PosicionMolino* hasta = game.PuntoDeCelda(m.hasta);
    // Kept before the drag, since the drag reports nothing: the move is proved by this very piece
    // standing on the target and the origin being empty.
    Ctrl_FichaMolino* ficha = desde->ficha;
    if (!Check(ficha && ficha->numJugador == kJugador1, "player 1 has no piece on " + NombreCelda(m.desde)))
        return false;
    drag_(Centro(ficha->GetNode()), Centro(hasta->GetNode()));
    return Check(
        hasta->ficha == ficha && !desde->ficha,
        "a drag from " + NombreCelda(m.desde) + " to " + NombreCelda(m.hasta) + " did not move the piece");
}

bool SelfPlay::Remove(Ctrl_GameMolino& game) {
    const std::vector<Ctrl_FichaMolino*> marcadas = game.FichasMarcadasEliminar();
    if (!Check(!marcadas.empty(), "player 1 is to remove a piece but none is marked")) return false;
    Ctrl_FichaMolino* elegida = nullptr;
    if (options_.nivelP1 == IA_Molino::kNivelExperto) {
        // The expert planned this removal together with its placement or move in ExpertTurn, so no
        // new search is asked for.
        elegida = game.iaMolino ? game.iaMolino->EliminacionPlaneada() : nullptr;
    } else if (Random()) {
        elegida = marcadas[app_.Services().random.Range(0, static_cast<int>(marcadas.size()))];
    } else {
        // Built in the order of marcadas, so that the chosen index names the same piece in both
        // lists.
        std::vector<int> celdas;
        for (const Ctrl_FichaMolino* f : marcadas) celdas.push_back(f->posAct->Celda());
        const Eleccion e =
            ElegirEliminar(ColoresCambiados(game.ObtTablero()), celdas, app_.Services().random);
        if (e.indice >= 0) elegida = marcadas[e.indice];
    }
    if (!Check(elegida != nullptr, "player 1 chose no piece to remove")) return false;
    const std::size_t antes = game.lFichasJug2.size();
    if (!Check(driver_.tap(elegida->GetNode()), "the marked piece is not on screen")) return false;
    return Check(game.lFichasJug2.size() == antes - 1, "a tap on a marked piece removed nothing");
}

bool SelfPlay::CheckEnd(const Ctrl_GameMolino& game) {
    const int perdedor = Rival(game.ganador);
    if (!Check(game.ganador == kJugador1 || game.ganador == kJugador2, "the match ended without a winner"))
        return false;
    const Tablero t = game.ObtTablero();
    const int fichas = ContarFichas(t, perdedor);
    const int faltan = game.numFichasJugadoresFaltan[perdedor - 1];
    // Two pieces with none left to place lose; two with four still to place do not.
    const bool sinFichas = fichas < kMinFichas && faltan == 0;
    // Being blocked counts only in the moving phase, and a player allowed to fly is tested with
    // that right.
    const bool bloqueado =
        game.faseAct == fase::mover && !PuedeMover(t, perdedor, PuedeVolar(fichas, faltan));
    if (!Check(sinFichas || bloqueado, "player " + std::to_string(game.ganador) + " won, but player " +
                                           std::to_string(perdedor) + " still has pieces and moves"))
        return false;
    return Check(game.pFin && game.pFin->GetNode().ActiveInHierarchy(), "the result panel is not shown");
}

bool SelfPlay::Restart() {
    if (!DeclineRatingPrompt()) return false;
    Ctrl_GameMolino* game = Game();
    if (!Check(game != nullptr, "no match to restart from")) return false;
    engine::Node* boton = game->terminado && game->pFin && game->pFin->btnRestart
                              ? &game->pFin->btnRestart->GetNode()
                              : app_.SceneRoot().Find(objetos::kRestart);
    if (!Check(boton && driver_.tap(*boton), "the restart button is not shown")) return false;
    // Game() is asked again each time, because the condition must hold for the new match: the old
    // one is already started or over.
    return WaitForNewMatch([this] {
        const Ctrl_GameMolino* nuevo = Game();
        return nuevo && !nuevo->Iniciada() && !nuevo->terminado && nuevo->pDificultad &&
               nuevo->pDificultad->ActiveInHierarchy();
    });
}

}  // namespace morris
