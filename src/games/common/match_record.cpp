/*
 * Turns match text into a MatchRecord and back. ParseMatchRecord walks the text line by line: a
 * line opening with '[' goes through ReadTagLine, any other is cut into tokens, which MovePart
 * strips of numbers and suffixes before they are stored as moves or as the closing result. Parsing
 * stops at the first fault and returns no record, only the message and line built by Failure.
 * FormatMatchRecord writes the same form, with Escaped as the counterpart of ReadTagLine's
 * unescaping.
 */
#include "games/common/match_record.h"

#include <algorithm>
#include <cctype>

namespace games {

namespace {

constexpr std::size_t kMaxLineLength = 79;

std::string Numbered(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

ParsedRecord Failure(int line, const std::string& what) {
    return {std::nullopt, Numbered(line, what), line};
}

// The cast matters: std::isdigit is undefined for a negative char, which a byte above 0x7F can be.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads one [Name "value"] line; false with `error` set when it is not one.
bool ReadTagLine(std::string_view line, MatchTag& tag, std::string& error) {
    std::size_t i = 1;  // past '['
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t nameStart = i;
    while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_')) ++i;
    tag.name = std::string(line.substr(nameStart, i - nameStart));
    if (tag.name.empty()) {
        error = "a tag pair is [Name \"value\"]";
        return false;
    }
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i >= line.size() || line[i] != '"') {
        error = "the tag " + tag.name + " has no value in double quotes";
        return false;
    }
    ++i;
    tag.value.clear();
    bool closed = false;
    for (; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            tag.value += line[++i];
        } else if (line[i] == '"') {
            closed = true;
            ++i;
            break;
        } else {
            tag.value += line[i];
        }
    }
    if (!closed) {
        error = "the value of the tag " + tag.name + " does not end";
        return false;
    }
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i >= line.size() || line[i] != ']') {
        error = "the tag " + tag.name + " does not end with ]";
        return false;
    }
    ++i;
    while (i < line.size() && IsSpace(line[i])) ++i;
    // Only blanks may follow the ']', so two tags on one line are refused.
    if (i != line.size()) {
        error = "text after the tag " + tag.name;
        return false;
    }
    return true;
}

// A move token without its move number ("12." or "12...") and annotation suffixes ('!', '?').
std::string_view MovePart(std::string_view token) {
    std::size_t digits = 0;
    while (digits < token.size() && IsDigit(token[digits])) ++digits;
    // Digits go only when a dot follows: "12.e4" gives "e4" and "12..." gives nothing, while "1-0"
    // and "1/2-1/2" stay whole for IsResultToken.
    if (digits > 0 && digits < token.size() && token[digits] == '.') {
        token.remove_prefix(digits);
        while (!token.empty() && token.front() == '.') token.remove_prefix(1);
    }
    while (!token.empty() && (token.back() == '!' || token.back() == '?')) token.remove_suffix(1);
    return token;
}

std::string Escaped(const std::string& value) {
    std::string out;
    for (const char c : value) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

bool IsResultToken(std::string_view token) {
    return token == kResultUnfinished || token == kResultPlayer1 || token == kResultPlayer2 ||
           token == kResultDraw;
}

const MatchTag* MatchRecord::Tag(std::string_view name) const {
    // The pointer leads into `tags`, so adding or removing a tag can leave it dangling.
    const auto it =
        std::find_if(tags.begin(), tags.end(), [name](const MatchTag& t) { return t.name == name; });
    return it == tags.end() ? nullptr : &*it;
}

void MatchRecord::SetTag(std::string_view name, std::string value) {
    for (MatchTag& t : tags) {
        if (t.name == name) {
            t.value = std::move(value);
            return;
        }
    }
    tags.push_back({std::string(name), std::move(value), 0});
}

void MatchRecord::RemoveTag(std::string_view name) {
    std::erase_if(tags, [name](const MatchTag& t) { return t.name == name; });
}

ParsedRecord ParseMatchRecord(std::string_view text) {
    MatchRecord record;
    bool inMoves = false;
    bool ended = false;
    int commentLine = 0;  // where an open brace comment began, or 0
    int variationDepth = 0;
    int variationLine = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Inside an open comment or variation a leading '%' or '[' is ordinary text, so a comment
        // may run over lines that look like tags.
        if (commentLine == 0 && variationDepth == 0) {
            if (!line.empty() && line.front() == '%') continue;
            std::size_t first = 0;
            while (first < line.size() && IsSpace(line[first])) ++first;
            if (first < line.size() && line[first] == '[') {
                if (inMoves) return Failure(lineNumber, "a tag pair after the moves");
                MatchTag tag;
                std::string error;
                if (!ReadTagLine(line.substr(first), tag, error)) return Failure(lineNumber, error);
                if (record.Tag(tag.name))
                    return Failure(lineNumber, "the tag " + tag.name + " appears twice");
                tag.line = lineNumber;
                record.tags.push_back(std::move(tag));
                continue;
            }
        }
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (commentLine != 0) {
                // Brace comments do not nest: the first '}' closes, however many '{' came before
                // it.
                if (c == '}') commentLine = 0;
                ++i;
                continue;
            }
            if (IsSpace(c)) {
                ++i;
                continue;
            }
            if (c == '{') {
                commentLine = lineNumber;
                ++i;
                continue;
            }
            if (c == ';') break;
            if (c == '(') {
                // Only the outermost '(' sets the line, so an unclosed variation is reported where
                // it began, however deep it nests.
                if (variationDepth++ == 0) variationLine = lineNumber;
                ++i;
                continue;
            }
            if (c == ')') {
                if (variationDepth == 0) return Failure(lineNumber, "a ')' without its '('");
                --variationDepth;
                ++i;
                continue;
            }
            // The character at i is none of the stop characters, so the token is never empty and
            // the loop moves on. "e4{good}" gives the token "e4".
            std::size_t j = i;
            while (j < line.size() && !IsSpace(line[j]) && line[j] != '{' && line[j] != ';' &&
                   line[j] != '(' && line[j] != ')')
                ++j;
            const std::string_view token = line.substr(i, j - i);
            i = j;
            if (variationDepth > 0) continue;
            // Glyphs, bare move numbers and results set this too, so a tag line after one of them
            // is refused.
            inMoves = true;
            // Tested before `ended`, so a glyph after the result is accepted, whereas even a bare
            // move number there is refused.
            if (token.front() == '$') continue;
            if (ended) return Failure(lineNumber, "moves after the result " + record.termination);
            const std::string_view move = MovePart(token);
            if (IsResultToken(move)) {
                record.termination = std::string(move);
                ended = true;
                continue;
            }
            if (move.empty()) continue;  // a bare move number
            record.moves.push_back({std::string(move), lineNumber});
        }
    }
    if (commentLine != 0) return Failure(commentLine, "a comment that does not end");
    if (variationDepth != 0) return Failure(variationLine, "a variation that does not end");
    return {std::move(record), {}, 0};
}

std::string FormatMatchRecord(const MatchRecord& record) {
    std::string out;
    for (const MatchTag& tag : record.tags) out += "[" + tag.name + " \"" + Escaped(tag.value) + "\"]\n";
    if (!record.tags.empty()) out += '\n';
    std::string line;
    const auto add = [&](const std::string& word) {
        // The 1 is the joining space: 75 + 1 + 3 = 79 still fits, 75 + 1 + 4 = 80 starts a new
        // line. A word longer than the limit is written whole on a line of its own.
        if (!line.empty() && line.size() + 1 + word.size() > kMaxLineLength) {
            out += line + '\n';
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    };
    for (std::size_t k = 0; k < record.moves.size(); ++k) {
        // Moves 0 and 1 share number 1, moves 2 and 3 number 2. Number and move are separate
        // words, so a line may break between them; the parser skips a bare number.
        if (k % 2 == 0) add(std::to_string(k / 2 + 1) + ".");
        add(record.moves[k].text);
    }
    const MatchTag* result = record.Tag("Result");
    // A Result tag whose value is no result token, such as "?", gives way to the termination.
    add(result && IsResultToken(result->value) ? result->value : record.termination);
    out += line + '\n';
    return out;
}

}  // namespace games
