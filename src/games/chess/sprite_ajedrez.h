#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"
#include "games/chess/tipos_ajedrez.h"

namespace chess {

// A piece picture as the scene gives it: the picture's name and the tint it is drawn with (a
// silhouette is a piece picture in a dark translucent tint).
struct Sprite {
    std::string picture;
    engine::Color color = engine::Color::White();
};

// One picture per piece type, indexed by Ficha.
using ListaSprites = std::array<Sprite, kTiposFicha>;

inline const Sprite& SpriteDe(const ListaSprites& lista, Ficha ficha) {
    return lista[static_cast<std::size_t>(ficha)];
}

}  // namespace chess
