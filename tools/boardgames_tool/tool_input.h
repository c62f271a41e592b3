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
#include <vector>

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

// The expert's limits from the words after FILE of "GAME think FILE": nothing (the game's own
// default), --millis M or --depth D (a depth search has no time budget, so its answer is the same
// on every run); `depth` is the member of Limits that caps the plies. Nothing, with
// "boardgames-tool: COMMAND: " and the reason written, when the words are anything else.
template <class Limits>
std::optional<Limits> ParseThinkLimits(const std::vector<std::string>& args, std::string_view command,
                                       int maxDepth, int Limits::*depth, std::ostream& err) {
    Limits limits;
    if (args.size() == 2) return limits;
    int value = 0;
    if (args.size() == 4 && args[2] == "--millis") {
        if (ParseNumber(args[3], value) && value > 0) {
            limits.millis = value;
            return limits;
        }
        err << "boardgames-tool: " << command
            << ": --millis must be a positive whole number of milliseconds\n";
        return std::nullopt;
    }
    if (args.size() == 4 && args[2] == "--depth") {
        if (ParseNumber(args[3], value) && value >= 1 && value <= maxDepth) {
            limits.millis = 0;
            limits.*depth = value;
            return limits;
        }
        err << "boardgames-tool: " << command << ": --depth must be a whole number from 1 to " << maxDepth
            << "\n";
        return std::nullopt;
    }
    err << "boardgames-tool: " << command << ": after FILE comes either --millis M or --depth D\n";
    return std::nullopt;
}

}  // namespace tool
