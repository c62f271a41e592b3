#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/label.h"
#include "engine/node.h"

namespace chess {
class Ctrl_GameAjedrez;
}

namespace app {

// The result card, in canvas coordinates; the rating prompt that may open over the first result
// uses the same card, so no band of this one shows around it.
inline constexpr engine::Rect kResultCard{60.0f, 215.0f, 600.0f, 800.0f};

// Why a match ended, shown under the result line.
enum class MotivoFin {
    ninguno,
    jaqueMate,      // chess: no legal move while in check
    sinMovimiento,  // chess: no legal move, not in check
    sinFichas,      // checkers: the last pieces were taken
    bloqueado,      // checkers, morris: the player to move cannot move
    dosFichas,      // morris: reduced to two pieces
    recuento,       // reversi: the discs were counted
};

// The text code of a reason; nullptr for none.
const char* CodigoMotivo(MotivoFin motivo);

// The result panel every match scene carries, hidden until its match ends. The match controller
// fills it through the operation of its game, shows the panel object and reports the winner to
// the game manager itself; the panel only asks the game manager for its translated result line.
class Ctrl_FinAjedrez : public engine::Component {
  public:
    static constexpr const char* kTextoGanado = "has_ganado";
    static constexpr const char* kTextoPerdido = "has_perdido";
    static constexpr const char* kTextoEmpate = "ttt_draw";
    // One pair of reversi count labels per result: 0 a draw, 1 and 2 the winner.
    static constexpr std::size_t kResultados = 3;

    // Scene inputs. The chess controller sets `game`; only the chess operation reads it.
    chess::Ctrl_GameAjedrez* game = nullptr;
    engine::Node* fichaWinBlancas = nullptr;
    engine::Node* fichaWinNegras = nullptr;
    engine::Node* fichaWinEmpate = nullptr;
    engine::Node* coronaWin = nullptr;
    engine::Node* coronaLose = nullptr;
    engine::Label* txtResultado = nullptr;
    std::array<engine::Label*, kResultados> lTxtPuntosP1Reversi{};
    std::array<engine::Label*, kResultados> lTxtPuntosP2Reversi{};
    engine::Node* goPartGanar = nullptr;
    // Objects of the match screen hidden when the panel opens.
    std::vector<engine::Node*> lGoOcultar;
    // Layout: the row holding the reversi counts (shown by the reversi operation) and the panel's
    // own home and restart buttons, which the scene wires to its controller.
    engine::Node* goPuntosReversi = nullptr;
    engine::Button* btnHome = nullptr;
    engine::Button* btnRestart = nullptr;

    // Chess: the winning side's colour follows from which colour player 1 has, the controller's
    // blancasAbajo. Compiled where the chess controller's full type is in view; without a
    // controller player 1 counts as light.
    template <class JuegoAjedrez = chess::Ctrl_GameAjedrez>
    void TerminarGanaJugador(int iJugGana, bool esHumano) {
        const JuegoAjedrez* partida = static_cast<const JuegoAjedrez*>(game);
        TerminarGanaJugadorColores(iJugGana, esHumano, partida == nullptr || partida->blancasAbajo);
    }
    // The chess operation with player 1's colour given: `blancasAbajo` true when player 1 is light.
    void TerminarGanaJugadorColores(int iJugGana, bool esHumano, bool blancasAbajo);
    void TerminarGanaJugadorDamas(int iJugGana, bool esHumano);
    void TerminarGanaJugadorMolino(int iJugGana, bool esHumano);
    void TerminarGanaJugadorReversi(int iJugGana, bool esHumano, int puntosP1, int puntosP2);
    // Hides every object of lGoOcultar.
    void OcultarGOFInal();
    // The reason line under the result: why the match ended; reversi's counts go into its text.
    void MostrarMotivo(MotivoFin motivo, int puntosP1 = 0, int puntosP2 = 0);
    // The final board: hides the panel (the board beneath shows as the match left it) until a
    // tap, a key or back brings it back.
    void VerTablero();
    void VolverAlResultado();
    // A result was shown; the panel may be hidden meanwhile to look at the board.
    bool Terminado() const { return terminado_; }

    engine::Label* txtMotivo = nullptr;
    engine::Button* btnTablero = nullptr;
    // Shown while the panel is hidden to see the board: takes the tap that brings it back.
    engine::Node* goVerTablero = nullptr;

  private:
    // The steps that checkers, morris and reversi share.
    void TerminarComun(int iJugGana, bool esHumano);
    // The crowns, the victory effect and the result line of a match someone won.
    void MostrarGanador(bool esHumano);
    void MostrarEmpate();
    void SetTexto(const char* sCode);

    bool terminado_ = false;
};

// Pictures of the winning piece on the panel: the light (player 1) and dark (player 2) sides.
struct EndOfMatchPictures {
    std::string light = "disc_light";
    std::string dark = "disc_dark";
};

// Builds the result panel under `parent`: a full-screen dimmed layer that takes every tap, with a
// card holding the crowns, the winning piece, the victory effect, the result line, the reversi
// counts and the home and restart buttons. Everything starts hidden; the panel object itself
// too. Returns the panel's component.
Ctrl_FinAjedrez& BuildEndOfMatchPanel(engine::Node& parent, const EndOfMatchPictures& pictures = {});

}  // namespace app
