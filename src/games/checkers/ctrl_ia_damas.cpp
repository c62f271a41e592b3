#include "games/checkers/ctrl_ia_damas.h"

#include "engine/app.h"
#include "engine/random_source.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"

namespace checkers {

void Ctrl_IaDamas::Start() {
    if (!game) game = GetComponent<Ctrl_GameDamas>();
}

void Ctrl_IaDamas::Movimiento() {
    Jugar(ElegirJugada(nivelIA, kPlayer2));
}

void Ctrl_IaDamas::MovSeguirComiendo(Ctrl_CasillaDamas& casillaSelect, const Lista& lCasillasSeguirCominedo) {
    Ctrl_CasillaDamas* destino = ElegirSeguirComiendo(lCasillasSeguirCominedo);
    if (!destino || !game) {
        GetApp().LogLine("Ctrl_IaDamas: no landing square to continue the capture");
        return;
    }
    game->RealizarMovimiento(casillaSelect, *destino);
}

Ctrl_CasillaDamas* Ctrl_IaDamas::ElegirSeguirComiendo(const Lista& lista) {
    if (lista.empty()) return nullptr;
    const int i = GetApp().Services().random.Range(0, static_cast<int>(lista.size()));
    return lista[static_cast<std::size_t>(i)];
}

Ctrl_IaDamas::Jugada Ctrl_IaDamas::ElegirJugada(int nivel, int jugador) {
    if (nivel <= kNivelAleatorio) return JugadaAleatoria(jugador);
    if (nivel == kNivelMixto && GetApp().Services().random.Range(0, kSorteo) < kAzarNivelMixto) {
        return JugadaAleatoria(jugador);
    }
    return JugadaCalculada(jugador);
}

Ctrl_IaDamas::Lista Ctrl_IaDamas::Destinos(const Ctrl_CasillaDamas& casilla) const {
    return casilla.Destinos();
}

Ctrl_IaDamas::Jugada Ctrl_IaDamas::JugadaAleatoria(int jugador) {
    if (!game) return {};
    std::vector<Ctrl_CasillaDamas*> movers;
    std::vector<Ctrl_CasillaDamas*> destinos;
    auto& random = GetApp().Services().random;
    for (Ctrl_CasillaDamas* o : jugador == kPlayer1 ? game->lFichasP1 : game->lFichasP2) {
        const Lista lista = Destinos(*o);
        if (lista.empty()) continue;
        movers.push_back(o);
        destinos.push_back(lista[static_cast<std::size_t>(random.Range(0, static_cast<int>(lista.size())))]);
    }
    if (movers.empty()) return {};
    const auto i = static_cast<std::size_t>(random.Range(0, static_cast<int>(movers.size())));
    return {movers[i], destinos[i]};
}

EstadoDamas Ctrl_IaDamas::EstadoTrasJugada(int jugador, const Jugada& j) const {
    if (jugador == kPlayer2) return EstadoDamas::ObtEstadoDedeGame(*game, *j.o, *j.d);
    constexpr int kUltima = kBoardSize - 1;
    return EstadoDamas::ObtEstadoDedeGame(*game).Girado().TrasMovimiento(
        kUltima - j.o->posX, kUltima - j.o->posY, kUltima - j.d->posX, kUltima - j.d->posY);
}

std::vector<Ctrl_IaDamas::ValorJugada> Ctrl_IaDamas::ValorarCandidatos(int jugador) const {
    std::vector<ValorJugada> valores;
    if (!game) return valores;
    for (Ctrl_CasillaDamas* o : jugador == kPlayer1 ? game->lFichasP1 : game->lFichasP2) {
        for (Ctrl_CasillaDamas* d : Destinos(*o)) {
            const Jugada j{o, d};
            valores.push_back({j, EstadoTrasJugada(jugador, j).ValorarEstado()});
        }
    }
    return valores;
}

Ctrl_IaDamas::Jugada Ctrl_IaDamas::JugadaCalculada(int jugador) {
    int mejorValor = kMejorInicial;
    Jugada mejor;
    auto& random = GetApp().Services().random;
    for (const ValorJugada& vj : ValorarCandidatos(jugador)) {
        if (vj.valor > mejorValor || (vj.valor == mejorValor && random.Range(0, kSorteo) >= kUmbralEmpate)) {
            mejorValor = vj.valor;
            mejor = vj.jugada;
        }
    }
    if (mejor) {
        for (const std::string& linea : EstadoTrasJugada(jugador, mejor).Imprimir()) GetApp().LogLine(linea);
    }
    return mejor;
}

void Ctrl_IaDamas::Jugar(const Jugada& jugada) {
    if (!jugada || !game) {
        GetApp().LogLine("Ctrl_IaDamas: no legal move to play");
        return;
    }
    game->RealizarMovimiento(*jugada.o, *jugada.d);
}

}  // namespace checkers
