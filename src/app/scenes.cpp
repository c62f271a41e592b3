#include "app/scenes.h"

#include "engine/app.h"

namespace app {

void RegisterScenes(engine::App& /*app*/) {
    // Each scene adds its registration here as it lands.
}

}  // namespace app
