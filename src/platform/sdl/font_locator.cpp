/*
 * Finds the files of a regular and a bold scalable face through fontconfig. LocateFonts loads one
 * configuration and hands it to Match once per weight; Match describes the wanted font as a
 * pattern, takes the closest font offered and checks that its file exists. Either path can be
 * missing without the other, and what went wrong is told to the log, not to the caller.
 */
#include "platform/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <system_error>

namespace sdl {

namespace {

constexpr const char* kFamily = "DejaVu Sans";
// A letter that only a font with Cyrillic has (Zhe).
constexpr FcChar32 kCyrillicProbe = 0x0416;

// One overload per handle type lets a single deleter serve all three pointers, so the early
// returns in Match release whatever was created.
struct FcDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    void operator()(FcCharSet* s) const { FcCharSetDestroy(s); }
};
using ConfigPtr = std::unique_ptr<FcConfig, FcDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, FcDeleter>;
using CharSetPtr = std::unique_ptr<FcCharSet, FcDeleter>;

// The best installed face for the family at `weight` that can show Cyrillic, or nothing.
std::optional<std::filesystem::path> Match(FcConfig* config, int weight, engine::Log& log) {
    PatternPtr pattern(FcPatternCreate());
    CharSetPtr needed(FcCharSetCreate());
    if (!pattern || !needed) return std::nullopt;
    FcCharSetAddChar(needed.get(), kCyrillicProbe);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, needed.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch needs both substitutions done first: the configuration's rules, then defaults
    // for whatever the pattern still leaves unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // This gives the closest font, not an exact one: family and letters may differ from the
    // request, so both are checked below.
    PatternPtr match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    // The string belongs to the matched pattern; the path is a copy that outlives it.
    const std::filesystem::path path(reinterpret_cast<const char*>(file));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    FcChar8* family = nullptr;
    FcPatternGetString(match.get(), FC_FAMILY, 0, &family);
    const std::string familyName = family ? reinterpret_cast<const char*>(family) : "";
    if (familyName != kFamily) {
        log.Write("Fonts: " + std::string(kFamily) + " is not installed; using " + familyName + " (" +
                  path.string() + ")");
    }
    FcCharSet* has = nullptr;
    // A face without the letter is still returned, since Latin text can use it.
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) == FcResultMatch && has &&
        !FcCharSetHasChar(has, kCyrillicProbe)) {
        log.Write("Fonts: " + path.string() + " has no Cyrillic letters; Russian texts will show gaps");
    }
    return path;
}

}  // namespace

FontFiles LocateFonts(engine::Log& log) {
    FontFiles files;
    // A configuration of our own rather than fontconfig's process-wide one, released when done.
    ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) {
        log.Write("Fonts: fontconfig could not be initialised; text will not be drawn");
        return files;
    }
    files.regular = Match(config.get(), FC_WEIGHT_REGULAR, log);
    files.bold = Match(config.get(), FC_WEIGHT_BOLD, log);
    // Only the regular face is essential: FontSet derives bold from it when there is no bold file.
    if (!files.regular)
        log.Write("Fonts: no font found for " + std::string(kFamily) + "; text will not be drawn");
    return files;
}

}  // namespace sdl
