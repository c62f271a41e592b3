#include "games/chess/ia_ajedrez.h"

#include <chrono>
#include <optional>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/board.h"
#include "engine/app.h"
#include "engine/platform_services.h"
#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_game_ajedrez.h"
#include "games/chess/movimiento_aleatorio.h"
#include "games/chess/puente_motor.h"

namespace chess {

IA_Ajedrez::IA_Ajedrez() = default;

IA_Ajedrez::~IA_Ajedrez() {
    EsperarBusqueda();
}

void IA_Ajedrez::OnDestroy() {
    // A search still running reads the engine board and this object's pieces.
    EsperarBusqueda();
    // The engine board's tiles point at this object's pieces, which go with it.
    chess_engine::Board::Instance()._board = chess_engine::Board::Grid{};
}

void IA_Ajedrez::EsperarBusqueda() {
    // The engine's search has no stop of its own: it reads the position until it answers.
    while (respuesta_.Active() && !respuesta_.Wait(std::chrono::seconds(1))) {
    }
}

bool IA_Ajedrez::CalcularMovIA(Ctrl_GameAjedrez& game, int numJugador) {
    const auto mov = ElegirMovimientoAleatorio(game.tablero, numJugador, GetApp().Services().random);
    if (!mov) return false;
    fichaMov = game.Componente(mov->ficha);
    casillaMov = game.Casilla(mov->destino);
    return true;
}

void IA_Ajedrez::CopiarPosicion(const Ctrl_GameAjedrez& game) {
    // Each request gets its own grid and pieces; the previous ones go once the board lets go of them.
    puente::PosicionMotor pos = puente::ObtenerBoardAct(game.tablero);
    chess_engine::Board::Instance()._board = std::move(pos.grid);
    piezasMotor_ = std::move(pos.piezas);
}

void IA_Ajedrez::EmpezarBusqueda(Ctrl_GameAjedrez& game) {
    if (buscar) return;  // a given search runs when the move is asked for
    EsperarBusqueda();
    CopiarPosicion(game);
    // The depth is drawn (and logged) here, on the main thread; only the search itself runs apart.
    busqueda_ =
        std::make_unique<chess_engine::AlphaBeta>(nivelCPU, GetApp().Services().random, &lineasBusqueda_);
    lineasBusqueda_.PasarA(GetApp().Services().log);
    chess_engine::AlphaBeta* busqueda = busqueda_.get();
    if (!worker_) worker_ = std::make_unique<engine::SearchWorker>();
    respuesta_ = worker_->Submit<chess_engine::Move>(
        [busqueda](const std::atomic<bool>& /*stop*/) { return busqueda->GetMove(); });
}

void IA_Ajedrez::CalcularMovIA_externa(Ctrl_GameAjedrez& game, int /*numJugador*/) {
    engine::Log& log = GetApp().Services().log;
    ctrlGame = &game;
    log.Write("----CalcularMovIA_externa----");
    chess_engine::Move move;
    std::optional<chess_engine::Move> respuesta;
    if (respuesta_.Active()) {
        EsperarBusqueda();
        respuesta = respuesta_.Take();
        lineasBusqueda_.PasarA(log);
    }
    if (respuesta) {
        move = *respuesta;
    } else {
        CopiarPosicion(game);
        engine::RandomSource& random = GetApp().Services().random;
        move = buscar ? buscar(nivelCPU, random) : chess_engine::AlphaBeta(nivelCPU, random, &log).GetMove();
    }
    fichaMov = nullptr;
    casillaMov = nullptr;
    if (const auto leido = puente::LeerMovimiento(move, game.tablero, log)) {
        fichaMov = game.Componente(leido->ficha);
        casillaMov = game.Casilla(leido->destino);
    }
    log.Write("----CalcularMovIA_externa---- FIN");
}

}  // namespace chess
