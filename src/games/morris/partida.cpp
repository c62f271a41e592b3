/*
 * Checks that a position can occur in a running match and counts the turn sequences that follow
 * from it. The count is recursive: Perft makes each placement or move, TrasJugada adds the
 * removals a mill earns, and TrasTurno passes the turn and calls Perft again with one turn fewer.
 * Positions are copied at each step, so no move has to be undone.
 */
#include "games/morris/partida.h"

#include <bit>

namespace morris {

namespace {

constexpr int kFichasParaSeguir = 3;

// The turn has been played (and its removal, if any): the match goes on with the rival, or ends.
// Returns the count of the `turnos` - 1 turns that follow.
std::uint64_t TrasTurno(EstadoPartida e, int turnos) {
    const int rival = Rival(e.turno);
    // A rival who cannot move ends the match. The finished sequence counts when no more turns were
    // asked for and adds nothing to a deeper count.
    if (!e.Colocando() && !PuedeMover(e.t, rival, e.Vuela(rival))) return turnos == 0 ? 1 : 0;
    e.turno = rival;
    return Perft(e, turnos);
}

// Takes the board with the piece already on celda and the turn not yet passed. Each possible
// removal counts as a turn of its own, so a mill with three removable pieces and turnos = 0 adds
// 3.
std::uint64_t TrasJugada(const EstadoPartida& e, int celda, int turnos) {
    if (!EnMolino(e.t, celda)) return TrasTurno(e, turnos);
    const int rival = Rival(e.turno);
    std::uint64_t n = 0;
    for (MascaraCeldas m = Removibles(e.t, rival); m != 0; m &= m - 1) {
        EstadoPartida sig = e;
        sig.t[std::countr_zero(m)] = kVacio;
        if (ContarFichas(sig.t, rival) < kFichasParaSeguir && sig.Faltan(rival) == 0) {
            n += turnos == 0 ? 1 : 0;
        } else {
            n += TrasTurno(sig, turnos);
        }
    }
    return n;
}

}  // namespace

// Returns an empty text for a playable position. The turn is checked first because later tests use
// it to look up counts.
std::string ProblemaPosicion(const EstadoPartida& e, bool eliminando) {
    if (e.turno != kJugador1 && e.turno != kJugador2) return "the player to move must be 1 or 2";
    for (int j = kJugador1; j <= kJugador2; ++j) {
        const std::string quien = "player " + std::to_string(j);
        if (e.Faltan(j) < 0 || e.Faltan(j) > kFichasPorJugador)
            return quien + " must have 0 to 9 pieces left to place";
        if (ContarFichas(e.t, j) + e.Faltan(j) > kFichasPorJugador)
            return quien + " has more than 9 pieces on the board and to place";
        if (e.Faltan(j) == 0 && ContarFichas(e.t, j) < kFichasParaSeguir)
            return quien + " has fewer than 3 pieces and none to place: the match is over";
    }
    // Turns alternate, so the player to place has as many pieces left as the other, or one more;
    // one who has just placed (and now removes) has as many, or one fewer.
    const int diferencia = e.Faltan(e.turno) - e.Faltan(Rival(e.turno)) + (eliminando ? 1 : 0);
    // With 5 against 4 left the difference is 1 and with 5 against 5 it is 0, both fine. A player
    // who has just placed, 4 against 5, gets -1 + 1 = 0.
    if (e.Colocando() && (diferencia < 0 || diferencia > 1))
        return "player " + std::to_string(e.turno) + " cannot be to place with " +
               std::to_string(e.Faltan(e.turno)) + " pieces left against " +
               std::to_string(e.Faltan(Rival(e.turno)));
    // Whoever is removing does not need an empty point or a move, so the last two tests are
    // skipped.
    if (eliminando) {
        if (ContarFichas(e.t, Rival(e.turno)) == 0) return "there is no piece of the other player to remove";
        return {};
    }
    if (e.Colocando() && ContarFichas(e.t, kVacio) == 0) return "no empty point is left to place on";
    if (!e.Colocando() && !PuedeMover(e.t, e.turno, e.Vuela(e.turno)))
        return "player " + std::to_string(e.turno) + " cannot move: the match is over";
    return {};
}

std::uint64_t Perft(const EstadoPartida& e, int turnos) {
    if (turnos == 0) return 1;
    std::uint64_t n = 0;
    if (e.Colocando()) {
        for (const std::int8_t celda : kRecorrido.celdas) {
            if (e.t[celda] != kVacio) continue;
            EstadoPartida sig = e;
            sig.t[celda] = static_cast<std::int8_t>(e.turno);
            // Has to come before TrasJugada, which asks this copy whether pieces are still to be
            // placed.
            --sig.faltan[e.turno - 1];
            n += TrasJugada(sig, celda, turnos - 1);
        }
        return n;
    }
    const bool vuela = e.Vuela(e.turno);
    for (const std::int8_t desde : kRecorrido.celdas) {
        if (e.t[desde] != e.turno) continue;
        for (const std::int8_t hasta : Destinos(e.t, desde, vuela)) {
            EstadoPartida sig = e;
            sig.t[hasta] = sig.t[desde];
            sig.t[desde] = kVacio;
            n += TrasJugada(sig, hasta, turnos - 1);
        }
    }
    return n;
}

}  // namespace morris
