/*
 * Turns a difficulty level into a marked cell and plays it through the game's own ClickFicha.
 * EmpezarTurnoCpu launches the expert's search early; ClickIaCalculado later chooses through
 * ElegirFicha. At the expert level a driver should wait until EsperandoExperto is false before
 * asking for the move, because an unfinished search counts as no answer and the weighted choice
 * plays instead.
 */
#include "games/reversi/ia_reversi.h"

#include <bit>
#include <string>

#include "engine/app.h"
#include "engine/node.h"
#include "engine/random_source.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/expert_runner.h"

namespace reversi {

IA_Reversi::IA_Reversi() = default;
// Defined here because the header only forward-declares ExpertRunner, and destroying the
// unique_ptr needs the complete type.
IA_Reversi::~IA_Reversi() = default;

void IA_Reversi::Start() {
    if (!game) game = GetComponent<Ctrl_GameReversi>();
}

void IA_Reversi::OnDestroy() {
    // Leaving the scene or restarting stops the search at once and joins its worker.
    if (experto_ && !experto_->Shutdown())
        GetApp().LogLine("IA_Reversi: the expert's search did not stop in time");
    // With the runner gone, the stop and wait calls do nothing, but EmpezarBusqueda would make a
    // new one.
    experto_.reset();
}

void IA_Reversi::DetenerExperto() {
    if (experto_) experto_->Stop();
}

void IA_Reversi::EmpezarTurnoCpu() {
    if (nivelIA == kNivelExperto) EmpezarBusqueda(kPlayer2);
}

void IA_Reversi::EmpezarBusqueda(int jugador) {
    if (!game) return;
    if (!experto_) experto_ = std::make_unique<ExpertRunner>();
    experto_->Start(game->ObtTablero(), jugador, millisExperto);
}

bool IA_Reversi::EsperandoExperto() const {
    // Turns false as soon as the answer is ready, although it stays uncollected until
    // ObtFichaExperto takes it.
    return nivelIA == kNivelExperto && experto_ && experto_->Active() && !experto_->Ready();
}

void IA_Reversi::EsperarExperto(std::chrono::milliseconds limite) const {
    if (experto_ && experto_->Active()) experto_->Wait(limite);
}

void IA_Reversi::ClickIaCalculado() {
    Jugar(ElegirFicha(nivelIA, kPlayer2));
}

Ctrl_FichaReversi* IA_Reversi::ElegirFicha(int nivel, int jugador) {
    if (nivel == kNivelAleatorio) return ObtFichaAleatoria();
    if (nivel == kNivelExperto) return ObtFichaExperto(jugador);
    // The level is tested first, so the other levels use up no draw here.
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
        // With four cells marked the draw is 0 to 3; a draw of 2 clears the two lowest bits and
        // the third cell is played. The draw stays below the count, so a bit is left for
        // countr_zero.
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
    // Equal values are settled pairwise, which favours later cells: a newcomer wins 49 draws in
    // 100. With three equal best cells the first is kept about 26 times in 100, the second 25 and
    // the third 49. The visiting order is therefore part of the behaviour.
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

Ctrl_FichaReversi* IA_Reversi::ObtFichaExperto(int jugador) {
    if (!game) return nullptr;
    // Taking consumes the answer, so a second call for the same turn falls through to the weighted
    // choice.
    const auto respuesta = experto_ ? experto_->Take(game->ObtTablero(), jugador) : std::nullopt;
    // The range is tested before the shift, which is undefined for a negative or too large count;
    // the mask then rejects a cell that is not marked.
    if (respuesta && respuesta->move >= 0 && respuesta->move < kCellCount &&
        ((game->Marcadas() >> respuesta->move) & 1) != 0) {
        GetApp().LogLine("IA_Reversi: expert move " + std::to_string(respuesta->move) + " score " +
                         std::to_string(respuesta->score) + " depth " + std::to_string(respuesta->depth) +
                         " nodes " + std::to_string(respuesta->nodes));
        const Cell cell = CellOfBit(respuesta->move);
        return game->mFichas[cell.x][cell.y];
    }
    GetApp().LogLine("IA_Reversi: no expert answer for this position; the weighted choice plays");
    return ObtFichaCalculada(jugador);
}

std::vector<IA_Reversi::ValorCasilla> IA_Reversi::ValorarPosibles(const EstadoReversi& estado,
                                                                  MoveMask marcadas, int jugador) {
    std::vector<ValorCasilla> valores;
    while (marcadas != 0) {
        const Cell cell = CellOfBit(std::countr_zero(marcadas));
        marcadas &= marcadas - 1;
        // Each value starts from the same untouched snapshot, so the cells are scored
        // independently of one another.
        valores.push_back({cell, estado.ObtEstadoMov(cell.x, cell.y, jugador).ValorarH(jugador)});
    }
    return valores;
}

void IA_Reversi::Jugar(Ctrl_FichaReversi* ficha) {
    if (!ficha) {
        GetApp().LogLine("IA_Reversi: no marked cell to play");
        return;
    }
    // A non-null cell implies a non-null game, since the choosing methods return nullptr without
    // one.
    game->ClickFicha(*ficha);
}

}  // namespace reversi
