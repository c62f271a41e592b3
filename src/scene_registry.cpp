#include "scene_registry.h"

#include "app/menu_scene.h"
#include "app/scenes.h"
#include "app/splash_scene.h"
#include "engine/app.h"
#include "games/checkers/scene.h"
#include "games/chess/scene.h"
#include "games/morris/scene.h"
#include "games/reversi/scene.h"

namespace app {

void RegisterScenes(engine::App& app) {
    // Each scene adds its registration here as it lands.
    app.RegisterScene(kSceneSplash, BuildSplashScene);
    app.RegisterScene(kSceneMenu, BuildMenuScene);
    app.RegisterScene(kSceneReversi, reversi::BuildReversiScene);
    app.RegisterScene(kSceneAjedrez, chess::BuildChessScene);
    app.RegisterScene(kSceneDamas, checkers::BuildDamasScene);
    app.RegisterScene(kSceneMolino, morris::BuildMolinoScene);
}

}  // namespace app
