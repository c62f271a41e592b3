#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace app {

// A demonstration object that bobs up and down and spins by itself; nothing else uses it.
//
// Every frame its world position becomes anchor + up · amplitude · sin(app time), and it turns by
// 90 · frame time degrees about each of its three axes. With the default anchor (the origin) and
// amplitude (2 world units) that is the object's whole motion; a scene on the pixel canvas moves
// the anchor to where the cube should float and scales the amplitude to pixels.
class DemoCube : public engine::Component {
  public:
    // Up on the canvas, whose y axis points down.
    static constexpr engine::Vec3 kUp{0.0f, -1.0f, 0.0f};
    static constexpr float kDefaultAmplitude = 2.0f;
    static constexpr float kDegreesPerSecond = 90.0f;
    static constexpr float kFullTurn = 360.0f;

    engine::Vec3 anchor;
    float amplitude = kDefaultAmplitude;

  protected:
    void Update(float frameTime) override;
};

}  // namespace app
