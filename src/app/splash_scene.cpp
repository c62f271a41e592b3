/*
 * Assembles the splash screen as a node tree and connects it to the components that run it.
 * BuildSplashScene hands SplashAnimation pointers to the parts it fades and scales, while DemoCube
 * moves the cube by itself. The animation reaches the sound and the scene change through the
 * SplashAnimFunctions pointer set here.
 */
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
constexpr engine::Rect kLogo{185.0f, 260.0f, 350.0f, 350.0f};
constexpr engine::Rect kMaker{40.0f, 640.0f, 640.0f, 70.0f};
constexpr engine::Rect kPresents{40.0f, 708.0f, 640.0f, 50.0f};
constexpr engine::Rect kCube{295.0f, 860.0f, 130.0f, 130.0f};
// How far the cube floats above and below its place, in pixels.
constexpr float kCubeBob = 22.0f;
constexpr float kMakerSize = 52.0f;
constexpr float kPresentsSize = 30.0f;

}  // namespace

void BuildSplashScene(engine::Node& root) {
    BuildGameManagerTree(root);

    engine::Node& splash = ui::MakeNode(root, "Splash", kFull);
    // Added before the functions component starts, so that its Start finds this source instead of
    // adding one.
    splash.AddComponent<engine::AudioSource>();
    auto& functions = splash.AddComponent<SplashAnimFunctions>();
    functions.sound = root.GetApp().Services().audio.LoadClip(kSplashClip);
    // Overrides the component's default target, so GoToScene opens the menu.
    functions.sceneToGo = kSceneMenu;
    auto& animation = splash.AddComponent<SplashAnimation>();
    animation.functions = &functions;

    // The background stays outside Content, so the closing fade of screenGroup takes away the
    // logo, byline and cube but leaves this picture.
    ui::MakeImage(splash, "Background", kFull, "background");
    engine::Node& content = ui::MakeNode(splash, "Content", kFull);
    animation.screenGroup = &content.AddComponent<engine::CanvasGroup>();

    engine::Node& logo = ui::MakeImage(content, "Logo", kLogo, "splash_logo");
    logo.GetComponent<engine::Image>()->preserveAspect = true;
    animation.logo = &logo;
    animation.logoGroup = &logo.AddComponent<engine::CanvasGroup>(0.0f);

    // The maker's name and "presents" come in together, under the mark.
    engine::Node& byline = ui::MakeNode(content, "Byline", kFull);
    animation.presentsGroup = &byline.AddComponent<engine::CanvasGroup>(0.0f);
    ui::MakeTranslatedLabel(byline, "Maker", kMaker, "maker_name",
                            ui::Style(kMakerSize, ui::palette::kInk, true));
    ui::MakeTranslatedLabel(byline, "Presents", kPresents, "splash_presents",
                            ui::Style(kPresentsSize, ui::palette::kInkSoft, true));

    engine::Node& cube = ui::MakeImage(content, "Cube", kCube, "cube");
    cube.GetComponent<engine::Image>()->preserveAspect = true;
    auto& demo = cube.AddComponent<DemoCube>();
    // DemoCube sets the world position to anchor plus bob each frame, so with the default anchor
    // the cube would jump to the origin. Read it only once the cube is in its place in the tree.
    demo.anchor = cube.WorldPosition();
    demo.amplitude = kCubeBob;
    animation.cubeGroup = &cube.AddComponent<engine::CanvasGroup>(0.0f);
}

}  // namespace app
