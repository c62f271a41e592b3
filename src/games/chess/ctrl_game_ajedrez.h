#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/task_scheduler.h"
#include "games/chess/sprite_ajedrez.h"
#include "games/chess/tablero_ajedrez.h"
#include "games/chess/tipos_ajedrez.h"
#include "games/common/match_history.h"

namespace app {
class Ctrl_FinAjedrez;
}
namespace engine {
class Button;
}

namespace chess {

class Ctrl_Casilla;
class Ctrl_FichaAjedrez;
class Ctrl_FichaComida;
class Ctrl_PeonPromocion;
class IA_Ajedrez;

// The chess match: builds the board from its 64 squares, places the 32 pieces, takes the taps of
// the player to move, marks legal moves, plays moves (captures with their trays, castling, en
// passant, promotion), shows check, runs the computer's turn against the computer and hands the
// result to the result panel and the game manager. The rules are the board's (TableroAjedrez);
// this class shows them.
class Ctrl_GameAjedrez : public engine::Component {
  public:
    using Ficha = chess::Ficha;
    using Color = chess::Color;

    static constexpr int tam = kTam;
    static constexpr float kEsperaCpu = 2.0f;
    static constexpr float kEsperaFin = 2.0f;
    // When the expert is still thinking at the end of the pause, its answer is looked for again
    // this often, without holding up a frame.
    static constexpr float kReintentoExperto = 0.02f;
    static constexpr float kVueloComida = 0.3f;
    static constexpr engine::Color kColorSinMovimientos = engine::Color::Hex(0xE03C31, 0.55f);

    // Scene inputs.
    ListaSprites lSpritesNegras;
    ListaSprites lSpritesBlancas;
    ListaSprites lSpritesSiluetas;
    engine::Node* goCasillasNodo = nullptr;
    engine::Node* goFichasNodo = nullptr;
    // Player 1 plays white at the bottom. The engine always plays black, so a match against the
    // computer needs it set.
    bool blancasAbajo = true;
    // Builds one piece object (with a Ctrl_FichaAjedrez whose widgets are set) under the parent.
    std::function<engine::Node&(engine::Node& parent)> pfFicha;
    // Player 2's pieces are drawn turned to face the top of the device (a face-to-face match).
    bool piezasP2Giradas = false;
    engine::Image* imgTurnoP1 = nullptr;
    engine::Image* imgTurnoP2 = nullptr;
    engine::Image* imgTurnoP1flecha = nullptr;
    engine::Image* imgTurnoP2flecha = nullptr;
    engine::Label* txtJauqe = nullptr;
    // Where the check label stands (top-left corner in its parent's space) beside each player's
    // badge: [0] for player 1, [1] for player 2.
    std::array<engine::Vec3, 2> posJaque{};
    // When set, the board is not built when the scene starts.
    bool auxIA = false;
    // Tray slots of the pieces captured by player 1 / by player 2, indexed by Ficha.
    std::array<Ctrl_FichaComida*, kTiposFicha> lFichasComidasP1{};
    std::array<Ctrl_FichaComida*, kTiposFicha> lFichasComidasP2{};
    engine::Node* goFichasComidasP1 = nullptr;
    engine::Node* goFichasComidasP2 = nullptr;
    app::Ctrl_FinAjedrez* pFin = nullptr;
    Ctrl_PeonPromocion* pPromocion = nullptr;
    engine::Node* pDificultad = nullptr;
    // The match bar's undo button; optional.
    engine::Button* btnDeshacer = nullptr;

    // Match state.
    TableroAjedrez tablero;
    std::array<std::array<Ctrl_Casilla*, kTam>, kTam> mGoCasillas{};
    Ctrl_FichaAjedrez* fichaSelect = nullptr;
    bool hayPromocionPeon = false;
    IA_Ajedrez* ia = nullptr;

    int turnoAct() const { return tablero.turnoAct; }
    // The piece object on a square, or nullptr.
    Ctrl_FichaAjedrez* FichaEn(int x, int y) const;
    Ctrl_FichaAjedrez* Componente(int id) const;
    Ctrl_FichaAjedrez* ReyP1() const { return Componente(tablero.Rey(kJugador1)); }
    Ctrl_FichaAjedrez* ReyP2() const { return Componente(tablero.Rey(kJugador2)); }
    // Pieces of a player on the board, in creation order.
    std::vector<Ctrl_FichaAjedrez*> FichasJugador(int jugador) const;
    Ctrl_Casilla* Casilla(Pos pos) const;

    // A difficulty button: gives the computer its level and starts the match music.
    void SetDificultad(int nivelIA);
    void IniciarCasillas();
    void IniciarPiezas();
    Ctrl_FichaAjedrez* CrearFicha(Ficha tipo, int posX, int posY, Color color, int numJugador);
    // Replaces every piece by the position of `nuevo` (its turn and en passant square too), for
    // tests and tools that start a match from a given position.
    void CargarPosicion(const TableroAjedrez& nuevo);
    void SetFichaSelect(Ctrl_FichaAjedrez* ficha);
    void MarcarMovimientosPosibles(bool marcar);
    int ObtSituacionCasilla(int posX, int posY) const { return tablero.ObtSituacionCasilla(posX, posY); }
    bool TurnoHumano() const;
    // The level is chosen (or the match is for two) and play has begun.
    bool Iniciada() const { return partidaIniciada_; }
    // Plays the selected piece to `casilla` for real.
    void MovACasilla(Ctrl_Casilla& casilla);
    // The chooser's confirm: promotes the pawn that reached its last row and ends the turn.
    void PromocionarPeon(Ficha iFicha);
    void TerminarTurno();
    bool ComprobarJaqueRey(int iJugadorRey) const { return tablero.ComprobarJaqueRey(iJugadorRey); }
    bool ComprobarMovPosible(const Ctrl_FichaAjedrez* ficha, const Ctrl_Casilla* casilla);
    void ReiniciarCasillas();
    void ActualizarLabelTurno();
    void ClickHome();
    void ClickRestart();

    // Real moves played in this match.
    int Jugadas() const { return jugadas_; }
    // True once the player to move has been found without a legal move.
    bool Terminada() const { return terminada_; }
    bool CpuPensando() const { return tareaCpu_ != engine::kNoTask && IsTaskPending(tareaCpu_); }
    // The promotion chooser is waiting for a human's choice.
    bool PromocionPendiente() const { return promocionPendiente_; }
    // "" when the board, the piece objects, the squares' references, the markers and the turn
    // agree; else what broke.
    std::string ConsistencyProblem() const;

    // The match as a turn begins, for undo: the board with every piece by its number (captured
    // ones too, which fill the trays), the last move's squares and the count of moves.
    struct Momento {
        TableroAjedrez tablero;
        std::optional<std::array<Pos, 2>> ultimo;
        int jugadas = 0;
        // Half-moves since the last capture or pawn move.
        int reloj = 0;
    };
    using Historia = games::MatchHistory<Momento>;
    const Historia& Historial() const { return historial_; }
    Momento MomentoActual() const;
    // Half-moves since the last capture or pawn move, as a position's text counts them.
    int Reloj() const { return reloj_; }
    // The match runs and a move (or a move being played, promotion chooser open) can be taken back.
    bool PuedeDeshacer() const;
    // Takes back the move being played, else the last move (two players) or the person's last
    // move with the computer's reply (against the computer); the computer's wait is cancelled and
    // its search discarded.
    void Deshacer();
    // Puts the pieces, trays, check marks, last-move squares and badges as they were at
    // `momento` and begins that turn (the computer's move starts again when it is its turn).
    void RestaurarMomento(const Momento& momento);
    // Goes on with the saved unfinished match: its moves replayed through the rules become the
    // record, and the match restores the last position. False (with the file set aside when it
    // does not replay) leaves the new match as it was.
    bool ContinuarGuardada();
    // The match recorded so far in the saved file's form (with its result once it is over), as
    // the file is written and the whole match is copied.
    std::string TextoPartida() const;
    // The position the turn being played began from, as FEN.
    std::string TextoPosicion() const;

  protected:
    void Start() override;

  private:
    void TurnoIA();
    void TerminarGana(int iJugador, bool mate);
    void ComerFicha(int id, Ficha tipo);
    void ColocarWidget(Ctrl_FichaAjedrez& ficha);
    void SincronizarCasillas();
    void MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo);
    void MostrarJaque(Ctrl_FichaAjedrez* rey, bool mostrar);
    // The check label beside the player `enJaque` when shown; "Checkmate!" at a mate.
    void MostrarAvisoJaque(int enJaque, bool jaque, bool mate);

    void RegistrarInicioTurno();
    void ActualizarDeshacer();
    void GuardarPartida() const;
    // A piece object for the board's piece `id`, which the board already holds.
    void CrearWidget(int id);

    Historia historial_;
    // The move played since the turn began, recorded when the next turn begins.
    std::optional<games::MoveMark> jugadaPendiente_;
    std::string textoPendiente_;
    std::optional<std::array<Pos, 2>> ultimo_;
    int fichaMovida_ = TableroAjedrez::kSinPieza;
    int reloj_ = 0;

    // Piece objects by their number on the board; nullptr once captured.
    std::vector<Ctrl_FichaAjedrez*> lComponentes_;
    bool tableroCompleto_ = false;
    int jugadas_ = 0;
    bool partidaIniciada_ = false;
    bool terminada_ = false;
    bool promocionPendiente_ = false;
    engine::TaskId tareaCpu_ = engine::kNoTask;
    engine::TaskId tareaFin_ = engine::kNoTask;
};

}  // namespace chess
