#pragma once

#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/image.h"

namespace reversi {

// Draws a cell's disc turning over and a new disc landing. It only changes how the disc looks
// for a moment after its state has changed; the cell's state and picture are already final.
class DiscAnimation : public engine::Component {
  public:
    static constexpr float kFlipSeconds = 0.2f;
    static constexpr float kPlaceSeconds = 0.15f;
    static constexpr float kPlaceStartScale = 0.55f;

    // Scene inputs: the disc's image, and a cover image in the same place that shows the side the
    // disc had before, during the first half of a flip.
    engine::Image* disco = nullptr;
    engine::Image* cubierta = nullptr;

    // The disc turns from `caraAnterior` (a picture name) to the picture it shows now.
    void Voltear(const std::string& caraAnterior);
    // The disc just placed grows into place.
    void Colocar();
    // Puts the disc at rest at once.
    void Detener();

    bool Animating() const override { return modo_ != Modo::Reposo; }

  protected:
    void Update(float frameTime) override;

  private:
    enum class Modo { Reposo, Volteo, Colocacion };
    void RecordarReposo();
    // Narrows `node` to `fraction` of its resting width, about its centre.
    void Estrechar(engine::Node& node, float fraction) const;
    void Escalar(engine::Node& node, float factor) const;
    void Reposar(engine::Node& node) const;

    Modo modo_ = Modo::Reposo;
    float t_ = 0.0f;
    bool reposoConocido_ = false;
    engine::Vec3 posicionReposo_;
    engine::Vec2 tamanoReposo_;
};

}  // namespace reversi
