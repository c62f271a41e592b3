/*
 * Writes the "turn P" line and splits it off the end of a position text. The split walks backwards
 * a line at a time, skipping blank ones, and its board is a view into the caller's text, which
 * must outlive the result.
 */
#include "games/common/turn_line.h"

namespace games {

namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Dropping '\r' lets texts with Windows line ends match.
std::string_view Trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

std::string TurnLine(int player) {
    return "turn " + std::to_string(player) + "\n";
}

SplitPosition SplitTurnLine(std::string_view text) {
    std::size_t end = text.size();
    while (true) {
        // At end 0, end - 1 would wrap around and search the whole text again.
        const std::size_t start = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
        const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
        const std::string_view line = text.substr(from, end - from);
        if (!IsBlank(line)) {
            const std::string_view word = Trimmed(line);
            if (word != "turn 1" && word != "turn 2")
                return {text, 0, "the last line must be \"turn 1\" or \"turn 2\""};
            // For "ab\nturn 2\n" the empty tail is skipped, then from is 3: the board is "ab\n",
            // newline included, and the turn is 2.
            return {text.substr(0, from), word.back() - '0', {}};
        }
        if (from == 0) return {text, 0, "no \"turn 1\" or \"turn 2\" line"};
        end = from - 1;
    }
}

}  // namespace games
