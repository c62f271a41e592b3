/*
 * Answers the language and country queries, preferring a value fixed at construction and otherwise
 * reading SDL's locale list afresh on each call.
 */
#include "platform/sdl/sdl_device_info.h"

#include <SDL.h>

#include <cctype>
#include <memory>

#include "platform/sdl/locale_names.h"

namespace sdl {

namespace {

// SDL returns the list as one block, so a single SDL_free releases it.
struct LocaleListDeleter {
    void operator()(SDL_Locale* l) const { SDL_free(l); }
};

// The first preferred locale's language, or the first country any of them names.
struct PreferredLocale {
    std::string language;
    std::string country;
};

PreferredLocale ReadPreferredLocale() {
    PreferredLocale found;
    std::unique_ptr<SDL_Locale, LocaleListDeleter> list(SDL_GetPreferredLocales());
    if (!list) return found;
    // An entry with a null language ends the list. The two results may come from different
    // entries: "en" followed by "de_DE" gives "en" and "DE".
    for (const SDL_Locale* l = list.get(); l->language; ++l) {
        if (found.language.empty()) found.language = l->language;
        if (found.country.empty() && l->country) found.country = l->country;
    }
    return found;
}

bool IsTwoLetterCode(const std::string& s) {
    return s.size() == 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
           std::isalpha(static_cast<unsigned char>(s[1]));
}

}  // namespace

std::string SdlDeviceInfo::SystemLanguageName() {
    if (languageName_) return *languageName_;
    return LanguageNameForCode(ReadPreferredLocale().language);
}

std::string SdlDeviceInfo::LocaleCountry() {
    if (country_) return *country_;
    std::string country = ReadPreferredLocale().country;
    // A missing or differently shaped country becomes an empty string.
    if (!IsTwoLetterCode(country)) return {};
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return country;
}

}  // namespace sdl
