#pragma once

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

// How the subcommands read what their users give them: a whole file, and a number that must be
// the whole of its word.
namespace tool {

// The file's bytes as they are, or nothing when it cannot be read.
inline std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads `text` as a decimal number into `value`; false (and `value` unspecified) unless every
// character belongs to the number and it fits T.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace tool
