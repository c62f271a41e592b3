#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A saved match in the portable game notation's form, for every game alike: tag pairs, then the
// move texts. The record knows nothing of any game's rules; each game's replay reads the moves.
namespace games {

struct MatchTag {
    std::string name;
    std::string value;
    int line = 0;  // where it was read, counted from 1; 0 for a tag made in memory
};

struct RecordedMove {
    std::string text;
    int line = 0;
};

// The result tokens that end a move list.
inline constexpr std::string_view kResultUnfinished = "*";
inline constexpr std::string_view kResultPlayer1 = "1-0";
inline constexpr std::string_view kResultPlayer2 = "0-1";
inline constexpr std::string_view kResultDraw = "1/2-1/2";
bool IsResultToken(std::string_view token);

struct MatchRecord {
    std::vector<MatchTag> tags;
    std::vector<RecordedMove> moves;
    // The token that closed the move list ("*" when the list had none).
    std::string termination{kResultUnfinished};

    // The tag's entry, or nullptr.
    const MatchTag* Tag(std::string_view name) const;
    // Replaces the tag's value, or adds the tag at the end.
    void SetTag(std::string_view name, std::string value);
    void RemoveTag(std::string_view name);
    void AddMove(std::string text) { moves.push_back({std::move(text), 0}); }
};

struct ParsedRecord {
    std::optional<MatchRecord> record;
    std::string error;  // "line N: ..." when the text is no record
    int line = 0;
};

// Reads the tag pairs and the move list as PGN readers do: move numbers ("1.", "1...", "12.e4")
// are optional, comments in braces or after ';', variations in parentheses, numeric annotation
// glyphs ("$1") and '!'/'?' suffixes are skipped, lines beginning with '%' are ignored, and the
// result token may be missing. One match per text: anything after the result token is refused.
ParsedRecord ParseMatchRecord(std::string_view text);

// The tags one per line, a blank line, the moves numbered in pairs ("1. f5 d6 2. c3"), lines of
// at most 79 characters, and the result token (the Result tag's value when there is one).
std::string FormatMatchRecord(const MatchRecord& record);

}  // namespace games
