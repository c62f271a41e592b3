/*
 * Picks a checkers move at the strength of a level number and hands it to the game as two square
 * pointers, origin and destination. ElegirJugada routes to a random draw, a one-move scoring or
 * the expert, and Movimiento plays the result for player 2. The expert works across calls:
 * EmpezarTurno starts it, RespuestaLista or EsperarRespuesta tells when it is done, and
 * JugadaExperta takes its answer. A chained capture is played hop by hop, so planSeguir_ carries
 * the later landings from JugadaExperta to ElegirSeguirComiendo.
 */
#include "games/checkers/ctrl_ia_damas.h"

#include <algorithm>
#include <string>

#include "engine/app.h"
#include "engine/random_source.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/expert/expert_player.h"

namespace checkers {

Ctrl_IaDamas::Ctrl_IaDamas() = default;
// Defined here and not in the header, where ExpertPlayer is only declared: deleting through the
// unique_ptr needs the full type.
Ctrl_IaDamas::~Ctrl_IaDamas() = default;

void Ctrl_IaDamas::Start() {
    if (!game) game = GetComponent<Ctrl_GameDamas>();
}

games::SearchLimits Ctrl_IaDamas::LimitesExperto() const {
    games::SearchLimits limits;
    limits.millis = millisExperto;
    limits.depth = profundidadExperto;
    return limits;
}

void Ctrl_IaDamas::OnDestroy() {
    PararBusqueda();
}

void Ctrl_IaDamas::EmpezarTurno() {
    planSeguir_.clear();
    // At any other level no search starts, and while no expert has been made RespuestaLista
    // answers true at once.
    if (nivelIA != kNivelExperto || !game) return;
    if (!experto_) experto_ = std::make_unique<expert::ExpertPlayer>();
    experto_->Start(expert::Position(game->ObtTablero(), kPlayer2), LimitesExperto());
}

bool Ctrl_IaDamas::RespuestaLista() const {
    return !experto_ || !experto_->Thinking();
}

void Ctrl_IaDamas::EsperarRespuesta() {
    if (experto_) experto_->Wait();
}

void Ctrl_IaDamas::PararBusqueda() {
    if (experto_) experto_->Stop();
    planSeguir_.clear();
}

Ctrl_IaDamas::Jugada Ctrl_IaDamas::JugadaExperta(int jugador) {
    planSeguir_.clear();
    if (!game) return {};
    if (!experto_) experto_ = std::make_unique<expert::ExpertPlayer>();
    std::optional<expert::Result> r;
    if (jugador == kPlayer2) {
        // The computer's turn takes the worker's answer; a search here would hold up the frame.
        r = experto_->Take();
        if (!r) {
            GetApp().LogLine("Ctrl_IaDamas: the expert has no answer for this turn");
            return JugadaCalculada(jugador);
        }
    } else {
        r = experto_->SearchNow(expert::Position(game->ObtTablero(), jugador), LimitesExperto());
    }
    if (!r->hasMove) return {};
    const expert::Move& m = r->move;
    GetApp().LogLine("Ctrl_IaDamas: expert score " + std::to_string(r->score) + ", depth " +
                     std::to_string(r->depth) + ", nodes " + std::to_string(r->nodes));
    auto casilla = [this](int index) { return game->mCasillas[expert::XOf(index)][expert::YOf(index)]; };
    // The game plays one hop at a time, so a capture goes first to landings[0] and not to the
    // final square. With three captures, landings[1] and landings[2] wait in planSeguir_.
    Jugada j{casilla(m.from), casilla(m.captures > 0 ? m.landings[0] : m.to)};
    for (int i = 1; i < m.captures; ++i)
        planSeguir_.push_back(casilla(m.landings[static_cast<std::size_t>(i)]));
    // The answer must be one of the match's own destinations; anything else is a fault of the
    // expert's board, and the one-move player covers for it.
    const Lista destinos = Destinos(*j.o);
    if (j.o->estado != jugador || std::find(destinos.begin(), destinos.end(), j.d) == destinos.end()) {
        GetApp().LogLine("Ctrl_IaDamas: the expert's move is not legal here");
        // The fallback plays another move, so the landings of the refused chain must not steer its
        // captures.
        planSeguir_.clear();
        return JugadaCalculada(jugador);
    }
    return j;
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
    // The planned landing is used up whether or not it is offered. One that is not in the list
    // means the capture has left the plan, so the rest is dropped and the draw below decides.
    if (!planSeguir_.empty()) {
        Ctrl_CasillaDamas* siguiente = planSeguir_.front();
        planSeguir_.erase(planSeguir_.begin());
        if (std::find(lista.begin(), lista.end(), siguiente) != lista.end()) return siguiente;
        planSeguir_.clear();
    }
    const int i = GetApp().Services().random.Range(0, static_cast<int>(lista.size()));
    return lista[static_cast<std::size_t>(i)];
}

Ctrl_IaDamas::Jugada Ctrl_IaDamas::ElegirJugada(int nivel, int jugador) {
    if (nivel <= kNivelAleatorio) return JugadaAleatoria(jugador);
    if (nivel == kNivelExperto) return JugadaExperta(jugador);
    if (nivel == kNivelMixto && GetApp().Services().random.Range(0, kSorteo) < kAzarNivelMixto) {
        return JugadaAleatoria(jugador);
    }
    return JugadaCalculada(jugador);
}

Ctrl_IaDamas::Lista Ctrl_IaDamas::Destinos(const Ctrl_CasillaDamas& casilla) const {
    return casilla.Destinos();
}

// A destination is drawn for each movable piece before the piece itself is drawn, and the two
// vectors share their index. With two movable pieces of one and three destinations, each piece has
// a chance of 1/2, so each of the three destinations has 1/6.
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

// TrasMovimiento crowns and ValorarEstado scores for player 2, so player 1's move is played on the
// turned board with its coordinates turned too: (2, 5) to (3, 4) becomes (5, 2) to (4, 3).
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
        // Real scores lie far above kMejorInicial, so the first candidate is taken without a draw.
        // A tie goes to the later move on 49 of 100 draws; with three equal moves the chances are
        // about 26, 25 and 49 percent in visiting order.
        if (vj.valor > mejorValor || (vj.valor == mejorValor && random.Range(0, kSorteo) >= kUmbralEmpate)) {
            mejorValor = vj.valor;
            mejor = vj.jugada;
        }
    }
    // Without a candidate both pointers are null, and EstadoTrasJugada would follow them.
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
