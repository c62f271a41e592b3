/*
 * Looks up the English name of a language by its two-letter code in a fixed table, and falls back
 * to "English". Several codes may share one name: nb, nn and no all give "Norwegian".
 */
#include "platform/sdl/locale_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace sdl {

namespace {

// The languages a phone commonly reports, by ISO 639-1 code, in code order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 52> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bn", "Bengali"},    {"ca", "Catalan"},    {"cs", "Czech"},      {"cy", "Welsh"},
    {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},
    {"fi", "Finnish"},    {"fr", "French"},     {"ga", "Irish"},      {"gl", "Galician"},
    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},
    {"hy", "Armenian"},   {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},   {"ka", "Georgian"},   {"kk", "Kazakh"},     {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"mk", "Macedonian"}, {"ms", "Malay"},
    {"mt", "Maltese"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
}};

}  // namespace

std::string LanguageNameForCode(std::string_view isoCode) {
    std::string lower;
    for (char c : isoCode) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The scan is linear, so the table's order does not affect the result. The array's size is
    // written out: if an entry is removed without lowering it, an empty pair is left at the end,
    // and an empty code would match that.
    const auto it =
        std::find_if(kLanguages.begin(), kLanguages.end(), [&](const auto& e) { return e.first == lower; });
    // Only the bare code matches: "DE" gives "German", but "de-DE" is not in the table and gives
    // "English", as does an empty code.
    return std::string(it == kLanguages.end() ? "English" : it->second);
}

}  // namespace sdl
