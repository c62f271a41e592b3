#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/task_scheduler.h"
#include "games/reversi/board_rules.h"

namespace app {
class Ctrl_FinAjedrez;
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

    engine::TaskId tareaPausa_ = engine::kNoTask;
    engine::TaskId tareaCpu_ = engine::kNoTask;
    // The scene gave all 64 cells; without them there is no match to play.
    bool tableroCompleto_ = false;
    // The first turn has begun (the difficulty was chosen, or the match is for two players).
    bool partidaIniciada_ = false;
};

}  // namespace reversi
