#include "games/morris/position.h"

namespace morris {

namespace {

bool Vencido(const EstadoPartida& e, int jugador) {
    return e.Faltan(jugador) == 0 && ContarFichas(e.t, jugador) < kFichasParaSeguir;
}

}  // namespace

std::string FinDePartida(const EstadoPartida& e) {
    if (Vencido(e, e.turno))
        return "player " + std::to_string(e.turno) +
               " has fewer than 3 pieces and none to place: the match is over";
    if (!e.Colocando() && !PuedeMover(e.t, e.turno, e.Vuela(e.turno)))
        return "player " + std::to_string(e.turno) + " cannot move: the match is over";
    return {};
}

std::string ProblemaPosicion(const EstadoPartida& e, bool eliminando, bool aceptarTerminada) {
    if (e.turno != kJugador1 && e.turno != kJugador2) return "the player to move must be 1 or 2";
    for (int j = kJugador1; j <= kJugador2; ++j) {
        const std::string quien = "player " + std::to_string(j);
        if (e.Faltan(j) < 0 || e.Faltan(j) > kFichasPorJugador)
            return quien + " must have 0 to 9 pieces left to place";
        if (ContarFichas(e.t, j) + e.Faltan(j) > kFichasPorJugador)
            return quien + " has more than 9 pieces on the board and to place";
    }
    // The removal that leaves a player with two pieces ends the match as the turn passes to that
    // player, so a beaten player is always the one to move, and only one player is ever beaten.
    if (Vencido(e, Rival(e.turno)))
        return "player " + std::to_string(Rival(e.turno)) +
               " has fewer than 3 pieces and none to place, so the match ended with player " +
               std::to_string(Rival(e.turno)) + " to move";
    if (Vencido(e, e.turno) && (eliminando || !aceptarTerminada)) return FinDePartida(e);
    // Turns alternate, so the player to place has as many pieces left as the other, or one more;
    // one who has just placed (and now removes) has as many, or one fewer.
    const int diferencia = e.Faltan(e.turno) - e.Faltan(Rival(e.turno)) + (eliminando ? 1 : 0);
    if (e.Colocando() && (diferencia < 0 || diferencia > 1))
        return "player " + std::to_string(e.turno) + " cannot be to place with " +
               std::to_string(e.Faltan(e.turno)) + " pieces left against " +
               std::to_string(e.Faltan(Rival(e.turno)));
    if (eliminando) {
        if (ContarFichas(e.t, Rival(e.turno)) == 0) return "there is no piece of the other player to remove";
        return {};
    }
    if (Vencido(e, e.turno)) return {};
    if (e.Colocando() && ContarFichas(e.t, kVacio) == 0) return "no empty point is left to place on";
    return aceptarTerminada ? std::string{} : FinDePartida(e);
}

}  // namespace morris
