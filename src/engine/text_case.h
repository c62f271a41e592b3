#pragma once

#include <string_view>

namespace engine {

// Whether the text begins with the prefix, ASCII letters compared without regard to case (as
// the scheme and host of an address are).
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace engine
