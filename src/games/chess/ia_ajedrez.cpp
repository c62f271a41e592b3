#include "games/chess/ia_ajedrez.h"

#include <chrono>
#include <optional>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/board.h"
#include "engine/app.h"
#include "engine/platform_services.h"
#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_game_ajedrez.h"
#include "games/chess/expert/board_bridge.h"
#include "games/chess/expert/search_runner.h"
#include "games/chess/movimiento_aleatorio.h"
#include "games/chess/puente_motor.h"

namespace chess {

IA_Ajedrez::IA_Ajedrez() = default;

IA_Ajedrez::~IA_Ajedrez() {
    EsperarBusqueda();
}

void IA_Ajedrez::OnDestroy() {
    // Leaving or restarting the match ends the expert's search at once.
    experto_.reset();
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

void IA_Ajedrez::DescartarBusqueda() {
    // The expert's search stops at once and throws its answer away.
    if (experto_ && experto_->Running()) {
        experto_->Stop();
        GetApp().Services().log.Write("IA_Ajedrez: the expert's search is discarded");
    }
    if (!respuesta_.Active()) return;
    // The engine's search cannot be stopped: its answer is waited for and dropped.
    EsperarBusqueda();
    respuesta_.Take();
    engine::Log& log = GetApp().Services().log;
    lineasBusqueda_.PasarA(log);
    log.Write("IA_Ajedrez: the search's answer is discarded");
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

bool IA_Ajedrez::BusquedaPendiente() const {
    return respuesta_.Active() || (experto_ && experto_->Running());
}

bool IA_Ajedrez::ExpertoPensando() const {
    return nivelCPU == kNivelExperto && experto_ && experto_->Running() && !experto_->Ready();
}

void IA_Ajedrez::EmpezarBusqueda(Ctrl_GameAjedrez& game) {
    if (buscar) return;  // a given search runs when the move is asked for
    if (nivelCPU == kNivelExperto) {
        if (!experto_) experto_ = std::make_unique<expert::SearchRunner>();
        expert::SearchLimits limits;
        limits.millis = millisExperto;
        limits.depth = profundidadExperto;
        // The computer's pawns become queens at once, so the search promotes to queens alone.
        experto_->Start(expert::FromTablero(game.tablero, true), limits);
        return;
    }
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

void IA_Ajedrez::CalcularMovExperto(Ctrl_GameAjedrez& game) {
    std::optional<expert::SearchResult> r = experto_ ? experto_->Take() : std::nullopt;
    if (!r) {
        // Nobody started the search: the answer is searched now.
        expert::Position pos = expert::FromTablero(game.tablero, true);
        expert::SearchLimits limits;
        limits.millis = millisExperto;
        limits.depth = profundidadExperto;
        const std::atomic<bool> nunca{false};
        r = expert::Search(pos, limits, nunca);
    }
    fichaMov = nullptr;
    casillaMov = nullptr;
    if (r->move.IsNone()) return;
    const Pos desde = expert::PosOf(r->move.from);
    fichaMov = game.Componente(game.tablero.PiezaEn(desde.x, desde.y));
    casillaMov = game.Casilla(expert::PosOf(r->move.to));
    GetApp().LogLine("Expert: depth " + std::to_string(r->depth) + ", score " + std::to_string(r->score) +
                     ", nodes " + std::to_string(r->nodes));
}

void IA_Ajedrez::CalcularMovIA_externa(Ctrl_GameAjedrez& game, int /*numJugador*/) {
    engine::Log& log = GetApp().Services().log;
    ctrlGame = &game;
    if (nivelCPU == kNivelExperto && !buscar) {
        CalcularMovExperto(game);
        return;
    }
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
