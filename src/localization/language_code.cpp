/*
 * Converts language codes to names and back; parsing compares the input with LanguageName of each
 * listed code, so both directions share one table.
 */
#include "localization/language_code.h"

namespace localization {

namespace {

// Indexed by the enum's number, so the order must follow LanguageCode: PT = 3 reads the fourth
// name.
constexpr std::array<std::string_view, kAllLanguages.size()> kNames = {"EN", "ES", "FR", "PT",
                                                                       "RU", "DE", "IT", "ID"};

}  // namespace

std::string_view LanguageName(LanguageCode code) {
    const auto index = static_cast<std::size_t>(code);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) {
    for (LanguageCode code : kAllLanguages) {
        if (LanguageName(code) == name) return code;
    }
    return std::nullopt;
}

}  // namespace localization
