#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/end_of_match_panel.h"
#include "app/game_types.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/task_scheduler.h"
#include "games/checkers/board.h"
#include "games/common/match_history.h"

namespace app {
class Ctrl_FinAjedrez;
}
namespace engine {
class Button;
}

namespace checkers {

class Ctrl_CasillaDamas;
class Ctrl_IaDamas;

// The checkers match: builds the board from its 64 squares, sets up the men, draws who starts,
// takes taps (selection, forced capture, move), carries out the moves of both sides, removes and
// counts captured pieces, runs chained captures, crowns men, changes turns after short waits and
// ends the match when the player to move has no legal move. The rules of movement live in the
// squares.
class Ctrl_GameDamas : public engine::Component {
  public:
    using Lista = std::vector<Ctrl_CasillaDamas*>;

    static constexpr float kEsperaCambioTurno = 0.5f;
    static constexpr float kEsperaCpu = 1.5f;
    static constexpr float kEsperaSeguirComiendoCpu = 1.2f;
    // How often the computer's task looks again for an answer the expert has not given yet.
    static constexpr float kEsperaSondeoCpu = 0.02f;
    static constexpr float kVueloFichaComida = 0.3f;
    static constexpr int kSorteoInicio = 100;  // player 2 starts on a draw of 51 or more
    static constexpr int kUmbralInicioP2 = 51;

    // Scene inputs.
    engine::Node* pDificultad = nullptr;
    engine::Image* imgTurnoP1 = nullptr;
    engine::Image* imgTurnoP2 = nullptr;
    engine::Image* imgTurnoP1flecha = nullptr;
    engine::Image* imgTurnoP2flecha = nullptr;
    engine::Node* goCasillasNodo = nullptr;
    app::Ctrl_FinAjedrez* pFin = nullptr;
    engine::Label* txtPuntosP1 = nullptr;
    engine::Label* txtPuntosP2 = nullptr;
    engine::Node* goFichasPuntosP1 = nullptr;
    engine::Node* goFichasPuntosP2 = nullptr;

    // Match state.
    int turnoAct = kPlayer2;
    std::array<std::array<Ctrl_CasillaDamas*, kBoardSize>, kBoardSize> mCasillas{};
    Ctrl_CasillaDamas* casillaSelect = nullptr;
    Lista lFichasP1;
    Lista lFichasP2;
    bool seguirComiendo = false;
    bool puedoComer = false;
    Ctrl_IaDamas* iaDamas = nullptr;
    bool terminado = false;
    // The match type, copied from the game manager when the match starts. A board without a game
    // manager (the tools' bare board) keeps the one it was given.
    tipoPartida tipoAct = tipoPartida::vsCpu;
    // The option check logs one line per turn; tools that play millions of turns turn it off.
    bool registrarOpciones = true;
    // The match keeps its record of turns for undo; the tools' bare board keeps none.
    bool llevarHistorial = true;
    // The match bar's undo button; optional. Each square's "UltimoMov" child marks the last move.
    engine::Button* btnDeshacer = nullptr;

    bool TurnoHumano() const;
    // The level is chosen (or the match is for two) and play has begun.
    bool Iniciada() const { return partidaIniciada_; }
    // A tap on a square, already filtered by the square.
    void ClickCasilla(Ctrl_CasillaDamas& casilla);
    // Carries out a move or one capture of a chain, for the human and for the computer.
    void RealizarMovimiento(Ctrl_CasillaDamas& casillaOriginal, Ctrl_CasillaDamas& casillaMov);
    void ComerCasilla(Ctrl_CasillaDamas& casillaComida);
    void CambiarTurno();
    void ComprobarOpcionesMovimiento();
    void TerminarGana(int ganador, app::MotivoFin motivo);
    void DesactivarMovsPosibles();
    void DesactivarMarcadoresComer();
    // Handler of the difficulty buttons: gives the computer its level and begins play.
    void SetDificultad(int iDificultad);
    void ClickHome();
    void ClickRestart();
    void ActualizarLabelTurno();

    int PuntosP1() const { return puntosP1_; }
    int PuntosP2() const { return puntosP2_; }
    // The piece that is capturing during a chained capture, and where it may land next.
    Ctrl_CasillaDamas* CasillaSeguirComiendo() const { return casillaSeguir_; }
    const Lista& CasillasSeguirComiendo() const { return lSeguir_; }

    // The board as it stands now.
    Board ObtTablero() const;
    // Replaces the pieces with `tablero` (each player's list in row-major order, as the set-up
    // does), gives the turn to `turno` and checks its options. For the tools and for setting up a
    // position under test; the match must have begun.
    void ColocarPosicion(const Board& tablero, int turno);

    // True from the last move of a turn until the turn changes.
    bool EnPausa() const;
    // True while the computer waits to move or to continue a chained capture.
    bool CpuPensando() const;

    // "" when the grid, the piece lists, the markers, the counters and the turn agree; otherwise
    // what broke.
    std::string ConsistencyProblem() const;

    // A moment of the match between turns, to go back to: the tools that walk every line of play
    // (perft) make a move, follow it and come back.
    struct Momento {
        Board tablero{};
        std::vector<std::array<int, 2>> fichasP1;
        std::vector<std::array<int, 2>> fichasP2;
        int turnoAct = kPlayer1;
        bool puedoComer = false;
        bool terminado = false;
        int puntosP1 = 0;
        int puntosP2 = 0;
    };
    Momento Guardar() const;
    // Puts the match back to `momento`; any wait started since is cancelled and every marker
    // is cleared.
    void Restaurar(const Momento& momento);
    // Runs the pending turn change now instead of after its wait.
    void AdelantarCambioTurno();

    // The match as a turn begins, with the squares of the move that led to it (a chain's every
    // landing), for undo.
    struct MomentoPartida {
        Momento momento;
        std::vector<std::array<int, 2>> ultimo;
    };
    using Historia = games::MatchHistory<MomentoPartida>;
    const Historia& Historial() const { return historial_; }
    MomentoPartida MomentoActual() const;
    // The squares of the last move, from where it began to where it ended.
    const std::vector<std::array<int, 2>>& UltimoMovimiento() const { return ultimo_; }
    // The match runs and a move (or a move being played) can be taken back.
    bool PuedeDeshacer() const;
    // Takes back the move being played, else the last move (two players) or the person's last
    // move with the computer's reply (against the computer); waiting tasks are cancelled.
    void Deshacer();
    // Puts the pieces, counters, badges, markers and last-move squares as they were at
    // `momento` and begins that turn (the computer's move starts again when it is its turn).
    void RestaurarMomento(const MomentoPartida& momento);
    // Goes on with the saved unfinished match: its turns replayed through this board's own moves
    // (silently) become the record, and the match goes on from the last position. False (with the
    // file set aside when it does not replay) leaves a new match as it was.
    bool ContinuarGuardada();
    // The match recorded so far in the saved file's form (with its result once it is over), as
    // the file is written and the whole match is copied.
    std::string TextoPartida() const;
    // The position the turn being played began from, with its `turn P` line.
    std::string TextoPosicion() const;

  protected:
    void Start() override;

  private:
    void IniciarCasillas();
    void IniciarPiezas();
    void CrearFicha(int iJugador, int posX, int posY);
    // The option check without its diagnostic line and without ending the match: sets
    // puedoComer and the capture markers, and returns whether the player to move can move.
    bool CalcularOpciones();
    void EsperarYCambiarTurno();
    void EsperarYMovIa();
    void MovIaCuandoLista();
    void EsperarMovSeguirComiendoIA(Ctrl_CasillaDamas* casilla, Lista lCasillasSeguirCominedo);
    void MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo);
    void ActualizarPuntos();
    void Sonar(bool captura);
    void CancelarEsperas();
    // Drops what a turn in progress holds: waits, marks, the selection and a capture chain.
    void SoltarJugadaEnCurso();
    void ComprobarEnDepuracion() const;
    Lista& ListaDe(int jugador) { return jugador == kPlayer1 ? lFichasP1 : lFichasP2; }

    void RegistrarInicioTurno();
    void MarcarUltimo(std::vector<std::array<int, 2>> casillas);
    void ActualizarDeshacer();
    void GuardarPartida() const;

    Historia historial_;
    // While a saved match is replayed: no sounds, no flying pieces, no saving.
    bool reproduciendo_ = false;
    // The move played since the turn began, recorded when the next turn begins.
    std::optional<games::MoveMark> jugadaPendiente_;
    std::string textoPendiente_;
    std::vector<std::array<int, 2>> ultimo_;

    int puntosP1_ = 0;
    int puntosP2_ = 0;
    // The pieces each player had when the counting began, for the consistency check.
    int piezasInicialesP1_ = kPiecesPerPlayer;
    int piezasInicialesP2_ = kPiecesPerPlayer;
    Ctrl_CasillaDamas* casillaSeguir_ = nullptr;
    Lista lSeguir_;
    engine::TaskId tareaTurno_ = engine::kNoTask;
    engine::TaskId tareaCpu_ = engine::kNoTask;
    engine::TaskId tareaSeguir_ = engine::kNoTask;
    bool tableroCompleto_ = false;
    bool partidaIniciada_ = false;
};

}  // namespace checkers
