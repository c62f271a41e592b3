#include "games/checkers/perft.h"

#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"

namespace checkers {

namespace {

std::uint64_t Turnos(Ctrl_GameDamas& game, int turnos);

// Follows a move that has just been made: the rest of its chain, or the turn change and the
// turns after it.
std::uint64_t Seguir(Ctrl_GameDamas& game, int turnos) {
    if (game.seguirComiendo) {
        Ctrl_CasillaDamas& pieza = *game.CasillaSeguirComiendo();
        const Ctrl_GameDamas::Lista destinos = game.CasillasSeguirComiendo();
        std::uint64_t total = 0;
        const Ctrl_GameDamas::Momento antes = game.Guardar();
        for (Ctrl_CasillaDamas* d : destinos) {
            game.RealizarMovimiento(pieza, *d);
            total += Seguir(game, turnos);
            game.Restaurar(antes);
        }
        return total;
    }
    if (turnos == 1) return 1;
    game.AdelantarCambioTurno();
    if (game.terminado) return 0;
    return Turnos(game, turnos - 1);
}

std::uint64_t Turnos(Ctrl_GameDamas& game, int turnos) {
    if (turnos == 0) return 1;
    std::uint64_t total = 0;
    // Every move is taken back to the same position, so one snapshot serves all of them.
    const Ctrl_GameDamas::Momento antes = game.Guardar();
    const Ctrl_GameDamas::Lista movers = game.turnoAct == 1 ? game.lFichasP1 : game.lFichasP2;
    for (Ctrl_CasillaDamas* o : movers) {
        const Ctrl_GameDamas::Lista destinos = o->Destinos();
        for (Ctrl_CasillaDamas* d : destinos) {
            game.RealizarMovimiento(*o, *d);
            total += Seguir(game, turnos);
            game.Restaurar(antes);
        }
    }
    return total;
}

}  // namespace

std::uint64_t Perft(Ctrl_GameDamas& game, int turnos) {
    const bool registrar = game.registrarOpciones;
    game.registrarOpciones = false;
    const std::uint64_t total = game.terminado ? (turnos == 0 ? 1 : 0) : Turnos(game, turnos);
    game.registrarOpciones = registrar;
    return total;
}

}  // namespace checkers
