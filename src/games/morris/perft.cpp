#include "games/morris/perft.h"

#include <bit>

namespace morris {

namespace {

// The turn has been played (and its removal, if any): the match goes on with the rival, or ends.
// Returns the count of the `turnos` - 1 turns that follow.
std::uint64_t TrasTurno(EstadoPartida e, int turnos) {
    const int rival = Rival(e.turno);
    if (!e.Colocando() && !PuedeMover(e.t, rival, e.Vuela(rival))) return turnos == 0 ? 1 : 0;
    e.turno = rival;
    return Perft(e, turnos);
}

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

std::uint64_t Perft(const EstadoPartida& e, int turnos) {
    if (turnos == 0) return 1;
    // A finished match has no turn left to play, whatever moves its pieces would still have.
    if (!FinDePartida(e).empty()) return 0;
    std::uint64_t n = 0;
    if (e.Colocando()) {
        for (const std::int8_t celda : kRecorrido.celdas) {
            if (e.t[celda] != kVacio) continue;
            EstadoPartida sig = e;
            sig.t[celda] = static_cast<std::int8_t>(e.turno);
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
