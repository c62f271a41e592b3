#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/morris/board_rules.h"
#include "games/morris/geometry.h"

namespace morris {

class Ctrl_GameMolino;

// A self-contained copy of a morris position: the cells of the three squares by ring index and
// the placement or move that produced it. New snapshots are derived by placing, moving or
// removing a piece; deriving never changes the source. The computer player takes one from the
// board for every decision; the look-ahead itself plays on a compact board with make and undo.
class EstadoMolino {
  public:
    static constexpr int kSinPuntos = -13;
    // From this many pieces of player 2 on the board, simulated moves are steps to a neighbour.
    static constexpr int kFichasSinVuelo = 4;

    std::array<int, kPuntosPorCuadrado> estadoC0{};
    std::array<int, kPuntosPorCuadrado> estadoC1{};
    std::array<int, kPuntosPorCuadrado> estadoC2{};
    // Where the producing placement or move went and came from; (0, 0) when there was none (that
    // names the outer top-left corner, and the evaluation reads it so).
    PosAnillo ultimoMov{0, 0};
    PosAnillo ultimoDesde{0, 0};
    int hPuntos = kSinPuntos;
    int profundidad = 0;

    // The live board of the match.
    static EstadoMolino ObtEstadoJuego(const Ctrl_GameMolino& game);
    // A board given cell by cell.
    static EstadoMolino DesdeTablero(const Tablero& t);
    Tablero ObtTablero() const;

    int ObtValorPos(PosAnillo vPos) const;
    std::vector<PosAnillo> lPosJugador(int jugador) const;
    static std::vector<PosAnillo> ObtPosVecinosMov(PosAnillo posOriginal);
    std::vector<EstadoMolino> ObtPosicionesInicialesPosibles(int turno) const;
    static EstadoMolino ObtEstadoJuegoColocar(const EstadoMolino& estadoAnt, PosAnillo posMov2, int turno);
    // Every move of the piece on vPos; the targets depend on player 2's live piece count.
    std::vector<EstadoMolino> lEstadosMoviendoPieza(PosAnillo vPos, int fichasJug2) const;
    static EstadoMolino ObtEstadoJuegoMov(const EstadoMolino& estadoAnt, PosAnillo posMov1,
                                          PosAnillo posMov2);
    static EstadoMolino ObtEstadoBorrandoFicha(const EstadoMolino& estadoAnt, PosAnillo posBorrar);
    // The position as a 7 x 7 picture for the diagnostic log.
    std::string ImprimirMatriz() const;

  private:
    int& Valor(PosAnillo vPos);
};

}  // namespace morris
