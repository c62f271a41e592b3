/*
 * Converts between a saved match's tags and a typed header. Reading checks the tags in a fixed
 * order, Game first, then Mode, since whether Level is required depends on Mode, and stops at the
 * first one that is wrong. Each refusal carries a line and a reason and no header. Writing goes
 * the other way from a header it does not check, and keeps the Result tag and the closing token
 * equal.
 */
#include "games/common/match_header.h"

#include "app/game_manager.h"

namespace games {

namespace {

constexpr std::string_view kModeCpu = "cpu";
constexpr std::string_view kModeTwo = "two";

ReplayProblem TagProblem(const MatchTag* tag, std::string reason) {
    return {tag && tag->line > 0 ? tag->line : 1, {}, std::move(reason)};
}

HeaderRead Refused(const MatchTag* tag, std::string reason) {
    return {std::nullopt, TagProblem(tag, std::move(reason))};
}

std::string Quoted(const MatchTag& tag) {
    return tag.name + " \"" + tag.value + "\"";
}

}  // namespace

std::string ReplayProblem::Text() const {
    std::string text = "line " + std::to_string(line) + ": ";
    if (!move.empty()) text += move + ": ";
    return text + reason;
}

HeaderRead ReadMatchHeader(const MatchRecord& record, std::string_view game, bool drawsFirstPlayer) {
    MatchHeader header;
    const MatchTag* gameTag = record.Tag("Game");
    // A missing tag has no line, so the problem points at a tag that is there: the first of the
    // record here, Game or Mode further down.
    if (!gameTag) return Refused(record.tags.empty() ? nullptr : &record.tags.front(), "no Game tag");
    if (gameTag->value != game)
        return Refused(gameTag, "unknown " + Quoted(*gameTag) + " (expected " + std::string(game) + ")");
    header.game = gameTag->value;

    const MatchTag* mode = record.Tag("Mode");
    if (!mode) return Refused(gameTag, "no Mode tag");
    if (mode->value != kModeCpu && mode->value != kModeTwo)
        return Refused(mode, "unknown " + Quoted(*mode) + " (cpu or two)");
    header.mode = mode->value == kModeCpu ? MatchMode::cpu : MatchMode::two;

    const MatchTag* level = record.Tag("Level");
    if (header.mode == MatchMode::cpu) {
        if (!level) return Refused(mode, "no Level tag for a match against the computer");
        const std::string& v = level->value;
        // The length is tested first, so an empty value is refused before its first character is
        // read, and "12" or "03" is refused rather than cut to one digit.
        const bool digit = v.size() == 1 && v[0] >= '0' + app::GameManager::kMinNivelCpu &&
                           v[0] <= '0' + app::GameManager::kMaxNivelCpu;
        if (!digit)
            return Refused(level, "unknown " + Quoted(*level) + " (" +
                                      std::to_string(app::GameManager::kMinNivelCpu) + " to " +
                                      std::to_string(app::GameManager::kMaxNivelCpu) + ")");
        // Digits are consecutive character codes, so '3' - '0' gives 3.
        header.level = v[0] - '0';
    } else if (level) {
        return Refused(level, "a Level tag in a match for two players");
    }

    const MatchTag* first = record.Tag("FirstPlayer");
    if (first && first->value != "1" && first->value != "2")
        return Refused(first, "unknown " + Quoted(*first) + " (1 or 2)");
    // When the first player is drawn, the record must say who it was; otherwise a missing tag
    // means player 1 and "2" is refused.
    if (drawsFirstPlayer && !first) return Refused(gameTag, "no FirstPlayer tag");
    if (!drawsFirstPlayer && first && first->value != "1")
        return Refused(first,
                       "unknown " + Quoted(*first) + " (" + std::string(game) + " always begins with 1)");
    // The value is known to be "1" or "2" by now, so one character is enough.
    header.firstPlayer = first ? first->value[0] - '0' : 1;

    // Without a Result tag the header keeps its default, the unfinished token.
    if (const MatchTag* result = record.Tag("Result")) {
        if (!IsResultToken(result->value))
            return Refused(result, "unknown " + Quoted(*result) + " (1-0, 0-1, 1/2-1/2 or *)");
        header.result = result->value;
    }
    if (const MatchTag* date = record.Tag("Date")) header.date = date->value;
    return {std::move(header), {}};
}

MatchRecord NewMatchRecord(const MatchHeader& header, bool drawsFirstPlayer) {
    MatchRecord record;
    const bool cpu = header.mode == MatchMode::cpu;
    // These go in ahead of the game's own tags. Result is among them to take its place in the
    // seven, and the call further down sets the same value again.
    if (header.game == kGameChess) {
        record.SetTag("Event", "Casual game");
        record.SetTag("Site", "?");
        record.SetTag("Date", header.date);
        record.SetTag("Round", "-");
        record.SetTag("White", "Player 1");
        record.SetTag("Black", cpu ? "Computer level " + std::to_string(header.level) : "Player 2");
        record.SetTag("Result", header.result);
    }
    record.SetTag("Game", header.game);
    record.SetTag("Mode", std::string(cpu ? kModeCpu : kModeTwo));
    if (cpu) record.SetTag("Level", std::to_string(header.level));
    if (drawsFirstPlayer) record.SetTag("FirstPlayer", std::to_string(header.firstPlayer));
    record.SetTag("Result", header.result);
    record.termination = header.result;
    return record;
}

void SetResult(MatchRecord& record, std::string_view result) {
    record.SetTag("Result", std::string(result));
    record.termination = std::string(result);
}

}  // namespace games
