/*
 * Turns the argument list into a checked LaunchOptions or the text of the first error met, and
 * picks the scene to start in. One pass over the arguments fills the window's options and a
 * separate screenshot record; small readers return nothing for malformed text, and the parser
 * turns that into a message naming the flag. Rules that join several flags, such as --screenshot
 * needing --scene, are checked after the pass, so flags may come in any order. The screenshot
 * record reaches the result only when --screenshot was given.
 */
#include "platform/sdl/launch_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "localization/language_code.h"
#include "platform/sdl/key_mapping.h"

namespace sdl {

namespace {

// Screenshot sizes beyond this are refused rather than allocated.
constexpr int kMaxScreenshotSide = 8192;
constexpr double kMaxScreenshotSeconds = 3600.0;

// A whole finite number, or nothing.
std::optional<double> Number(std::string_view text) {
    // Without this test empty text would pass as 0: strtod reads nothing and leaves `end` at the
    // start, which is then also the end.
    if (text.empty()) return std::nullopt;
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Trailing text leaves `end` short of the end, as in "1.5s". strtod also accepts "inf" and
    // "nan" and turns "1e999" into infinity, which isfinite turns away.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A whole decimal integer, or nothing.
std::optional<int> Integer(std::string_view text) {
    int v = 0;
    // from_chars takes no leading space or plus sign and reports a value too large for int through
    // `ec`; `ptr` stops early at trailing text, as in "12px".
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

// "WxH" within the size limit, or nothing.
std::optional<PixelSize> Size(std::string_view text) {
    // Splits at the first lower-case x: "720x1280" gives 720 and 1280. In "1x2x3" the second part
    // is "2x3", which Integer refuses.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = Integer(text.substr(0, x));
    const auto h = Integer(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0 || *w > kMaxScreenshotSide || *h > kMaxScreenshotSide)
        return std::nullopt;
    return PixelSize{*w, *h};
}

// "X,Y@T".
std::optional<ScheduledTap> Tap(std::string_view text) {
    const auto comma = text.find(',');
    const auto at = text.find('@');
    // An '@' before the comma has to be refused here, because the length at - comma - 1 below is
    // unsigned and would wrap around.
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) return std::nullopt;
    const auto x = Number(text.substr(0, comma));
    const auto y = Number(text.substr(comma + 1, at - comma - 1));
    const auto t = Number(text.substr(at + 1));
    if (!x || !y || !t || *t < 0.0) return std::nullopt;
    return ScheduledTap{{static_cast<float>(*x), static_cast<float>(*y)}, *t};
}

// "NAME@T" for --key, "TEXT@T" for --type: the part before the last '@' and the time after it.
std::optional<std::pair<std::string, double>> TimedValue(std::string_view text) {
    // Searching from the end lets typed text hold an '@' itself: "a@b@2" is "a@b" at time 2. An
    // '@' in first place means there is no name or text, and is refused.
    const auto at = text.rfind('@');
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    const auto t = Number(text.substr(at + 1));
    if (!t || *t < 0.0) return std::nullopt;
    return std::pair{std::string(text.substr(0, at)), *t};
}

// The language codes a stored language may hold, as "EN ES ...".
std::string LanguageCodeList() {
    std::string list;
    for (const auto code : localization::kAllLanguages) {
        if (!list.empty()) list += ' ';
        list += localization::LanguageName(code);
    }
    return list;
}

// Two upper-case letters, as the device reports a country.
bool IsCountryCode(std::string_view s) {
    return s.size() == 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

// The language codes are put in at run time by the function that the --lang error also uses. The
// limits 3600 and 8192 are written out in the text, so they must be changed together with the
// constants above.
std::string UsageText() {
    return "usage: boardgames [--scene NAME] [--renderer software|gl] [--no-analytics]\n"
           "       boardgames --screenshot FILE.png --scene NAME [--seconds S] [--real-time] [--lang CODE]\n"
           "                  [--country CC] [--size WxH] [--tap X,Y@T]... [--key NAME@T]... [--type "
           "TEXT@T]...\n"
           "                  [--print-rect PATH]... [--continue] [--print-position]\n"
           "       boardgames --help | --version\n"
           "  --scene       the scene to start in (default Scenes/Splash), e.g. Scenes/Menu, Scenes/Reversi\n"
           "  --renderer    software: SDL's own renderer; gl: OpenGL. Default: OpenGL on a GPU, software\n"
           "                when OpenGL would draw on the CPU or is missing; SDL_RENDER_DRIVER also chooses\n"
           "  --no-analytics  keep no analytics events (by default they go to a local file beside\n"
           "                the preferences, and nowhere else)\n"
           "  --screenshot  run NAME for S seconds of app time without a window and write a PNG\n"
           "  --seconds     app time before the picture, 0 to 3600 (default 1)\n"
           "  --real-time   let each frame's 1/60 s pass on the wall clock too, so that work on other\n"
           "                threads (the Expert's search, a hint) keeps up with the app's time\n"
           "  --lang        language code stored as the chosen language first: one of " +
           LanguageCodeList() +
           "\n"
           "  --country     the device's country code, two upper-case letters (default US)\n"
           "  --size        picture size in pixels, WxH with each side 1 to 8192 (default 720x1280)\n"
           "  --tap         tap the logical point X,Y (on the 720x1280 canvas) at app time T >= 0; "
           "repeatable\n"
           "  --key         press the key NAME (an SDL key name such as Left, Return, Z, with ctrl+ and\n"
           "                shift+ before it: ctrl+shift+c) at app time T; repeatable\n"
           "  --type        type TEXT at app time T, then press Enter on the next frame; repeatable\n"
           "  --print-rect  print \"PATH x y w h shown|hidden\" for the object at PATH (scene first, then "
           "the\n"
           "                objects kept across scenes) at the end; repeatable\n"
           "  --continue    the match scene goes on with its game's saved match, as Continue in the menu\n"
           "  --print-position  print the match's position and \"turn P\" at the end\n"
           "  --help        this text;  --version  the app's version\n"
           "In the window: Escape goes back (closes a panel, leaves a match, quits from the menu); F11\n"
           "switches fullscreen. In a match: type a move and press Enter, or move the cursor with the\n"
           "arrows and tap with Enter or Space; Ctrl+C copies the position, Ctrl+Shift+C the match.\n"
           "Environment: BOARDGAMES_ASSETS=DIR reads the texts, pictures and sounds from DIR;\n"
           "SDL_RENDER_DRIVER=NAME asks SDL for that renderer.\n";
}

std::string VersionText(const std::string& version) {
    return "boardgames " + version + "\n";
}

std::variant<LaunchOptions, std::string> ParseLaunchOptions(const std::vector<std::string>& args) {
    LaunchOptions options;
    ScreenshotOptions shot;
    bool screenshot = false;
    // These two remember that a screenshot-only flag was seen, and which one came last, so that
    // the check can wait until the whole line is read and --screenshot may follow its own options.
    bool screenshotOnly = false;
    std::string screenshotFlag;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after --help and --version, so a bad argument later on the line
            // still returns an error instead of the options.
            options.help = true;
            continue;
        }
        if (flag == "--no-analytics") {
            options.analytics = false;
            continue;
        }
        if (flag == "--version") {
            options.version = true;
            continue;
        }
        // The conditional below yields the chosen field itself, not a copy, so the assignment sets
        // that field. A new flag without a value needs its own branch in it, or it would set
        // realTime.
        if (flag == "--continue" || flag == "--print-position" || flag == "--real-time") {
            (flag == "--continue"         ? shot.continueMatch
             : flag == "--print-position" ? shot.printPosition
                                          : shot.realTime) = true;
            screenshotOnly = true;
            screenshotFlag = flag;
            continue;
        }
        if (!flag.starts_with("--")) return "unexpected argument " + flag + " (options begin with --)";
        constexpr std::string_view kValued[] = {"--scene", "--renderer", "--screenshot", "--seconds",
                                                "--lang",  "--country",  "--size",       "--print-rect",
                                                "--tap",   "--key",      "--type"};
        // Unknown names are sorted out before the value is looked for, so a misspelt option in
        // last place is called unknown rather than short of a value. A new valued option must be
        // added to kValued, to the message below and to the branches further down.
        if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued))
            return "unknown option " + flag + "; the options are --" +
                   "help, --version, --scene, --renderer, --no-analytics, --screenshot, --seconds, "
                   "--real-time, "
                   "--lang, "
                   "--country, "
                   "--size, "
                   "--tap, --key, --type, --print-rect, --continue and --print-position";
        if (i + 1 >= args.size()) return "missing value after " + flag;
        // Only --tap, --key, --type and --print-rect add up; any other option given twice would
        // silently lose one of its values.
        constexpr std::string_view kRepeatable[] = {"--tap", "--key", "--type", "--print-rect"};
        // The insert runs only for options that do not repeat, and its `second` is false when the
        // flag was already there. So "--lang" twice is an error, while "--tap" twice adds two
        // taps.
        if (std::find(std::begin(kRepeatable), std::end(kRepeatable), flag) == std::end(kRepeatable) &&
            !given.insert(flag).second)
            return flag + " is given more than once";
        // Takes the next argument whatever it looks like and steps past it: after "--scene --help"
        // the scene is named "--help" and no help is asked for.
        const std::string& value = args[++i];
        if (flag == "--scene") {
            options.scene = value;
            continue;
        }
        if (flag == "--renderer") {
            options.renderer = ParseRendererKind(value);
            if (!options.renderer) return "--renderer needs software or gl, not " + value;
            continue;
        }
        if (flag == "--screenshot") {
            screenshot = true;
            shot.file = value;
            continue;
        }
        // The valued options that belong to the window, or that choose the mode, have already
        // continued the loop, so whatever gets here makes sense only with a screenshot.
        screenshotOnly = true;
        screenshotFlag = flag;
        if (flag == "--seconds") {
            const auto s = Number(value);
            if (!s || *s < 0.0 || *s > kMaxScreenshotSeconds)
                return "--seconds needs a number of seconds, not " + value;
            shot.seconds = *s;
        } else if (flag == "--lang") {
            // The parsed code serves only as a check; the text is stored just as it was typed.
            if (!localization::ParseLanguageCode(value))
                return "--lang needs one of " + LanguageCodeList() + ", not " + value;
            shot.language = value;
        } else if (flag == "--country") {
            if (!IsCountryCode(value)) return "--country needs a two-letter upper-case code, not " + value;
            shot.country = value;
        } else if (flag == "--size") {
            const auto size = Size(value);
            if (!size) return "--size needs WxH in pixels (each 1 to 8192), not " + value;
            shot.size = *size;
        } else if (flag == "--print-rect") {
            shot.printRects.push_back(value);
        } else if (flag == "--tap") {
            const auto tap = Tap(value);
            if (!tap) return "--tap needs X,Y@T, not " + value;
            shot.taps.push_back(*tap);
        } else if (flag == "--key") {
            const auto timed = TimedValue(value);
            // A bad time and an unknown key both end as an empty `key` and share one message.
            // "ctrl+c@2" splits into "ctrl+c" and 2 before the name is looked up.
            const auto key = timed ? KeyFromName(timed->first) : std::nullopt;
            if (!key)
                return "--key needs an SDL key name with optional ctrl+ and shift+, then @T, not " + value;
            shot.keys.push_back({*key, {}, timed->second});
        } else if (flag == "--type") {
            const auto timed = TimedValue(value);
            if (!timed) return "--type needs TEXT@T, not " + value;
            // An entry without a key stands for typed text; the --key branch does the reverse and
            // leaves the text empty.
            shot.keys.push_back({std::nullopt, timed->first, timed->second});
        }
    }
    if (screenshotOnly && !screenshot)
        return screenshotFlag + " is for the screenshot mode (--screenshot FILE.png)";
    if (screenshot) {
        if (!options.scene) return "--screenshot needs --scene NAME";
        if (options.renderer)
            return "--renderer is for the window; the screenshot mode always draws in software";
        shot.scene = *options.scene;
        // Brings the taps into the time order the header promises. The sort is stable, so taps at
        // the same time keep their order on the command line; the same holds for keys, where
        // "Left@1" then "Return@1" stay in that order.
        std::stable_sort(shot.taps.begin(), shot.taps.end(),
                         [](const ScheduledTap& a, const ScheduledTap& b) { return a.time < b.time; });
        std::stable_sort(shot.keys.begin(), shot.keys.end(),
                         [](const ScheduledKey& a, const ScheduledKey& b) { return a.time < b.time; });
        // Moved only after the sorting. A filled `screenshot` is what tells the caller that this
        // mode was chosen.
        options.screenshot = std::move(shot);
    }
    return options;
}

std::optional<std::string> ChooseStartScene(const std::vector<std::string>& registered,
                                            const std::optional<std::string>& requested,
                                            const std::string& preferred) {
    const auto has = [&](const std::string& name) {
        return std::find(registered.begin(), registered.end(), name) != registered.end();
    };
    // A requested name that is not registered is passed over without an error. With Menu and
    // Reversi registered, asking for "Chess" while preferring Menu gives Menu.
    if (requested && has(*requested)) return requested;
    if (has(preferred)) return preferred;
    if (!registered.empty()) return registered.front();
    return std::nullopt;
}

}  // namespace sdl
