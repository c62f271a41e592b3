/*
 * Ties one board point to the scene and the match: it shows or hides the highlight, works out
 * which points a piece can step to, and hands a tap on to the game. Habilitar changes the flag and
 * the highlight together, and Click reads that flag first. Links are looked up through game at
 * each call, so without a game the list is empty.
 */
#include "games/morris/ctrl_posicion_molino.h"

#include "engine/node.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/geometry.h"

namespace morris {

namespace {
constexpr int kMedio = 1;
constexpr int kBorde = 2;
bool EsEsquinaOLado(int v) {
    return v == 0 || v == kBorde;
}
}  // namespace

void Ctrl_PosicionMolino::Start() {
    if (imgSeleccionable) imgSeleccionable->GetNode().SetActive(seleccionable);
}

int Ctrl_PosicionMolino::Celda() const {
    return morris::Celda(iCuadrado, IndiceDeRejilla(posX, posY));
}

std::vector<Ctrl_PosicionMolino*> Ctrl_PosicionMolino::ObtPosicionesVInculadas() const {
    std::vector<Ctrl_PosicionMolino*> lista;
    if (!game) return lista;
    auto add = [&](int q, int x, int y) {
        // A null from ObtPos is left out of the list. The square number is passed on unchecked:
        // from square 0, q - 1 is -1.
        if (Ctrl_PosicionMolino* p = game->ObtPos(q, x, y)) lista.push_back(p);
    };
    const int q = iCuadrado;
    const int x = posX;
    const int y = posY;
    // Up: along a side, or between squares from a top or bottom midpoint.
    if (EsEsquinaOLado(x) && y >= 1) {
        add(q, x, y - 1);
    } else if (x == kMedio && y == kBorde) {
        // A larger q lies nearer the centre, so up leads inwards from a bottom midpoint and
        // outwards from a top one. For q = 1 at (1, 2) the list is (2, 1, 2), (0, 1, 2), (1, 2,
        // 2), (1, 0, 2).
        add(q + 1, kMedio, kBorde);
    } else if (x == kMedio && y == 0) {
        add(q - 1, kMedio, 0);
    }
    // Down.
    if (EsEsquinaOLado(x) && y <= 1) {
        add(q, x, y + 1);
    } else if (x == kMedio && y == kBorde) {
        add(q - 1, kMedio, kBorde);
    } else if (x == kMedio && y == 0) {
        add(q + 1, kMedio, 0);
    }
    // Right.
    if (EsEsquinaOLado(y) && x <= 1) {
        add(q, x + 1, y);
    } else if (x == kBorde && y == kMedio) {
        add(q - 1, kBorde, kMedio);
    } else if (x == 0 && y == kMedio) {
        add(q + 1, 0, kMedio);
    }
    // Left.
    if (EsEsquinaOLado(y) && x >= 1) {
        add(q, x - 1, y);
    } else if (x == kBorde && y == kMedio) {
        add(q + 1, kBorde, kMedio);
    } else if (x == 0 && y == kMedio) {
        add(q - 1, 0, kMedio);
    }
    return lista;
}

void Ctrl_PosicionMolino::Habilitar(bool habilitar) {
    // Leaves before the flag and the image change, so the two still match. Switching off goes
    // through on an occupied point too.
    if (habilitar && ficha) return;
    seleccionable = habilitar;
    if (imgSeleccionable) imgSeleccionable->GetNode().SetActive(habilitar);
}

void Ctrl_PosicionMolino::Click() {
    if (seleccionable && game && game->TurnoHumano()) game->ClickPosicion(*this);
}

}  // namespace morris
