#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "games/checkers/board.h"
#include "games/checkers/estado_damas.h"
#include "games/common/search_limits.h"

namespace checkers::expert {
class ExpertPlayer;
}

namespace checkers {

class Ctrl_CasillaDamas;
class Ctrl_GameDamas;

// The computer player of a vs-computer match (player 2). Level 1 plays a random movable piece,
// level 2 does so 30 times in 100 and otherwise plays like level 3 and above: every legal move is
// tried once on a snapshot, scored with a fixed heuristic, and the best is played, with a draw
// between equal scores. Chained captures are continued at random at every level but the
// expert's (level 4), which searches whole turns ahead on a worker thread and plays the chain it
// chose.
class Ctrl_IaDamas : public engine::Component {
  public:
    using Lista = std::vector<Ctrl_CasillaDamas*>;

    static constexpr int kNivelAleatorio = 1;
    static constexpr int kNivelMixto = 2;
    static constexpr int kNivelExperto = 4;
    static constexpr int kSorteo = 100;
    // Level 2 plays at random on a draw in [0, 100) below 30.
    static constexpr int kAzarNivelMixto = 30;
    // A later move of equal score replaces the earlier one on a draw of 51 or more.
    static constexpr int kUmbralEmpate = 51;
    static constexpr int kMejorInicial = -999999999;

    struct Jugada {
        Ctrl_CasillaDamas* o = nullptr;
        Ctrl_CasillaDamas* d = nullptr;
        explicit operator bool() const { return o && d; }
    };
    struct ValorJugada {
        Jugada jugada;
        int valor = 0;
    };

    Ctrl_GameDamas* game = nullptr;
    int nivelIA = kNivelAleatorio;
    // The expert's budget per move in milliseconds (0: none), and a depth limit (0: none) for
    // tools and tests that must get the same answer every time.
    int millisExperto = 1000;
    int profundidadExperto = 0;

    Ctrl_IaDamas();
    ~Ctrl_IaDamas() override;

    // The turn has passed to the computer: the expert starts thinking on its worker.
    void EmpezarTurno();
    // False while the expert is still thinking; the computer's task then waits on.
    bool RespuestaLista() const;
    // Waits for the expert's answer, for tools that run without frames.
    void EsperarRespuesta();
    // Ends the expert's search at once (leaving the scene, restart, a new position).
    void PararBusqueda();

    // Chooses and plays player 2's move.
    void Movimiento();
    // Continues the chained capture of the piece on `casillaSelect` on one of the landing squares,
    // drawn uniformly.
    void MovSeguirComiendo(Ctrl_CasillaDamas& casillaSelect, const Lista& lCasillasSeguirCominedo);

    // The move the player logic at `nivel` chooses for `jugador`, who must be the player to move;
    // the computer plays it for player 2, and self-play asks it for player 1's taps.
    Jugada ElegirJugada(int nivel, int jugador);
    // A random movable piece, every one equally likely, and one of its destinations.
    Jugada JugadaAleatoria(int jugador);
    // The best-scored move, the tie-break draw made only on equal scores.
    Jugada JugadaCalculada(int jugador);
    Ctrl_CasillaDamas* ElegirSeguirComiendo(const Lista& lCasillasSeguirCominedo);

    // The destinations of one piece: its captures when the player to move must capture, else its
    // simple moves.
    Lista Destinos(const Ctrl_CasillaDamas& casilla) const;
    // Every candidate of `jugador` in visiting order (the player's list, then each piece's
    // destinations), with the score of the position it leaves.
    std::vector<ValorJugada> ValorarCandidatos(int jugador) const;
    // The snapshot after `jugador` plays `jugada`, scored for that player.
    EstadoDamas EstadoTrasJugada(int jugador, const Jugada& jugada) const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Jugar(const Jugada& jugada);
    // The expert's move for `jugador`: the worker's answer for the computer's turn (the one-move
    // player's without one), a search now for player 1 (self-play). Keeps the rest of a chain in
    // planSeguir_.
    Jugada JugadaExperta(int jugador);
    games::SearchLimits LimitesExperto() const;

    std::unique_ptr<expert::ExpertPlayer> experto_;
    // The landing squares still to come of the chain the expert chose.
    Lista planSeguir_;
};

}  // namespace checkers
