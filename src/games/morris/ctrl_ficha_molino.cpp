/*
 * Turns pointer events on a piece into moves and removals that the game controller carries out. A
 * drag runs through BeginDrag, Drag and EndDrag, tied together by draging: if the first refuses,
 * the other two do nothing. The drop either goes to MoverFicha with the nearest allowed point or
 * slides the piece back to posAct. A tap matters only while a piece is being removed.
 */
#include "games/morris/ctrl_ficha_molino.h"

#include <cmath>
#include <string>

#include "engine/app.h"
#include "engine/node.h"
#include "engine/slide.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"

namespace morris {

namespace {

engine::Vec2 CentroDe(const engine::Node& node) {
    return node.WorldRect().Center();
}

// A piece whose scene image is not set simply shows no marker.
void Mostrar(engine::Image* img, bool mostrar) {
    if (img) img->GetNode().SetActive(mostrar);
}

}  // namespace

void Ctrl_FichaMolino::SetNumJugador(int iJugador) {
    numJugador = iJugador;
    // The number is stored even when out of range, but the picture changes only for 1 or 2, which
    // index the array as 0 and 1.
    if (imgFicha && iJugador >= 1 && iJugador <= 2) imgFicha->picture = lSpritesFichas[iJugador - 1];
}

// Piece and point refer to each other, so both links are set together before the piece is centred
// there.
void Ctrl_FichaMolino::SetPosicionAct(Ctrl_PosicionMolino& posicion) {
    posAct = &posicion;
    posicion.ficha = this;
    VolverAPosicion();
}

void Ctrl_FichaMolino::VolverAPosicion() {
    if (!posAct) return;
    const engine::Vec2 centro = CentroDe(posAct->GetNode());
    const engine::Vec2 mitad = GetNode().size * 0.5f;
    // The node is placed by its corner: a centre at (100, 60) and a size of 40 by 40 give (80,
    // 40). Keeping z preserves its depth.
    GetNode().SetWorldPosition({centro.x - mitad.x, centro.y - mitad.y, GetNode().WorldPosition().z});
}

engine::Vec2 Ctrl_FichaMolino::Centro() const {
    return CentroDe(GetNode());
}

void Ctrl_FichaMolino::OnBeginDrag(const engine::PointerEvent& e) {
    BeginDrag();
    Drag(e.position);
}

void Ctrl_FichaMolino::OnEndDrag(const engine::PointerEvent& e) {
    // The release point is applied first, so EndDrag measures from where the pointer let go.
    Drag(e.position);
    EndDrag();
}

void Ctrl_FichaMolino::BeginDrag() {
    // A refused drag leaves draging false, so the piece stays put for the rest of the gesture.
    if (!game || !game->TurnoHumano() || numJugador != game->turnoJugador || game->eliminandoFicha ||
        game->faseAct != fase::mover) {
        return;
    }
    game->CalcularPosicionesValidas(*this, true);
    draging = true;
    // A piece still sliding onto its point is under the finger from now on.
    engine::Slide::Stop(GetNode());
    // A piece placed earlier would otherwise pass under the pieces placed after it.
    GetNode().SetAsLastSibling();
}

void Ctrl_FichaMolino::Drag(engine::Vec2 puntero) {
    if (!draging) return;
    const engine::Vec2 world = engine::PointerState::ScreenToWorld(puntero);
    const engine::Vec2 mitad = GetNode().size * 0.5f;
    GetNode().SetWorldPosition({world.x - mitad.x, world.y - mitad.y, GetNode().WorldPosition().z});
}

// Needs game set. With no allowed points the distance stays at its huge start value and
// posCercanaDrag keeps its old value, so use that pointer only after a true result. Distances 45,
// 12 and 12 pick the second point; exactly 30 does not snap.
bool Ctrl_FichaMolino::PosicionValida() {
    float minima = kDistanciaInicial;
    const engine::Vec2 centro = Centro();
    for (Ctrl_PosicionMolino* pos : game->lPosicionesValidas) {
        const engine::Vec2 d = CentroDe(pos->GetNode()) - centro;
        const float distancia = std::sqrt(d.x * d.x + d.y * d.y);
        if (distancia < minima) {
            minima = distancia;
            posCercanaDrag = pos;
        }
    }
    GetApp().LogLine("Dist min: " + std::to_string(minima));
    return minima < kDistanciaSnap;
}

void Ctrl_FichaMolino::EndDrag() {
    if (!draging) return;
    // Relies on BeginDrag having tested game before raising draging.
    Ctrl_GameMolino& partida = *game;
    const bool valida = PosicionValida();
    draging = false;
    partida.TodasPosicionesHabilitar(false);
    if (valida) {
        partida.MoverFicha(*this, *posCercanaDrag);
    } else {
        // A drop away from every allowed point slides the piece back home.
        const engine::Vec3 desde = engine::Slide::DrawnAt(GetNode());
        // The drawn place is read before this call moves the node; read afterwards, the slide
        // would start and end at home.
        VolverAPosicion();
        engine::Slide::Start(GetNode(), desde);
    }
}

void Ctrl_FichaMolino::Click() {
    GetApp().LogLine("Ctrl_FichaMolino: tap on a piece of player " + std::to_string(numJugador));
    // The visible marker doubles as the permission: a tap on an unmarked piece is logged and
    // otherwise ignored.
    if (game && game->eliminandoFicha && MarcaEliminarVisible() && game->TurnoHumano())
        game->FichaEliminada(*this);
}

void Ctrl_FichaMolino::ReiniciarMarcadores() {
    MarcarEliminar(false);
    MarcarMolino(false);
}

void Ctrl_FichaMolino::MarcarEliminar(bool marcar) {
    Mostrar(imgMarcaEliminar, marcar);
}
void Ctrl_FichaMolino::MarcarMolino(bool marcar) {
    Mostrar(imgMarcaMolino, marcar);
}
// The image's active flag is the only record of the mark, so hiding the image also withdraws the
// permission Click looks for.
bool Ctrl_FichaMolino::MarcaEliminarVisible() const {
    return imgMarcaEliminar && imgMarcaEliminar->GetNode().ActiveSelf();
}
bool Ctrl_FichaMolino::MarcaMolinoVisible() const {
    return imgMarcaMolino && imgMarcaMolino->GetNode().ActiveSelf();
}

}  // namespace morris
