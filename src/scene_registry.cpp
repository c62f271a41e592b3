#include "scene_registry.h"

#include "app/menu_controller.h"
#include "app/menu_scene.h"
#include "app/scenes.h"
#include "app/splash_scene.h"
#include "engine/app.h"
#include "games/checkers/scene.h"
#include "games/chess/scene.h"
#include "games/morris/scene.h"
#include "games/reversi/scene.h"
#include "saved_match_offer.h"

namespace app {

void RegisterScenes(engine::App& app) {
    // Each scene adds its registration here as it lands.
    app.RegisterScene(kSceneSplash, BuildSplashScene);
    // The menu offers Continue for a game whose saved match replays through the game's rules.
    app.RegisterScene(kSceneMenu, [&app](engine::Node& root) {
        BuildMenuScene(root);
        if (engine::Node* menu = root.Find("Menu")) {
            if (auto* ctrl = menu->GetComponent<Ctrl_Menu>())
                ctrl->partidaGuardada = [&app](juegos juego) { return SavedMatchToContinue(app, juego); };
        }
    });
    app.RegisterScene(kSceneReversi, reversi::BuildReversiScene);
    app.RegisterScene(kSceneAjedrez, chess::BuildChessScene);
    app.RegisterScene(kSceneDamas, checkers::BuildDamasScene);
    app.RegisterScene(kSceneMolino, morris::BuildMolinoScene);
}

}  // namespace app
