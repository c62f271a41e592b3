#pragma once

#include <string_view>

#include "localization/language_code.h"

namespace services {

// What the privacy notice says in one language: the notice up to its link, the link's label and
// the accept button's caption. Lines break at "\n".
struct GdprTexts {
    std::string_view notice;
    std::string_view linkLabel;
    std::string_view accept;
};

// The notice for a display language: Spanish, French, Portuguese and Italian have their own;
// every other language (English, Russian, German, Indonesian) shows the English one.
const GdprTexts& GdprTextsFor(localization::LanguageCode language);

}  // namespace services
