/*
 * Compares the leading bytes of a text with a prefix.
 */
#include "engine/text_case.h"

#include <cctype>

namespace engine {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // tolower takes unsigned char values; a plain char may be negative.
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

}  // namespace engine
