#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chess_engine/move.h"
#include "chess_engine/piece.h"
#include "engine/component.h"
#include "engine/platform_services.h"
#include "engine/search_worker.h"
#include "games/chess/tipos_ajedrez.h"

namespace chess_engine {
class AlphaBeta;
}
namespace chess::expert {
class SearchRunner;
}
namespace engine {
class RandomSource;
}

namespace chess {

class Ctrl_Casilla;
class Ctrl_FichaAjedrez;
class Ctrl_GameAjedrez;

// The chess computer player: a random legal move by the board's own rules, and the search
// engine's move, for which the position is copied into the engine's board, searched at the chosen
// level and mapped back to a piece and a square.
class IA_Ajedrez : public engine::Component {
  public:
    static constexpr int kNivelInicial = 2;
    // The level whose moves come from the expert search, on a thread of its own.
    static constexpr int kNivelExperto = 4;
    static constexpr int kMillisExperto = 1000;

    Ctrl_GameAjedrez* ctrlGame = nullptr;
    Ctrl_FichaAjedrez* fichaMov = nullptr;
    Ctrl_Casilla* casillaMov = nullptr;
    int nivelCPU = kNivelInicial;
    // The expert's time budget per move (0: none) and deepest iteration (0: no limit); tests set a
    // depth so that the answer does not depend on the machine's speed.
    int millisExperto = kMillisExperto;
    int profundidadExperto = 0;
    // The search behind CalcularMovIA_externa, run on Board::Instance() once the position is
    // there; by default the engine's alpha-beta search at nivelCPU. Tests put another answer here.
    std::function<chess_engine::Move(int nivel, engine::RandomSource& random)> buscar;

    // A random legal move of player `numJugador`: a square drawn for every piece that can move,
    // then one of those pieces drawn. False when the player has no legal move.
    bool CalcularMovIA(Ctrl_GameAjedrez& game, int numJugador);
    // Starts the engine's search of the current position on this player's search thread (one
    // for the whole match, started with the first search), so that the wait before the
    // computer's move hides it and no frame waits for it. The position cannot change
    // until the move: taps are ignored on the computer's turn.
    void EmpezarBusqueda(Ctrl_GameAjedrez& game);
    // The engine's move for black: the answer of the search started by EmpezarBusqueda (waiting
    // for it if it is still running), or of a search run now when none was started. fichaMov is
    // nullptr when the answer has no tiles or names an empty square; the controller checks the
    // move against the rules.
    void CalcularMovIA_externa(Ctrl_GameAjedrez& game, int numJugador);
    // Waits for a background search still running and drops its answer (the position it was
    // searching has been taken back).
    void DescartarBusqueda();
    // True while a background search is running or its answer is unread.
    bool BusquedaPendiente() const;
    // True while the expert is still searching the computer's move: its answer is not in yet.
    bool ExpertoPensando() const;

    IA_Ajedrez();
    ~IA_Ajedrez() override;

  protected:
    void OnDestroy() override;

  private:
    // Copies the position into Board::Instance(), with fresh engine pieces.
    void CopiarPosicion(const Ctrl_GameAjedrez& game);
    void EsperarBusqueda();
    // The expert's answer read onto the board's piece and square.
    void CalcularMovExperto(Ctrl_GameAjedrez& game);

    // The engine pieces of the last request, which Board::Instance()'s grid refers to.
    std::vector<std::unique_ptr<chess_engine::Piece>> piezasMotor_;
    std::unique_ptr<chess_engine::AlphaBeta> busqueda_;
    // The search's own log: the worker writes only here, and the main thread passes the lines on
    // to the app's log once the answer is in (the app's log is not shared between threads).
    class LineasBusqueda final : public engine::Log {
      public:
        void Write(std::string_view line) override { lineas_.emplace_back(line); }
        void PasarA(engine::Log& log) {
            for (const std::string& l : lineas_) log.Write(l);
            lineas_.clear();
        }

      private:
        std::vector<std::string> lineas_;
    };
    LineasBusqueda lineasBusqueda_;
    engine::Job<chess_engine::Move> respuesta_;
    std::unique_ptr<expert::SearchRunner> experto_;
    // Declared last, so it stops before what its jobs read goes.
    std::unique_ptr<engine::SearchWorker> worker_;
};

}  // namespace chess
