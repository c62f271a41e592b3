#pragma once

// The reader's line and field splitting done literally with its regular expressions: the
// reference the hand-written splitters are checked against (in tests and by a fuzzer). Quadratic
// and recursive per character, so only for short lines.

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "localization/csv_reader.h"
#include "localization/csv_split.h"

namespace testsupport {

// Splits `text` at every match of `pattern`, keeping empty pieces (a trailing one too).
inline std::vector<localization::CsvPiece> RegexSplit(std::string_view text, const std::regex& pattern) {
    std::vector<localization::CsvPiece> pieces;
    std::size_t start = 0;
    using Iterator = std::regex_iterator<std::string_view::const_iterator>;
    for (Iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        const auto matchStart = static_cast<std::size_t>(it->position(0));
        pieces.push_back({text.substr(start, matchStart - start), start});
        start = matchStart + static_cast<std::size_t>(it->length(0));
    }
    pieces.push_back({text.substr(start), start});
    return pieces;
}

inline std::vector<localization::CsvPiece> RegexSplitLines(std::string_view data) {
    static const std::regex pattern{std::string(localization::CSVReader::LINE_SPLIT_RE)};
    return RegexSplit(data, pattern);
}

inline std::vector<localization::CsvPiece> RegexSplitFields(std::string_view line) {
    static const std::regex pattern{std::string(localization::CSVReader::SPLIT_RE)};
    return RegexSplit(line, pattern);
}

}  // namespace testsupport
