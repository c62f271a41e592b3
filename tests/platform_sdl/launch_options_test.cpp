// The command line of the desktop app and the choice of the first scene.
#include "platform/sdl/launch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/sdl/key_mapping.h"

namespace {

using Args = std::vector<std::string>;

// The parser returns a variant: the options on success, or an error message as a string. Here
// options of the screenshot mode go through in one call, mixed with flags that take no value, such
// as --continue, so a flag that swallowed its neighbour would show up as a wrong field. --key and
// --type have a test of their own below.
TEST(LaunchOptions, ScreenshotModeWithEveryOption) {
    const auto parsed = sdl::ParseLaunchOptions({"--screenshot", "out.png",  "--scene",    "Scenes/Menu",
                                                 "--seconds",    "2.5",      "--lang",     "ES",
                                                 "--size",       "360x640",  "--tap",      "100,200@1.5",
                                                 "--tap",        "5,6@0.5",  "--country",  "GB",
                                                 "--print-rect", "Menu/Bar", "--continue", "--print-position",
                                                 "--real-time"});
    // The message after << is evaluated only when the check fails, which is the one case where the
    // variant holds the string; std::get on the wrong alternative throws.
    ASSERT_TRUE(std::holds_alternative<sdl::LaunchOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<sdl::LaunchOptions>(parsed);
    // This has to be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(options.screenshot);
    const auto& shot = *options.screenshot;
    EXPECT_EQ(shot.file, "out.png");
    EXPECT_EQ(shot.scene, "Scenes/Menu");
    EXPECT_DOUBLE_EQ(shot.seconds, 2.5);
    EXPECT_TRUE(shot.realTime);
    EXPECT_EQ(shot.language, "ES");
    EXPECT_EQ(shot.country, "GB");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(shot.size, (sdl::PixelSize{360, 640}));
    EXPECT_EQ(shot.printRects, std::vector<std::string>{"Menu/Bar"});
    EXPECT_TRUE(shot.continueMatch);
    EXPECT_TRUE(shot.printPosition);
    // Taps come back in time order.
    EXPECT_EQ(shot.taps, (std::vector<sdl::ScheduledTap>{{{5, 6}, 0.5}, {{100, 200}, 1.5}}));
}

// Each std::get copies the options out of a temporary variant. It throws when the parser returned
// an error, so a refused command line fails the test without a check of its own.
TEST(LaunchOptions, DefaultsAndTheWindowMode) {
    const auto window = std::get<sdl::LaunchOptions>(sdl::ParseLaunchOptions({}));
    EXPECT_FALSE(window.screenshot);
    EXPECT_FALSE(window.scene);
    const auto start = std::get<sdl::LaunchOptions>(sdl::ParseLaunchOptions({"--scene", "Scenes/Menu"}));
    // An empty optional never equals a string, so this also fails cleanly when the scene was not
    // stored.
    EXPECT_EQ(start.scene, "Scenes/Menu");
    const auto shot =
        std::get<sdl::LaunchOptions>(sdl::ParseLaunchOptions({"--screenshot", "a.png", "--scene", "S"}));
    EXPECT_DOUBLE_EQ(shot.screenshot->seconds, 1.0);
    EXPECT_FALSE(shot.screenshot->realTime);
    EXPECT_EQ(shot.screenshot->size, (sdl::PixelSize{720, 1280}));
    EXPECT_FALSE(shot.screenshot->language);
    EXPECT_FALSE(shot.screenshot->continueMatch);
    EXPECT_FALSE(shot.screenshot->printPosition);
    // --version does not end the parsing: the renderer given beside it is still recorded.
    const auto gl = std::get<sdl::LaunchOptions>(sdl::ParseLaunchOptions({"--renderer", "gl", "--version"}));
    EXPECT_EQ(gl.renderer, sdl::RendererKind::OpenGl);
    EXPECT_TRUE(gl.version);
    // With no --renderer the field stays empty rather than holding a default, so the caller can
    // tell "not asked for" from a choice.
    EXPECT_FALSE(window.renderer);
}

// Each row pairs a command line with a fragment its error message must contain. Where the fragment
// is just an option's name, the row proves that the message points at that option, not how it is
// worded.
TEST(LaunchOptions, MistakesAreNamed) {
    struct Case {
        Args args;
        std::string mentions;
    };
    // Near misses of valid values matter most here: "es" fails where "ES" passes above, "0x10" is
    // a size with a width of zero, "nan" parses as a number but is no duration, and "1@2,3" has
    // its '@' before the comma.
    const Case cases[] = {
        {{"--screenshot", "a.png"}, "--scene"},
        {{"--scene"}, "missing value"},
        {{"--lang", "ES"}, "screenshot mode"},
        {{"--continue"}, "--continue is for the screenshot mode"},
        {{"--screenshot", "a.png", "--scene", "S", "--lang", "XX"}, "--lang"},
        {{"--screenshot", "a.png", "--scene", "S", "--lang", "es"}, "--lang"},
        {{"--screenshot", "a.png", "--scene", "S", "--size", "0x10"}, "--size"},
        {{"--screenshot", "a.png", "--scene", "S", "--size", "100000x10"}, "--size"},
        {{"--screenshot", "a.png", "--scene", "S", "--size", "720"}, "--size"},
        {{"--screenshot", "a.png", "--scene", "S", "--seconds", "-1"}, "--seconds"},
        {{"--screenshot", "a.png", "--scene", "S", "--seconds", "nan"}, "--seconds"},
        {{"--screenshot", "a.png", "--scene", "S", "--tap", "1,2"}, "--tap"},
        {{"--screenshot", "a.png", "--scene", "S", "--tap", "1@2,3"}, "--tap"},
        {{"--screenshot", "a.png", "--scene", "S", "--country", "gb"}, "--country"},
        {{"--screenshot", "a.png", "--scene", "S", "--key", "ctrl+z"}, "--key"},
        {{"--screenshot", "a.png", "--scene", "S", "--key", "NoSuchKey@1"}, "--key"},
        {{"--screenshot", "a.png", "--scene", "S", "--key", "ctrl+@1"}, "--key"},
        {{"--screenshot", "a.png", "--scene", "S", "--type", "e4@-1"}, "--type"},
        {{"--type", "e4@1"}, "screenshot mode"},
        {{"--frobnicate", "1"}, "unknown option --frobnicate; the options are --help, --version, --scene"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"Scenes/Menu"}, "unexpected argument Scenes/Menu"},
        {{"--renderer", "vulkan"}, "--renderer needs software or gl, not vulkan"},
        {{"--screenshot", "a.png", "--scene", "S", "--renderer", "gl"}, "--renderer is for the window"},
        // A repeated option would silently lose one of its values (--tap and --print-rect add up).
        {{"--scene", "Scenes/Menu", "--scene", "Scenes/Reversi"}, "--scene is given more than once"},
        {{"--screenshot", "a.png", "--scene", "S", "--seconds", "1", "--seconds", "2"},
         "--seconds is given more than once"},
        {{"--screenshot", "a.png", "--screenshot", "b.png", "--scene", "S"},
         "--screenshot is given more than once"},
    };
    for (const auto& c : cases) {
        const auto parsed = sdl::ParseLaunchOptions(c.args);
        // A row that is wrongly accepted ends the whole test here, since the next line would
        // throw. Several rows share a fragment, so the printed text may not single out the row.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.mentions;
        EXPECT_NE(std::get<std::string>(parsed).find(c.mentions), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

// --key and --type feed one list sorted by time. The times are given as 2, 1.5, 0.5 and 3, so the
// expected order is Left, ctrl+shift+C, "Nf3", "a@b".
TEST(LaunchOptions, KeysAndTypedTextInTimeOrder) {
    const auto parsed =
        sdl::ParseLaunchOptions({"--screenshot", "a.png", "--scene", "S", "--type", "Nf3@2", "--key",
                                 "ctrl+shift+C@1.5", "--key", "Left@0.5", "--type", "a@b@3"});
    ASSERT_TRUE(std::holds_alternative<sdl::LaunchOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& keys = std::get<sdl::LaunchOptions>(parsed).screenshot->keys;
    // The indexing below relies on this size, so a mismatch has to stop the test.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].key, (engine::KeyEvent{engine::Key::Left}));
    EXPECT_EQ(keys[0].time, 0.5);
    // The letter is given as 'C' but stored as 'c'; shift is carried by its own flag, the last
    // field, after the one for ctrl.
    EXPECT_EQ(keys[1].key, (engine::KeyEvent{engine::Key::Character, 'c', true, true}));
    // A --type entry has no key and holds its whole text, so "Nf3" is one entry and not three.
    EXPECT_EQ(keys[2].key, std::nullopt);
    EXPECT_EQ(keys[2].text, "Nf3");
    // The time follows the last '@', so the text may hold one.
    EXPECT_EQ(keys[3].text, "a@b");
}

// Key names and modifiers match in any letter case, as "space" and "CTRL+z" show.
TEST(KeyNames, SdlNamesWithModifiers) {
    EXPECT_EQ(sdl::KeyFromName("Return"), (engine::KeyEvent{engine::Key::Enter}));
    EXPECT_EQ(sdl::KeyFromName("space"), (engine::KeyEvent{engine::Key::Space}));
    EXPECT_EQ(sdl::KeyFromName("Backspace"), (engine::KeyEvent{engine::Key::Backspace}));
    EXPECT_EQ(sdl::KeyFromName("CTRL+z"), (engine::KeyEvent{engine::Key::Character, 'z', true, false}));
    // Modifiers may come in either order; a key that is not a character has 0 in the character
    // field.
    EXPECT_EQ(sdl::KeyFromName("shift+ctrl+Down"), (engine::KeyEvent{engine::Key::Down, 0, true, true}));
    EXPECT_EQ(sdl::KeyFromName("7"), (engine::KeyEvent{engine::Key::Character, '7'}));
    // A real key without a value of its own becomes Other, which differs from the nullopt of a
    // name that is no key at all.
    EXPECT_EQ(sdl::KeyFromName("F5"), (engine::KeyEvent{engine::Key::Other}));
    EXPECT_EQ(sdl::KeyFromName("ctrl+"), std::nullopt);
    EXPECT_EQ(sdl::KeyFromName("Nope"), std::nullopt);
}

TEST(StartScene, AskedForThenPreferredThenFirst) {
    const std::vector<std::string> scenes{"Scenes/Menu", "Scenes/Reversi", "Scenes/Splash"};
    EXPECT_EQ(sdl::ChooseStartScene(scenes, "Scenes/Reversi", "Scenes/Splash"), "Scenes/Reversi");
    // An unknown scene is not an error at this point: the choice falls through to the preferred
    // one.
    EXPECT_EQ(sdl::ChooseStartScene(scenes, "Scenes/Nope", "Scenes/Splash"), "Scenes/Splash");
    EXPECT_EQ(sdl::ChooseStartScene(scenes, std::nullopt, "Scenes/Splash"), "Scenes/Splash");
    // The preferred scene is not in this list, so the first entry wins.
    EXPECT_EQ(sdl::ChooseStartScene({"Scenes/Menu", "Scenes/Reversi"}, std::nullopt, "Scenes/Splash"),
              "Scenes/Menu");
    // With no scenes there is nothing to fall back on, and the preferred name is not returned
    // unchecked.
    EXPECT_EQ(sdl::ChooseStartScene({}, std::nullopt, "Scenes/Splash"), std::nullopt);
}

}  // namespace
