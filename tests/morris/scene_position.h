#pragma once

// Puts a position on a running morris scene through the controller's own piece template and
// lists, as if the match had reached it. Shared by the tests' fixture and the benchmarks.

#include "games/morris/board_rules.h"
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"

namespace morris_test {

inline void PutPosition(morris::Ctrl_GameMolino& g, const morris::Tablero& t, int toPlaceP1, int toPlaceP2,
                        int turn) {
    for (int celda = 0; celda < morris::kPuntos; ++celda) {
        if (t[celda] == morris::kVacio) continue;
        auto* ficha = g.pfFicha(*g.goFichas).GetComponent<morris::Ctrl_FichaMolino>();
        ficha->game = &g;
        ficha->SetPosicionAct(*g.PuntoDeCelda(celda));
        ficha->SetNumJugador(t[celda]);
        (t[celda] == morris::kJugador1 ? g.lFichasJug1 : g.lFichasJug2).push_back(ficha);
    }
    g.numFichasJugadoresFaltan = {toPlaceP1, toPlaceP2};
    if (g.txtNumFichasFaltanP1) g.txtNumFichasFaltanP1->text = std::to_string(toPlaceP1);
    if (g.txtNumFichasFaltanP2) g.txtNumFichasFaltanP2->text = std::to_string(toPlaceP2);
    g.TodasPosicionesHabilitar(false);
    if (toPlaceP1 + toPlaceP2 == 0) {
        g.CambiarFaseMov();
    } else {
        g.TodasPosicionesHabilitar(true);
    }
    g.turnoJugador = turn;
    g.ActualizarLabelTurno();
}

}  // namespace morris_test
