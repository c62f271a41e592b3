// The splash scene: when its sound plays, that it hands over to the menu, and the demo cube's
// motion.
#include <gtest/gtest.h>

#include <cmath>

#include "app/splash_anim_functions.h"
#include "app/splash_animation.h"
#include "app/splash_demo_cube.h"
#include "app_shell/shell_fixture.h"

namespace {

using shell_test::Shell;

engine::AudioSource& SplashSource(Shell& s) {
    return *s.h.Get("Splash").GetComponent<engine::AudioSource>();
}

TEST(Splash, PlaysItsSoundAsTheLogoLandsAndThenOpensTheMenu) {
    Shell s;
    s.h.Load(app::kSceneSplash);
    EXPECT_EQ(s.h.Get("Splash").GetComponent<app::SplashAnimFunctions>()->sceneToGo, app::kSceneMenu);
    EXPECT_FALSE(SplashSource(s).IsPlaying());
    s.h.Advance(app::SplashAnimation::kSoundAt);
    ASSERT_TRUE(SplashSource(s).IsPlaying());
    EXPECT_EQ(SplashSource(s).Clip()->Name(), "splash");

    s.h.Advance(app::SplashAnimation::kGoToSceneAt - app::SplashAnimation::kSoundAt - 0.1);
    EXPECT_EQ(s.h.App().CurrentSceneName(), app::kSceneSplash);
    s.h.Advance(0.2);
    EXPECT_EQ(s.h.App().CurrentSceneName(), app::kSceneMenu);
    // The splash's game manager carried on into the menu: one, with its panels.
    s.h.Frame();
    EXPECT_EQ(s.h.App().SceneRoot().Find("GameManager"), nullptr);
    EXPECT_NE(s.h.App().PersistentRoot().Find("GameManager/Settings"), nullptr);
    EXPECT_TRUE(s.h.IsShown("Menu/Games/Chess"));
}

TEST(Splash, SoundPlaysOnAFirstLaunchOrWhenSoundAndMusicIsOn) {
    struct Case {
        const char* what;
        std::map<std::string, engine::PreferenceStore::Value> preferences;
        bool plays;
    };
    const Case cases[] = {
        {"fresh install", {}, true},
        {"launched before, no choice stored", {{"Launched", 1}}, false},
        {"launched before, sound and music on", {{"Launched", 1}, {"SoundAndMusic", 1}}, true},
        {"launched before, sound and music off", {{"Launched", 1}, {"SoundAndMusic", 0}}, false},
        {"first launch with sound and music off", {{"Launched", 0}, {"SoundAndMusic", 0}}, true},
        // The app's own sound switch does not reach the splash.
        {"app sound switched off", {{"PP_audioOnOff", 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::HarnessOptions options;
        options.preferences = c.preferences;
        Shell s(options);
        s.h.Load(app::kSceneSplash);
        s.h.Advance(app::SplashAnimation::kSoundAt + 0.05);
        EXPECT_EQ(SplashSource(s).IsPlaying(), c.plays);
        EXPECT_EQ(SplashSource(s).Volume(), 1.0f);
    }
}

TEST(DemoCube, BobsOnASineOfAppTimeAndTurnsNinetyDegreesASecondAboutEachAxis) {
    headless::Harness h;
    h.App().RegisterScene("Demo", [](engine::Node& root) {
        // Placed somewhere else at first: the cube's own motion decides where it is.
        engine::Node& node = root.AddChild("Cube");
        node.localPosition = {300.0f, 500.0f, 7.0f};
        node.AddComponent<app::DemoCube>();
    });
    h.Load("Demo");
    const double times[] = {0.5, 1.0, 2.0, 4.5};
    for (double t : times) {
        h.Advance(t - h.App().AppTime());
        SCOPED_TRACE(h.App().AppTime());
        const double now = h.App().AppTime();
        const engine::Vec3 p = h.Get("Cube").WorldPosition();
        EXPECT_NEAR(p.x, 0.0, 1e-5);
        EXPECT_NEAR(p.y, -2.0 * std::sin(now), 1e-4);
        EXPECT_NEAR(p.z, 0.0, 1e-5);
        // It has turned on every frame so far, each time by 90 degrees times the frame time.
        const double turned = std::fmod(90.0 * now, 360.0);
        const engine::Vec3 r = h.Get("Cube").rotation;
        EXPECT_NEAR(r.x, turned, 1e-2);
        EXPECT_NEAR(r.y, turned, 1e-2);
        EXPECT_NEAR(r.z, turned, 1e-2);
    }
}

}  // namespace
