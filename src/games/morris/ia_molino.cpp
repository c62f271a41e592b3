/*
 * Chooses the computer's placements, moves and removals by one of three ways: the expert search, a
 * heuristic over listed candidates, or a random pick. At expert level EmpezarTurno starts a search
 * on a worker, RespuestaLista tells when it is done, and the phase method then collects the answer
 * through TurnoExperto. One expert answer covers a whole turn, so its removal is kept in
 * eliminarPlan_ until ObtFichaBorrarHeuristico asks for it. An expert answer that doesn't fit the
 * match falls through to the choice used by the other levels.
 */
#include "games/morris/ia_molino.h"

#include <algorithm>
#include <string>

#include "engine/app.h"
#include "engine/node.h"
#include "engine/random_source.h"
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/decisiones.h"
#include "games/morris/expert/expert_player.h"

namespace morris {

namespace {

std::string Valores(const char* que, const std::vector<int>& valores, int elegido) {
    std::string s = std::string("IA_Molino: ") + que + " values";
    for (const int v : valores) s += " " + std::to_string(v);
    return s + ", chosen " + std::to_string(elegido);
}

}  // namespace

// Defined here, where ExpertPlayer is a complete type, as a unique_ptr needs to delete one.
IA_Molino::IA_Molino() = default;
IA_Molino::~IA_Molino() = default;

void IA_Molino::Start() {
    if (!game) game = GetComponent<Ctrl_GameMolino>();
}

games::SearchLimits IA_Molino::LimitesExperto() const {
    games::SearchLimits limits;
    limits.millis = millisExperto;
    limits.depth = profundidadExperto;
    return limits;
}

void IA_Molino::OnDestroy() {
    PararBusqueda();
}

// The side to move is the argument, not game->turnoJugador, so the caller decides for whom the
// search is made.
EstadoPartida IA_Molino::EstadoActual(int jugador) const {
    EstadoPartida e;
    e.t = game->ObtTablero();
    e.faltan = {game->numFichasJugadoresFaltan[0], game->numFichasJugadoresFaltan[1]};
    e.turno = jugador;
    return e;
}

void IA_Molino::EmpezarTurno() {
    // Cleared before the early return, so a removal planned in an earlier turn can't survive a
    // change of level.
    eliminarPlan_ = expert::kNone;
    if (nivelCPU != kNivelExperto || !game) return;
    if (!experto_) experto_ = std::make_unique<expert::ExpertPlayer>();
    experto_->Start(expert::Position(EstadoActual(kJugador2)), LimitesExperto());
}

// With no expert built there is nothing to wait for, so the answer counts as ready.
bool IA_Molino::RespuestaLista() const {
    return !experto_ || !experto_->Thinking();
}

void IA_Molino::EsperarRespuesta() {
    if (experto_) experto_->Wait();
}

// The planned removal belongs to the abandoned search and goes with it.
void IA_Molino::PararBusqueda() {
    if (experto_) experto_->Stop();
    eliminarPlan_ = expert::kNone;
}

// For player 2 this collects the search begun by EmpezarTurno, which must have run first; for
// player 1 it searches on the spot and blocks the caller until the limits end it. No value means
// no answer or no legal turn, and the plan is then empty.
std::optional<expert::Move> IA_Molino::TurnoExperto(int jugador) {
    eliminarPlan_ = expert::kNone;
    if (!game) return std::nullopt;
    if (!experto_) experto_ = std::make_unique<expert::ExpertPlayer>();
    std::optional<expert::Result> r;
    if (jugador == kJugador2) {
        // The computer's turn takes the worker's answer; a search here would hold up the frame.
        r = experto_->Take();
        if (!r) {
            GetApp().LogLine("IA_Molino: the expert has no answer for this turn");
            return std::nullopt;
        }
    } else {
        r = experto_->SearchNow(expert::Position(EstadoActual(jugador)), LimitesExperto());
    }
    if (!r->hasMove) return std::nullopt;
    GetApp().LogLine("IA_Molino: expert score " + std::to_string(r->score) + ", depth " +
                     std::to_string(r->depth) + ", nodes " + std::to_string(r->nodes));
    // Stays kNone when the move closes no mill; otherwise it is the cell EliminacionPlaneada will
    // look for.
    eliminarPlan_ = r->move.remove;
    return r->move;
}

// Uses the plan up even when nothing matches, so it serves one removal at most. Only a piece the
// match has marked as removable is returned; null sends the caller on to its other choices.
Ctrl_FichaMolino* IA_Molino::EliminacionPlaneada() {
    if (!game || eliminarPlan_ == expert::kNone) return nullptr;
    const int celda = eliminarPlan_;
    eliminarPlan_ = expert::kNone;
    for (Ctrl_FichaMolino* f : game->FichasMarcadasEliminar()) {
        if (f->posAct && f->posAct->Celda() == celda) return f;
    }
    return nullptr;
}

int IA_Molino::FichasJug2() const {
    return game ? static_cast<int>(game->lFichasJug2.size()) : 0;
}

bool IA_Molino::AccionAleatoria() {
    // The threshold equals (nivelCPU + 1) * kAzarPorNivel: one step at level 0, three at level 2.
    // A roll above it means a random action, so with a positive step a higher level plays at
    // random less often.
    return GetApp().Services().random.RangeFloat(0.0f, kSorteoAzar) >
           static_cast<float>(nivelCPU * kAzarPorNivel + kAzarPorNivel);
}

// Needs a match, which its caller has checked. The size is passed as Range's upper end, so the
// pick relies on that end being exclusive.
Movimiento IA_Molino::ObtMovAleatorioFaseColocar() {
    std::vector<Ctrl_PosicionMolino*> libres;
    for (const std::int8_t celda : kRecorrido.celdas) {
        Ctrl_PosicionMolino* p = game->PuntoDeCelda(celda);
        if (p && !p->ficha) libres.push_back(p);
    }
    if (libres.empty()) return {};
    return {nullptr, libres[GetApp().Services().random.Range(0, static_cast<int>(libres.size()))]};
}

// Draws one target for each piece that can move, then one of those pieces. Pieces are thus equally
// likely, not moves: with one piece having 1 target and another 4, the single move has a chance of
// 1/2 and each of the four 1/8.
Movimiento IA_Molino::ObtMovAleatorioFaseMover() {
    std::vector<Movimiento> posibles;
    engine::RandomSource& random = GetApp().Services().random;
    const std::vector<Ctrl_FichaMolino*> propias =
        game->turnoJugador == kJugador1 ? game->lFichasJug1 : game->lFichasJug2;
    for (Ctrl_FichaMolino* f : propias) {
        // Each call refills the match's one shared list, so the target has to be drawn before the
        // next piece is tried.
        game->CalcularPosicionesValidas(*f, false);
        if (game->lPosicionesValidas.empty()) continue;
        const int k = random.Range(0, static_cast<int>(game->lPosicionesValidas.size()));
        posibles.push_back({f, game->lPosicionesValidas[k]});
    }
    if (posibles.empty()) return {};
    return posibles[random.Range(0, static_cast<int>(posibles.size()))];
}

Movimiento IA_Molino::ObtFichaBorrarAleatorio() {
    const std::vector<Ctrl_FichaMolino*> marcadas = game->FichasMarcadasEliminar();
    if (marcadas.empty()) return {};
    return {marcadas[GetApp().Services().random.Range(0, static_cast<int>(marcadas.size()))], nullptr};
}

Movimiento IA_Molino::ObtMovFaseColocar() {
    if (!game) return {};
    if (nivelCPU == kNivelExperto) {
        const std::optional<expert::Move> m = TurnoExperto(kJugador2);
        // Accepted only if it is a placement on a point that exists and is still empty.
        Ctrl_PosicionMolino* p = m && m->from == expert::kNone ? game->PuntoDeCelda(m->to) : nullptr;
        if (p && !p->ficha) return {nullptr, p};
        GetApp().LogLine("IA_Molino: the expert's placement is not legal here");
    }
    if (AccionAleatoria()) return ObtMovAleatorioFaseColocar();
    const EstadoMolino s = EstadoMolino::ObtEstadoJuego(*game);
    GetApp().LogLine(s.ImprimirMatriz());
    const Tablero t = s.ObtTablero();
    std::vector<int> valores;
    const Eleccion e = ElegirColocar(t, GetApp().Services().random, &valores);
    GetApp().LogLine(Valores("placement", valores, e.indice));
    if (e.indice < 0) return {};
    // e.indice is a position in the candidate list, which is rebuilt here from the same t; another
    // board would make the index name a different point.
    return {nullptr, game->PuntoDeCelda(CandidatosColocar(t).c[e.indice].hasta)};
}

Movimiento IA_Molino::ObtMovHFaseMover() {
    if (!game) return {};
    if (nivelCPU == kNivelExperto) {
        const std::optional<expert::Move> m = TurnoExperto(kJugador2);
        Ctrl_PosicionMolino* desde = m && m->from != expert::kNone ? game->PuntoDeCelda(m->from) : nullptr;
        Ctrl_PosicionMolino* hasta = m ? game->PuntoDeCelda(m->to) : nullptr;
        if (desde && desde->ficha && desde->ficha->numJugador == kJugador2 && hasta) {
            // The match's own rules have the last word: the expert's target must be among the
            // valid points it lists for that piece. The call also replaces the contents of
            // lPosicionesValidas.
            game->CalcularPosicionesValidas(*desde->ficha, false);
            const auto& validas = game->lPosicionesValidas;
            if (std::find(validas.begin(), validas.end(), hasta) != validas.end())
                return {desde->ficha, hasta};
        }
        GetApp().LogLine("IA_Molino: the expert's move is not legal here");
    }
    if (AccionAleatoria()) return ObtMovAleatorioFaseMover();
    const EstadoMolino s = EstadoMolino::ObtEstadoJuego(*game);
    GetApp().LogLine(s.ImprimirMatriz());
    const Tablero t = s.ObtTablero();
    std::vector<int> valores;
    const Eleccion e = ElegirMover(t, FichasJug2(), GetApp().Services().random, &valores);
    ultimosNodos = e.nodos;
    // Candidates below the best so far carry a bound, not their exact value.
    GetApp().LogLine(Valores("move", valores, e.indice) + ", nodes " + std::to_string(e.nodos));
    if (e.indice < 0) return {};
    // Both the board and the piece count must be those given to ElegirMover, or the index would
    // pick another candidate.
    const Candidato m = CandidatosMover(t, FichasJug2()).c[e.indice];
    Ctrl_PosicionMolino* desde = game->PuntoDeCelda(m.desde);
    return {desde ? desde->ficha : nullptr, game->PuntoDeCelda(m.hasta)};
}

// A removal planned with the expert's move goes first, so that the turn ends as it was searched.
// Without one, or at other levels, the choice is random or by value.
Movimiento IA_Molino::ObtFichaBorrarHeuristico() {
    if (!game) return {};
    if (nivelCPU == kNivelExperto) {
        if (Ctrl_FichaMolino* f = EliminacionPlaneada()) return {f, nullptr};
    }
    if (AccionAleatoria()) return ObtFichaBorrarAleatorio();
    const EstadoMolino s = EstadoMolino::ObtEstadoJuego(*game);
    const std::vector<Ctrl_FichaMolino*> marcadas = game->FichasMarcadasEliminar();
    std::vector<int> celdas;
    // celdas runs parallel to marcadas, so e.indice serves for both; leaving a piece out of one
    // list would remove the wrong one.
    for (const Ctrl_FichaMolino* f : marcadas) celdas.push_back(Celda(ObtPosFicha(*f)));
    std::vector<int> valores;
    const Eleccion e = ElegirEliminar(s.ObtTablero(), celdas, GetApp().Services().random, &valores);
    GetApp().LogLine(Valores("removal", valores, e.indice));
    if (e.indice < 0) return {};
    return {marcadas[e.indice], nullptr};
}

// Finds the ring index by comparing point pointers along the piece's square: the point at index 5
// of square 2 gives {2, 5}, which is cell 21. A piece without a point gives {0, 0}, the same value
// as a piece on the first corner, and a point not found on its square gives index 0.
PosAnillo IA_Molino::ObtPosFicha(const Ctrl_FichaMolino& fichaAct) const {
    const Ctrl_PosicionMolino* p = fichaAct.posAct;
    if (!p || !game) return {0, 0};
    // A square outside 0 to 2 is handed back as it is, without asking the match for its points.
    if (p->iCuadrado < 0 || p->iCuadrado >= kCuadrados) return {p->iCuadrado, 0};
    for (int i = 0; i < kPuntosPorCuadrado; ++i) {
        if (game->Punto(p->iCuadrado, i) == p) return {p->iCuadrado, i};
    }
    return {p->iCuadrado, 0};
}

}  // namespace morris
