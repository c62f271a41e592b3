#pragma once

#include <charconv>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

// How the subcommands read what their users give them: a whole file, a number that must be the
// whole of its word, a perft depth and a position file.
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

// The depth word N of "GAME perft N" when it is a whole number from 0 to maxDepth; else nothing,
// with "boardgames-tool: COMMAND: N must be a whole number from 0 to MAX", then `note`, written.
inline std::optional<int> ParsePerftDepth(const std::string& text, int maxDepth, std::string_view command,
                                          std::ostream& err, std::string_view note = {}) {
    int depth = -1;
    if (ParseNumber(text, depth) && depth >= 0 && depth <= maxDepth) return depth;
    err << "boardgames-tool: " << command << ": N must be a whole number from 0 to " << maxDepth << note
        << "\n";
    return std::nullopt;
}

// Reads the file at `path` with a game's `parse` and returns what it found in the `position`
// member of its result. Nothing when the file cannot be read or is no position, with
// "boardgames-tool: COMMAND: " and the reason written.
template <class Parsed, class Position>
std::optional<Position> ReadPositionFile(const std::string& path, std::string_view command, std::ostream& err,
                                         Parsed (*parse)(std::string_view),
                                         std::optional<Position> Parsed::*position) {
    const auto text = ReadFile(path);
    if (!text) {
        err << "boardgames-tool: " << command << ": cannot read " << path << "\n";
        return std::nullopt;
    }
    Parsed parsed = parse(*text);
    if (!(parsed.*position))
        err << "boardgames-tool: " << command << ": " << path << ": " << parsed.error << "\n";
    return std::move(parsed.*position);
}

}  // namespace tool
