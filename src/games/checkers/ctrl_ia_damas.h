#pragma once

#include <vector>

#include "engine/component.h"
#include "games/checkers/board.h"
#include "games/checkers/estado_damas.h"

namespace checkers {

class Ctrl_CasillaDamas;
class Ctrl_GameDamas;

// The computer player of a vs-computer match (player 2). Level 1 plays a random movable piece,
// level 2 does so 30 times in 100 and otherwise plays like level 3 and above: every legal move is
// tried once on a snapshot, scored with a fixed heuristic, and the best is played, with a draw
// between equal scores. Chained captures are continued at random at every level.
class Ctrl_IaDamas : public engine::Component {
  public:
    using Lista = std::vector<Ctrl_CasillaDamas*>;

    static constexpr int kNivelAleatorio = 1;
    static constexpr int kNivelMixto = 2;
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

  private:
    void Jugar(const Jugada& jugada);
};

}  // namespace checkers
