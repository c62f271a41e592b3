/*
 * Draws a flip or a landing by resizing a disc's image over a few frames, then puts it back at
 * rest. Starting either one stores the resting place once, sets the mode and restarts the clock;
 * each update then derives the size from the elapsed time, and reaching the end stops the
 * animation. A flip uses two images, the cover with the old side and then the disc with the new
 * one.
 */
#include "games/reversi/disc_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/node.h"
#include "engine/tween.h"

namespace reversi {

// Taken once, before the first resize. Reading it again during an animation would make a shrunken
// size the resting one.
void DiscAnimation::RecordarReposo() {
    if (reposoConocido_ || !disco) return;
    posicionReposo_ = disco->GetNode().localPosition;
    tamanoReposo_ = disco->GetNode().size;
    reposoConocido_ = true;
}

// Without both images no flip starts, so Update can use them unchecked in this mode. The disc
// already has its new picture and waits at zero width behind the cover.
void DiscAnimation::Voltear(const std::string& caraAnterior) {
    if (!disco || !cubierta) return;
    RecordarReposo();
    modo_ = Modo::Volteo;
    t_ = 0.0f;
    cubierta->picture = caraAnterior;
    cubierta->GetNode().SetActive(true);
    Reposar(cubierta->GetNode());
    Estrechar(disco->GetNode(), 0.0f);
}

void DiscAnimation::Colocar() {
    if (!disco) return;
    RecordarReposo();
    modo_ = Modo::Colocacion;
    t_ = 0.0f;
    // A landing may interrupt a flip, whose cover would otherwise stay on top.
    if (cubierta) cubierta->GetNode().SetActive(false);
    Escalar(disco->GetNode(), kPlaceStartScale);
}

void DiscAnimation::Detener() {
    modo_ = Modo::Reposo;
    if (cubierta) cubierta->GetNode().SetActive(false);
    if (disco && reposoConocido_) Reposar(disco->GetNode());
}

void DiscAnimation::Update(float frameTime) {
    if (modo_ == Modo::Reposo) return;
    t_ += frameTime;
    if (modo_ == Modo::Volteo) {
        // A coin seen edge-on halfway: the old side narrows to nothing, then the new side widens.
        const float half = kFlipSeconds / 2.0f;
        // With half at 0.1 s, the cover is about 0.71 wide at 0.05 s and the disc about 0.71 at
        // 0.15 s. A frame that jumps past the end goes straight to Detener.
        if (t_ < half) {
            Estrechar(cubierta->GetNode(), std::cos(std::numbers::pi_v<float> / 2.0f * t_ / half));
            return;
        }
        cubierta->GetNode().SetActive(false);
        if (t_ < kFlipSeconds) {
            Estrechar(disco->GetNode(), std::sin(std::numbers::pi_v<float> / 2.0f * (t_ - half) / half));
            return;
        }
    } else if (t_ < kPlaceSeconds) {
        const float a = engine::ApplyEase(engine::Ease::OutCubic, t_ / kPlaceSeconds);
        Escalar(disco->GetNode(), kPlaceStartScale + (1.0f - kPlaceStartScale) * a);
        return;
    }
    Detener();
}

void DiscAnimation::Estrechar(engine::Node& node, float fraction) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // A width of 40 at fraction 0.5 becomes 20 and moves 10 along x, which keeps the centre still.
    node.size = {tamanoReposo_.x * fraction, tamanoReposo_.y};
    node.localPosition = {posicionReposo_.x + tamanoReposo_.x * (1.0f - fraction) / 2.0f, posicionReposo_.y,
                          posicionReposo_.z};
}

void DiscAnimation::Escalar(engine::Node& node, float factor) const {
    node.size = tamanoReposo_ * factor;
    node.localPosition = {posicionReposo_.x + tamanoReposo_.x * (1.0f - factor) / 2.0f,
                          posicionReposo_.y + tamanoReposo_.y * (1.0f - factor) / 2.0f, posicionReposo_.z};
}

void DiscAnimation::Reposar(engine::Node& node) const {
    node.size = tamanoReposo_;
    node.localPosition = posicionReposo_;
}

}  // namespace reversi
