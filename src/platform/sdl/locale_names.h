#pragma once

#include <string>
#include <string_view>

namespace sdl {

// English name of an ISO 639-1 language code ("it" → "Italian"), any case; "English" for a code
// it does not know.
std::string LanguageNameForCode(std::string_view isoCode);

}  // namespace sdl
