#pragma once

namespace engine {
class App;
}

namespace app {

// Registers every scene the app has with `app` under the names of app/scenes.h. Backends call it
// once before the first load. It knows every game, so it sits above them, beside the programs.
void RegisterScenes(engine::App& app);

}  // namespace app
