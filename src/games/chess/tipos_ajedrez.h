#pragma once

#include <string>

// Types shared by the playable chess board, its scene and its computer player.
namespace chess {

// Piece type; the value indexes the picture lists and the tray slots.
enum class Ficha { peon = 0, caballo = 1, torre = 2, alfil = 3, reina = 4, rey = 5 };
inline constexpr int kTiposFicha = 6;

enum class Color { blanco = 0, negro = 1 };

inline constexpr int kTam = 8;
inline constexpr int kJugador1 = 1;
inline constexpr int kJugador2 = 2;

// What ObtSituacionCasilla answers besides a player number.
inline constexpr int kFueraTablero = -1;
inline constexpr int kCasillaVacia = 0;
inline constexpr int kCasillaEnPaso = 13;

// A square: x the column from the left, y the row from the top.
struct Pos {
    int x = -1;
    int y = -1;
    friend bool operator==(Pos, Pos) = default;
};

inline bool EnTablero(int x, int y) {
    return x >= 0 && x < kTam && y >= 0 && y < kTam;
}

inline std::string TextoPos(Pos p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

inline const char* NombreFicha(Ficha f) {
    switch (f) {
        case Ficha::peon:
            return "pawn";
        case Ficha::caballo:
            return "knight";
        case Ficha::torre:
            return "rook";
        case Ficha::alfil:
            return "bishop";
        case Ficha::reina:
            return "queen";
        case Ficha::rey:
            return "king";
    }
    return "piece";
}

}  // namespace chess
