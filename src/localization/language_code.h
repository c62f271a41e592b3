#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace localization {

// The display languages. The name of a value ("EN", "ES", ...) is what the preference store holds
// and what the translation table uses as the column name.
enum class LanguageCode { EN = 0, ES = 1, FR = 2, PT = 3, RU = 4, DE = 5, IT = 6, ID = 7 };

inline constexpr std::array<LanguageCode, 8> kAllLanguages = {
    LanguageCode::EN, LanguageCode::ES, LanguageCode::FR, LanguageCode::PT,
    LanguageCode::RU, LanguageCode::DE, LanguageCode::IT, LanguageCode::ID,
};

// The name text of a language code, e.g. "IT".
std::string_view LanguageName(LanguageCode code);

// The language whose name is exactly `name` (case-sensitive, no spaces), or nothing.
std::optional<LanguageCode> ParseLanguageCode(std::string_view name);

}  // namespace localization
