#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/end_of_match_panel.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/task_scheduler.h"
#include "games/common/match_history.h"
#include "games/morris/board_rules.h"

namespace app {
class Ctrl_FinAjedrez;
}
namespace audio {
class AudioManager;
}
namespace engine {
class Button;
}

namespace morris {

class Ctrl_FichaMolino;
class Ctrl_PosicionMolino;
class IA_Molino;

enum class fase { colocarFichas = 0, mover = 1 };

// One match of nine men's morris: the placing phase, the moving phase (steps along the links,
// flying with three pieces), mills and removals, the mobility test, the turn display, the
// difficulty panel, the computer's delayed tasks and the end of the match. The mill test, the
// removal marking, the targets and the mobility test are the shared board rules.
class Ctrl_GameMolino : public engine::Component {
  public:
    static constexpr int kSorteoInicio = 100;  // player 2 begins on a draw of 51 or more
    static constexpr int kUmbralInicioP2 = 51;
    static constexpr float kEsperaCpuMin = 1.0f;  // the computer's random wait before it acts
    // How often a computer task looks again for an answer the expert has not given yet.
    static constexpr float kEsperaSondeoCpu = 0.02f;
    static constexpr float kEsperaCpuMax = 2.5f;

    // Scene inputs.
    std::vector<Ctrl_PosicionMolino*> lPosicionesCuadrado0;
    std::vector<Ctrl_PosicionMolino*> lPosicionesCuadrado1;
    std::vector<Ctrl_PosicionMolino*> lPosicionesCuadrado2;
    // Makes a new piece object under the given parent; the object carries a Ctrl_FichaMolino.
    std::function<engine::Node&(engine::Node&)> pfFicha;
    // Where new pieces go: above the board, beneath the panels.
    engine::Node* goFichas = nullptr;
    engine::Image* imgTurnoP1 = nullptr;
    engine::Image* imgTurnoP2 = nullptr;
    engine::Image* imgTurnoP1flecha = nullptr;
    engine::Image* imgTurnoP2flecha = nullptr;
    engine::Label* txtNumFichasFaltanP1 = nullptr;
    engine::Label* txtNumFichasFaltanP2 = nullptr;
    engine::Node* goFaltanP1 = nullptr;
    engine::Node* goFaltanP2 = nullptr;
    app::Ctrl_FinAjedrez* pFin = nullptr;
    IA_Molino* iaMolino = nullptr;
    engine::Node* pDificultad = nullptr;
    // Tells a person that the mill they completed lets them take a piece; optional.
    engine::Node* goAvisoEliminar = nullptr;
    // The match bar's undo button, and the rings on the points the last move left and reached;
    // optional.
    engine::Button* btnDeshacer = nullptr;
    std::array<engine::Node*, 2> goUltimaJugada{};
    // The ring on the point a mill's removal emptied, shown from the removal until the next move.
    engine::Node* goUltimaQuitada = nullptr;

    // Match state.
    fase faseAct = fase::colocarFichas;
    std::array<int, 2> numFichasJugadoresFaltan{kFichasPorJugador, kFichasPorJugador};
    int turnoJugador = kJugador1;
    std::vector<Ctrl_FichaMolino*> lFichasJug1;
    std::vector<Ctrl_FichaMolino*> lFichasJug2;
    std::vector<Ctrl_PosicionMolino*> lPosicionesValidas;
    std::vector<std::array<Ctrl_PosicionMolino*, kPuntosPorMolino>> lPosiblesMolinos;
    bool eliminandoFicha = false;
    // The end sequence has run.
    bool terminado = false;
    int ganador = 0;

    void IniciarListaPosiblesMolinos();
    Ctrl_PosicionMolino* ObtPos(int numCuadrado, int posX, int posY) const;
    void TodasPosicionesHabilitar(bool habilitar);

    bool TurnoHumano() const;
    void ClickPosicion(Ctrl_PosicionMolino& posMolino);
    void MoverFicha(Ctrl_FichaMolino& ficha, Ctrl_PosicionMolino& posCercanaDrag);
    void FichaEliminada(Ctrl_FichaMolino& ficha);
    void CalcularPosicionesValidas(const Ctrl_FichaMolino& ficha, bool marcar);
    bool ComprobarPuedoMover();
    void PasarTurno();
    bool ComprobarMolino(const Ctrl_PosicionMolino& posNueva, bool marcar);
    void Eliminar1FichaRival();
    void DesmarcarMolinos();
    void ReiniciarMarcadoresFichas();
    void CambiarFaseMov();
    void ActualizarLabelTurno();
    void SetDificultadIA(int dificultad);
    void ClickHome();
    void ClickRestart();

    // The point of square q at ring index i, or nullptr.
    Ctrl_PosicionMolino* Punto(int q, int i) const;
    Ctrl_PosicionMolino* PuntoDeCelda(int celda) const {
        return Punto(celda / kPuntosPorCuadrado, celda % kPuntosPorCuadrado);
    }
    // The board as cell states.
    Tablero ObtTablero() const;
    // The rival pieces that carry the removal marker, in the rival's list order.
    std::vector<Ctrl_FichaMolino*> FichasMarcadasEliminar() const;
    // "" when the points, the piece lists, the markers, the counts and the turn agree, else what broke.
    std::string ConsistencyProblem() const;
    // True while one of the computer's tasks is waiting.
    bool CpuPensando() const;
    // The match has begun: a level was chosen, or the match is for two players.
    bool Iniciada() const { return iniciada_; }

    // The match as a turn begins, for undo: the pieces by point in the order they are drawn, each
    // player's list in its order, the pieces to place, the phase, the turn and the last move's
    // points (where it began, where it ended).
    struct Momento {
        std::vector<std::array<int, 2>> dibujo;  // {cell, player}
        std::vector<int> fichasJug1;
        std::vector<int> fichasJug2;
        std::array<int, 2> faltan{kFichasPorJugador, kFichasPorJugador};
        fase faseAct = fase::colocarFichas;
        int turno = kJugador1;
        std::vector<int> ultima;
        // The points' highlights as they stand (a point keeps the one it had when a piece
        // came onto it).
        std::array<bool, kPuntos> seleccionables{};
    };
    using Historia = games::MatchHistory<Momento>;
    const Historia& Historial() const { return historial_; }
    Momento MomentoActual() const;
    // The match runs and a move (or a move waiting for its removal) can be taken back.
    bool PuedeDeshacer() const;
    // Takes back the move being played, else the last move (two players; a move with its removal
    // is one) or the person's last move with the computer's reply (against the computer).
    void Deshacer();
    // Puts the pieces, the counts to place, the badges, the markers and the last move's rings as
    // they were at `momento` and begins that turn (the computer's task starts again when it is
    // its turn).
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
    bool PartidaDosJugadores() const;
    std::vector<Ctrl_FichaMolino*>& ListaRival();
    std::vector<Ctrl_FichaMolino*>& ListaDe(int jugador);
    void ActualizarContador(int jugador);
    void Terminar(int iGanador, app::MotivoFin motivo);
    void MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo);
    // Plays one of the audio manager's clips at full volume, bound to the scene.
    void Sonido(engine::ClipRef audio::AudioManager::*clip);
    // Starts one of the computer's tasks: a random wait, then `accion` if the match still wants it.
    void IniciarTareaCpu(const char* nombre, std::function<void()> accion);
    // The end of a computer task's wait: `accion` now, or, while the expert still thinks, a
    // look again shortly.
    void CpuCuandoLista(std::function<void()> accion);
    void TurnoIAColocar();
    void TurnoIAEliminarFicha();
    void TurnoIaMover();
    void ComprobarTrasJugada() const;

    void RegistrarInicioTurno();
    void MarcarUltima(std::vector<int> celdas);
    void ActualizarDeshacer();
    void GuardarPartida() const;

    Historia historial_;
    // The move played since the turn began, recorded when the next turn begins.
    std::optional<games::MoveMark> jugadaPendiente_;
    std::string textoPendiente_;
    std::vector<int> ultima_;
    // The rival's piece the move being played removed, for its text.
    std::optional<int> quitada_;

    engine::TaskId tareaCpu_ = engine::kNoTask;
    bool iniciada_ = false;
};

}  // namespace morris
