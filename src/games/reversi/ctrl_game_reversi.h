#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/task_scheduler.h"
#include "games/common/match_history.h"
#include "games/reversi/board_rules.h"

namespace app {
class Ctrl_FinAjedrez;
}
namespace engine {
class Button;
}

namespace reversi {

class Ctrl_FichaReversi;
class IA_Reversi;

// The reversi match: builds the board from its 64 cells, draws who starts, marks the legal moves
// of the player to move, plays a move on a marked cell (a tap, or the computer player's choice),
// flips the enclosed discs one per 0.1 s, passes when a player cannot move and ends the match
// when neither can. The marking and the flip walk are the shared board rules.
class Ctrl_GameReversi : public engine::Component {
  public:
    static constexpr float kPausaTurno = 1.5f;  // after a move, and before a pass takes effect
    static constexpr float kEsperaCpu = 1.5f;   // before the computer plays
    // How often the computer's task looks again for an expert answer slower than the pause.
    static constexpr float kReintentoCpu = 1.0f / 60.0f;
    static constexpr float kPasoVolteo = 0.1f;  // between two flips of one line
    static constexpr int kSorteoInicio = 100;   // player 2 starts on a draw of 51 or more
    static constexpr int kUmbralInicioP2 = 51;

    // Scene inputs.
    engine::Node* goFichas = nullptr;
    engine::Label* txtFichasP1 = nullptr;
    engine::Label* txtFichasP2 = nullptr;
    engine::Image* imgTurnoP1 = nullptr;
    engine::Image* imgTurnoP2 = nullptr;
    engine::Image* imgTurnoP1flecha = nullptr;
    engine::Image* imgTurnoP2flecha = nullptr;
    app::Ctrl_FinAjedrez* pFin = nullptr;
    engine::Node* pDificultad = nullptr;
    // Shown while the player to move is passing; optional.
    engine::Node* goAvisoPasar = nullptr;
    // The match bar's undo button and the ring on the last disc played; optional.
    engine::Button* btnDeshacer = nullptr;
    engine::Node* goUltimaJugada = nullptr;

    // Match state.
    std::array<std::array<Ctrl_FichaReversi*, kBoardSize>, kBoardSize> mFichas{};
    int turnoJugador = kPlayer1;
    bool puedeMover = false;
    bool anteriorPudoMover = false;
    int puntosP1 = 0;
    int puntosP2 = 0;
    IA_Reversi* iaReversi = nullptr;
    bool terminado = false;

    // A turn is a human's when it is player 1's or the match is for two players.
    bool TurnoHumano() const;
    // Plays a move on `ficha` for the player to move (taps and the computer player come here).
    void ClickFicha(Ctrl_FichaReversi& ficha);
    // Handler of the difficulty buttons: gives the computer player its level and begins play.
    void SetDificultad(int iDificultad);
    // Hands the turn to the other player and begins it.
    void CambiarTurno();
    void CambiarEstadoPos(int posX, int posY, int estado);
    // Shows or hides the marker of every cell (the game only ever hides them all).
    void DesactivarPosibles(bool activar);
    // Counts and shows the discs; returns the player with more discs, 0 when even.
    int ActualizarContadoresFichas();
    void ClickHome();
    void ClickRestart();

    // The cell states as a grid, for the board rules and the snapshot.
    Grid ObtTablero() const;
    // The marked cells (those that take a move now), one bit per cell in visiting order.
    MoveMask Marcadas() const;
    // True between a move (or a pass) and the next turn, while the pause task is pending.
    bool EnPausa() const;
    // The level is chosen (or the match is for two) and the first turn has begun.
    bool Iniciada() const { return partidaIniciada_; }
    // True while the computer's move task is waiting.
    bool CpuPensando() const;

    // Whether the cells, their pictures and markers, the counters and the turn agree: "" when they
    // do, else what broke. Self-play asks after every move; debug builds check it at every turn
    // start and after every move. Cheap, but not free: the shipped app never runs it.
    std::string ConsistencyProblem() const;

    // The match as a turn begins: what a move is taken back to.
    struct Momento {
        Grid tablero{};
        int turno = kPlayer1;
        // Whether the player who moved before this turn could move (a pass ends the match when
        // neither can).
        bool anteriorPudoMover = true;
        // The disc placed last, marked on the board.
        std::optional<Cell> ultima;
    };
    using Historia = games::MatchHistory<Momento>;
    const Historia& Historial() const { return historial_; }
    Momento MomentoActual() const;
    // An undo is possible: the match runs and a move (or a move being played) can be taken back.
    bool PuedeDeshacer() const;
    // Takes back the move being played, else the last move (two players) or the person's last
    // move with the computer's reply (against the computer); waiting tasks are cancelled.
    void Deshacer();
    // Puts every cell, the counters, the badges, the markers and the last-move ring as they were
    // at `momento` and begins that turn (the computer's move starts again when it is its turn).
    void RestaurarMomento(const Momento& momento);
    // Goes on with the saved unfinished match: its moves replayed through the rules become the
    // record, and the match restores the last position. False (with the file set aside when it
    // does not replay) leaves the new match as it was.
    bool ContinuarGuardada();
    // The match recorded so far in the saved file's form (with its result once it is over), as
    // the file is written and the whole match is copied.
    std::string TextoPartida() const;
    // The position the turn being played began from, with its `turn P` line.
    std::string TextoPosicion() const;

  protected:
    void Start() override;

  private:
    void Iniciar();
    void IniciarTurno();
    void ActualizarLabelTurno();
    void CalcularPosibles();
    void ActivarPosiblesFicha(const Grid& tablero, const Ctrl_FichaReversi& fichaAct);
    void ActivarPosiblesFichaDir(const Grid& tablero, const Ctrl_FichaReversi& fichaAct, int movX, int movY);
    void ConvertirFichas(const Grid& tablero, const Ctrl_FichaReversi& ficha, int dirX, int dirY);
    // Starts a flip task: one disc of the list per 0.1 s turns to `estadoAct`.
    void ConvertirFichas(std::vector<Ctrl_FichaReversi*> lFichas, int estadoAct);
    void EsperarYPasarTurno();
    void Terminar();
    void JugadaCpu();
    void MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo);
    void SonidoMover();
    // Debug builds stop at once with the problem when the state does not agree.
    void AsegurarConsistencia() const;

    // The match record's side of a turn start and of a move played.
    void RegistrarInicioTurno();
    void MarcarUltima(std::optional<Cell> celda);
    void ActualizarDeshacer();
    void GuardarPartida() const;
    // A move or a pass has been played and its turn has not yet begun.
    bool JugadaEnCurso() const { return jugadaPendiente_.has_value(); }

    Historia historial_;
    // The move played since the turn began, recorded when the next turn begins.
    std::optional<games::MoveMark> jugadaPendiente_;
    std::string textoPendiente_;
    std::optional<Cell> ultima_;
    std::vector<engine::TaskId> tareasVolteo_;
    engine::TaskId tareaPausa_ = engine::kNoTask;
    engine::TaskId tareaCpu_ = engine::kNoTask;
    // The scene gave all 64 cells; without them there is no match to play.
    bool tableroCompleto_ = false;
    // The first turn has begun (the difficulty was chosen, or the match is for two players).
    bool partidaIniciada_ = false;
};

}  // namespace reversi
