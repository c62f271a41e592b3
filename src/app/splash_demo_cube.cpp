#include "app/splash_demo_cube.h"

#include <cmath>

#include "engine/app.h"
#include "engine/node.h"

namespace app {

// Places the cube on its sine path for the current app time and turns it a little further.
void DemoCube::Update(float frameTime) {
    const float height = amplitude * static_cast<float>(std::sin(GetApp().AppTime()));
    engine::Node& node = GetNode();
    node.SetWorldPosition(anchor + kUp * height);
    const float turn = kDegreesPerSecond * frameTime;
    // Whole turns are dropped so the angles stay small however long the object spins.
    auto wrap = [](float degrees) { return std::fmod(degrees, kFullTurn); };
    node.rotation = {wrap(node.rotation.x + turn), wrap(node.rotation.y + turn),
                     wrap(node.rotation.z + turn)};
}

}  // namespace app
