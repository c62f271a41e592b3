#include "games/morris/ia_molino.h"

#include <string>

#include "engine/app.h"
#include "engine/node.h"
#include "engine/random_source.h"
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/decisiones.h"

namespace morris {

namespace {

std::string Valores(const char* que, const std::vector<int>& valores, int elegido) {
    std::string s = std::string("IA_Molino: ") + que + " values";
    for (const int v : valores) s += " " + std::to_string(v);
    return s + ", chosen " + std::to_string(elegido);
}

}  // namespace

void IA_Molino::Start() {
    if (!game) game = GetComponent<Ctrl_GameMolino>();
}

int IA_Molino::FichasJug2() const {
    return game ? static_cast<int>(game->lFichasJug2.size()) : 0;
}

bool IA_Molino::AccionAleatoria() {
    return GetApp().Services().random.RangeFloat(0.0f, kSorteoAzar) >
           static_cast<float>(nivelCPU * kAzarPorNivel + kAzarPorNivel);
}

Movimiento IA_Molino::ObtMovAleatorioFaseColocar() {
    std::vector<Ctrl_PosicionMolino*> libres;
    for (const std::int8_t celda : kRecorrido.celdas) {
        Ctrl_PosicionMolino* p = game->PuntoDeCelda(celda);
        if (p && !p->ficha) libres.push_back(p);
    }
    if (libres.empty()) return {};
    return {nullptr, libres[GetApp().Services().random.Range(0, static_cast<int>(libres.size()))]};
}

Movimiento IA_Molino::ObtMovAleatorioFaseMover() {
    std::vector<Movimiento> posibles;
    engine::RandomSource& random = GetApp().Services().random;
    const std::vector<Ctrl_FichaMolino*> propias =
        game->turnoJugador == kJugador1 ? game->lFichasJug1 : game->lFichasJug2;
    for (Ctrl_FichaMolino* f : propias) {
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
    if (AccionAleatoria()) return ObtMovAleatorioFaseColocar();
    const EstadoMolino s = EstadoMolino::ObtEstadoJuego(*game);
    GetApp().LogLine(s.ImprimirMatriz());
    const Tablero t = s.ObtTablero();
    std::vector<int> valores;
    const Eleccion e = ElegirColocar(t, GetApp().Services().random, &valores);
    GetApp().LogLine(Valores("placement", valores, e.indice));
    if (e.indice < 0) return {};
    return {nullptr, game->PuntoDeCelda(CandidatosColocar(t).c[e.indice].hasta)};
}

Movimiento IA_Molino::ObtMovHFaseMover() {
    if (!game) return {};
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
    const Candidato m = CandidatosMover(t, FichasJug2()).c[e.indice];
    Ctrl_PosicionMolino* desde = game->PuntoDeCelda(m.desde);
    return {desde ? desde->ficha : nullptr, game->PuntoDeCelda(m.hasta)};
}

Movimiento IA_Molino::ObtFichaBorrarHeuristico() {
    if (!game) return {};
    if (AccionAleatoria()) return ObtFichaBorrarAleatorio();
    const EstadoMolino s = EstadoMolino::ObtEstadoJuego(*game);
    const std::vector<Ctrl_FichaMolino*> marcadas = game->FichasMarcadasEliminar();
    std::vector<int> celdas;
    for (const Ctrl_FichaMolino* f : marcadas) celdas.push_back(Celda(ObtPosFicha(*f)));
    std::vector<int> valores;
    const Eleccion e = ElegirEliminar(s.ObtTablero(), celdas, GetApp().Services().random, &valores);
    GetApp().LogLine(Valores("removal", valores, e.indice));
    if (e.indice < 0) return {};
    return {marcadas[e.indice], nullptr};
}

PosAnillo IA_Molino::ObtPosFicha(const Ctrl_FichaMolino& fichaAct) const {
    const Ctrl_PosicionMolino* p = fichaAct.posAct;
    if (!p || !game) return {0, 0};
    if (p->iCuadrado < 0 || p->iCuadrado >= kCuadrados) return {p->iCuadrado, 0};
    for (int i = 0; i < kPuntosPorCuadrado; ++i) {
        if (game->Punto(p->iCuadrado, i) == p) return {p->iCuadrado, i};
    }
    return {p->iCuadrado, 0};
}

}  // namespace morris
