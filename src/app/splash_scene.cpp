#include "app/splash_scene.h"

#include "app/game_manager_tree.h"
#include "app/scenes.h"
#include "app/splash_anim_functions.h"
#include "app/splash_animation.h"
#include "app/splash_demo_cube.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/image.h"
#include "engine/node.h"

namespace app {

namespace {

constexpr const char* kSplashClip = "splash";
constexpr engine::Rect kFull{0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight};
constexpr engine::Rect kLogo{160.0f, 300.0f, 400.0f, 400.0f};
constexpr engine::Rect kPresents{60.0f, 730.0f, 600.0f, 60.0f};
constexpr engine::Rect kCube{290.0f, 880.0f, 140.0f, 140.0f};
// How far the cube floats above and below its place, in pixels.
constexpr float kCubeBob = 22.0f;
constexpr float kPresentsSize = 36.0f;

}  // namespace

void BuildSplashScene(engine::Node& root) {
    BuildGameManagerTree(root);

    engine::Node& splash = ui::MakeNode(root, "Splash", kFull);
    splash.AddComponent<engine::AudioSource>();
    auto& functions = splash.AddComponent<SplashAnimFunctions>();
    functions.sound = root.GetApp().Services().audio.LoadClip(kSplashClip);
    functions.sceneToGo = kSceneMenu;
    auto& animation = splash.AddComponent<SplashAnimation>();
    animation.functions = &functions;

    ui::MakeImage(splash, "Background", kFull, "background");
    engine::Node& content = ui::MakeNode(splash, "Content", kFull);
    animation.screenGroup = &content.AddComponent<engine::CanvasGroup>();

    engine::Node& logo = ui::MakeImage(content, "Logo", kLogo, "splash_logo");
    logo.GetComponent<engine::Image>()->preserveAspect = true;
    animation.logo = &logo;
    animation.logoGroup = &logo.AddComponent<engine::CanvasGroup>(0.0f);

    engine::TextStyle presents;
    presents.fontSize = kPresentsSize;
    presents.color = ui::palette::kInk;
    presents.bold = true;
    engine::Node& line = ui::MakeTranslatedLabel(content, "Presents", kPresents, "splash_presents", presents);
    animation.presentsGroup = &line.AddComponent<engine::CanvasGroup>(0.0f);

    engine::Node& cube = ui::MakeImage(content, "Cube", kCube, "cube");
    cube.GetComponent<engine::Image>()->preserveAspect = true;
    auto& demo = cube.AddComponent<DemoCube>();
    demo.anchor = cube.WorldPosition();
    demo.amplitude = kCubeBob;
    animation.cubeGroup = &cube.AddComponent<engine::CanvasGroup>(0.0f);
}

}  // namespace app
