#include "games/reversi/ia_reversi.h"

#include <bit>
#include <string>

#include "engine/app.h"
#include "engine/node.h"
#include "engine/random_source.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"

namespace reversi {

void IA_Reversi::Start() {
    if (!game) game = GetComponent<Ctrl_GameReversi>();
}

void IA_Reversi::ClickIaCalculado() {
    Jugar(ElegirFicha(nivelIA, kPlayer2));
}

Ctrl_FichaReversi* IA_Reversi::ElegirFicha(int nivel, int jugador) {
    if (nivel == kNivelAleatorio) return ObtFichaAleatoria();
    if (nivel == kNivelMixto && GetApp().Services().random.Range(0, kSorteo) <= kMaxAzarNivelMixto) {
        return ObtFichaAleatoria();
    }
    return ObtFichaCalculada(jugador);
}

Ctrl_FichaReversi* IA_Reversi::ObtFichaAleatoria() {
    if (!game) return nullptr;
    MoveMask marcadas = game->Marcadas();
    if (marcadas == 0) return nullptr;
    // The drawn index counts the marked cells in visiting order: drop that many of the lowest.
    for (int i = GetApp().Services().random.Range(0, std::popcount(marcadas)); i > 0; --i) {
        marcadas &= marcadas - 1;
    }
    const Cell cell = CellOfBit(std::countr_zero(marcadas));
    return game->mFichas[cell.x][cell.y];
}

Ctrl_FichaReversi* IA_Reversi::ObtFichaCalculada(int jugador) {
    if (!game) return nullptr;
    const EstadoReversi estado(*game);
    int mejorValor = kMejorInicial;
    Ctrl_FichaReversi* mejor = nullptr;
    for (const ValorCasilla& vc : ValorarPosibles(estado, game->Marcadas(), jugador)) {
        Ctrl_FichaReversi* ficha = game->mFichas[vc.cell.x][vc.cell.y];
        if (vc.valor > mejorValor) {
            mejorValor = vc.valor;
            mejor = ficha;
        } else if (vc.valor == mejorValor && GetApp().Services().random.Range(0, kSorteo) >= kUmbralEmpate) {
            mejor = ficha;
        }
    }
    if (mejor) GetApp().LogLine("ClickIaCalculado --> " + std::to_string(mejorValor));
    return mejor;
}

std::vector<IA_Reversi::ValorCasilla> IA_Reversi::ValorarPosibles(const EstadoReversi& estado,
                                                                  MoveMask marcadas, int jugador) {
    std::vector<ValorCasilla> valores;
    while (marcadas != 0) {
        const Cell cell = CellOfBit(std::countr_zero(marcadas));
        marcadas &= marcadas - 1;
        valores.push_back({cell, estado.ObtEstadoMov(cell.x, cell.y, jugador).ValorarH(jugador)});
    }
    return valores;
}

void IA_Reversi::Jugar(Ctrl_FichaReversi* ficha) {
    if (!ficha) {
        GetApp().LogLine("IA_Reversi: no marked cell to play");
        return;
    }
    game->ClickFicha(*ficha);
}

}  // namespace reversi
