/*
 * Builds board snapshots from the live match or a plain board, and derives new ones by placing,
 * moving or removing a piece. A position is a pair: x picks the square and so one of the three
 * arrays, y is the index around its ring. Each derivation starts from a fresh object and copies
 * just the three arrays, so scores and last-move fields fall back to their defaults unless set
 * again. The functions that list successors first collect target points, then derive one snapshot
 * for each empty target.
 */
#include "games/morris/estado_molino.h"

#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"

namespace morris {

EstadoMolino EstadoMolino::ObtEstadoJuego(const Ctrl_GameMolino& game) {
    EstadoMolino e;
    for (int i = 0; i < kPuntosPorCuadrado; ++i) {
        for (int q = 0; q < kCuadrados; ++q) {
            const Ctrl_PosicionMolino* pos = game.Punto(q, i);
            // A missing point and a point without a piece both read as empty.
            e.Valor({q, i}) = pos && pos->ficha ? pos->ficha->numJugador : kVacio;
        }
    }
    return e;
}

EstadoMolino EstadoMolino::DesdeTablero(const Tablero& t) {
    EstadoMolino e;
    // PosDeCelda serves here and in ObtTablero, so a board comes back with the same cell
    // numbering. The last move stays at (0, 0), since a plain board carries none.
    for (int celda = 0; celda < kPuntos; ++celda) e.Valor(PosDeCelda(celda)) = t[celda];
    return e;
}

Tablero EstadoMolino::ObtTablero() const {
    Tablero t{};
    for (int celda = 0; celda < kPuntos; ++celda)
        t[celda] = static_cast<std::int8_t>(ObtValorPos(PosDeCelda(celda)));
    return t;
}

int& EstadoMolino::Valor(PosAnillo vPos) {
    if (vPos.x == 0) return estadoC0[vPos.y];
    if (vPos.x == 1) return estadoC1[vPos.y];
    // Any x other than 0 or 1 lands in the third square, and y is not checked, so callers must
    // pass a position that is on the board.
    return estadoC2[vPos.y];
}

int EstadoMolino::ObtValorPos(PosAnillo vPos) const {
    if (vPos.x == 0) return estadoC0[vPos.y];
    if (vPos.x == 1) return estadoC1[vPos.y];
    return estadoC2[vPos.y];
}

std::vector<PosAnillo> EstadoMolino::lPosJugador(int jugador) const {
    std::vector<PosAnillo> lista;
    // The ring index is the outer loop: index 0 of all three squares comes before index 1. Passing
    // kVacio lists the empty points.
    for (int i = 0; i < kPuntosPorCuadrado; ++i) {
        if (estadoC0[i] == jugador) lista.push_back({0, i});
        if (estadoC1[i] == jugador) lista.push_back({1, i});
        if (estadoC2[i] == jugador) lista.push_back({2, i});
    }
    return lista;
}

std::vector<PosAnillo> EstadoMolino::ObtPosVecinosMov(PosAnillo posOriginal) {
    std::vector<PosAnillo> lista;
    if (posOriginal.y < 0 || posOriginal.y >= kPuntosPorCuadrado) return lista;
    const int q = posOriginal.x;
    const int i = posOriginal.y;
    std::vector<PosAnillo> candidatos;
    // Ring indices run clockwise from the top-left corner and wrap from 7 to 0. Odd ones are side
    // midpoints, which also link to the same index on the squares next to theirs; corners have
    // just their two ring neighbours. The order within each case is the order in which moves are
    // later listed.
    switch (i) {
        case 0:
            candidatos = {{q, 1}, {q, 7}};
            break;
        case 1:
            candidatos = {{q, 0}, {q, 2}, {q - 1, 1}, {q + 1, 1}};
            break;
        case 2:
            candidatos = {{q, 1}, {q, 3}};
            break;
        case 3:
            candidatos = {{q, 2}, {q, 4}, {q - 1, 3}, {q + 1, 3}};
            break;
        case 4:
            candidatos = {{q, 3}, {q, 5}};
            break;
        case 5:
            candidatos = {{q, 4}, {q, 6}, {q - 1, 5}, {q + 1, 5}};
            break;
        case 6:
            // Here the higher index comes first, unlike at the other corners before it.
            candidatos = {{q, 7}, {q, 5}};
            break;
        default:
            candidatos = {{q, 0}, {q, 6}, {q - 1, 7}, {q + 1, 7}};
            break;
    }
    for (const PosAnillo p : candidatos) {
        // Drops links that leave the board. For {0, 1} the candidate {-1, 1} goes, and {0, 0}, {0,
        // 2} and {1, 1} stay.
        if (p.x >= 0 && p.x < kCuadrados) lista.push_back(p);
    }
    return lista;
}

std::vector<EstadoMolino> EstadoMolino::ObtPosicionesInicialesPosibles(int turno) const {
    std::vector<EstadoMolino> lista;
    for (int i = 0; i < kPuntosPorCuadrado; ++i) {
        for (int q = 0; q < kCuadrados; ++q) {
            if (ObtValorPos({q, i}) == kVacio) lista.push_back(ObtEstadoJuegoColocar(*this, {q, i}, turno));
        }
    }
    return lista;
}

EstadoMolino EstadoMolino::ObtEstadoJuegoColocar(const EstadoMolino& estadoAnt, PosAnillo posMov2,
                                                 int turno) {
    EstadoMolino e;
    e.estadoC0 = estadoAnt.estadoC0;
    e.estadoC1 = estadoAnt.estadoC1;
    e.estadoC2 = estadoAnt.estadoC2;
    e.Valor(posMov2) = turno;
    // The depth stays 0 and ultimoDesde stays (0, 0), because a placement has no origin.
    e.ultimoMov = posMov2;
    return e;
}

std::vector<EstadoMolino> EstadoMolino::lEstadosMoviendoPieza(PosAnillo vPos, int fichasJug2) const {
    std::vector<PosAnillo> candidatos;
    if (fichasJug2 >= kFichasSinVuelo) {
        candidatos = ObtPosVecinosMov(vPos);
    } else {
        for (int i = 0; i < kPuntosPorCuadrado; ++i) {
            // The piece's own point is among these targets, but it is occupied and so fails the
            // empty test below.
            for (int q = 0; q < kCuadrados; ++q) candidatos.push_back({q, i});
        }
    }
    std::vector<EstadoMolino> lista;
    for (const PosAnillo destino : candidatos) {
        if (ObtValorPos(destino) == kVacio) lista.push_back(ObtEstadoJuegoMov(*this, vPos, destino));
    }
    return lista;
}

EstadoMolino EstadoMolino::ObtEstadoJuegoMov(const EstadoMolino& estadoAnt, PosAnillo posMov1,
                                             PosAnillo posMov2) {
    EstadoMolino e;
    e.estadoC0 = estadoAnt.estadoC0;
    e.estadoC1 = estadoAnt.estadoC1;
    e.estadoC2 = estadoAnt.estadoC2;
    // Depth grows by one for each move in a chain, whereas placing or removing starts again at 0.
    e.profundidad = estadoAnt.profundidad + 1;
    // The target is written before the origin is cleared, as the piece's value is read from the
    // origin. The two points must differ, or the piece would be wiped out.
    e.Valor(posMov2) = e.ObtValorPos(posMov1);
    e.Valor(posMov1) = kVacio;
    e.ultimoMov = posMov2;
    e.ultimoDesde = posMov1;
    return e;
}

EstadoMolino EstadoMolino::ObtEstadoBorrandoFicha(const EstadoMolino& estadoAnt, PosAnillo posBorrar) {
    EstadoMolino e;
    e.estadoC0 = estadoAnt.estadoC0;
    e.estadoC1 = estadoAnt.estadoC1;
    e.estadoC2 = estadoAnt.estadoC2;
    // A position off the board gives a plain copy with nothing removed; without this test it would
    // index outside the arrays.
    if (posBorrar.x >= 0 && posBorrar.x < kCuadrados && posBorrar.y >= 0 && posBorrar.y < kPuntosPorCuadrado)
        e.Valor(posBorrar) = kVacio;
    return e;
}

std::string EstadoMolino::ImprimirMatriz() const {
    // Each point takes one character, so a cell value must be from 0 to 9 to show as a digit.
    auto v = [this](int q, int i) { return static_cast<char>('0' + ObtValorPos({q, i})); };
    std::string s = "---- EstadoMolino ----\n";
    s += std::string{v(0, 0), 'X', 'X', v(0, 1), 'X', 'X', v(0, 2)} + "\n";
    s += std::string{'X', v(1, 0), 'X', v(1, 1), 'X', v(1, 2), 'X'} + "\n";
    s += std::string{'X', 'X', v(2, 0), v(2, 1), v(2, 2), 'X', 'X'} + "\n";
    // The middle row crosses all three squares: the left midpoints from outer to inner, the
    // centre, then the right midpoints from inner to outer.
    s += std::string{v(0, 7), v(1, 7), v(2, 7), 'X', v(2, 3), v(1, 3), v(0, 3)} + "\n";
    s += std::string{'X', 'X', v(2, 6), v(2, 5), v(2, 4), 'X', 'X'} + "\n";
    s += std::string{'X', v(1, 6), 'X', v(1, 5), 'X', v(1, 4), 'X'} + "\n";
    s += std::string{v(0, 6), 'X', 'X', v(0, 5), 'X', 'X', v(0, 4)} + "\n";
    s += "----------------------";
    return s;
}

}  // namespace morris
