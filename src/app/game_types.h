#pragma once

#include <string>

// Types shared by the app shell and the four games.

// The game of a match. The value's name forms the preference key of the game's stored level.
enum class juegos { ajedrez = 0, damas = 1, reversi = 2, molino = 3 };

// The match type.
enum class tipoPartida { vsCpu = 0, multiLocal = 1 };

inline std::string NombreJuego(juegos juego) {
    switch (juego) {
        case juegos::ajedrez:
            return "ajedrez";
        case juegos::damas:
            return "damas";
        case juegos::reversi:
            return "reversi";
        case juegos::molino:
            return "molino";
    }
    return "ajedrez";
}
