#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/common/match_record.h"

// The tags every saved match carries (which game, against whom, at what level, who moved first,
// the result) and the problem a replay reports when a saved match does not play back.
namespace games {

inline constexpr std::string_view kGameChess = "chess";
inline constexpr std::string_view kGameCheckers = "checkers";
inline constexpr std::string_view kGameReversi = "reversi";
inline constexpr std::string_view kGameMorris = "morris";

enum class MatchMode { cpu, two };

struct MatchHeader {
    std::string game;
    MatchMode mode = MatchMode::two;
    int level = 0;        // the computer's level against the computer, 0 for two players
    int firstPlayer = 1;  // who moved first
    std::string result{kResultUnfinished};
    std::string date = "????.??.??";  // chess only, as "YYYY.MM.DD"
};

// The first thing in a saved match that does not replay: its line (from 1), the move text when a
// move is to blame, and why.
struct ReplayProblem {
    int line = 0;
    std::string move;
    std::string reason;
    // "line 4: Nf3: illegal move", or "line 2: ..." without a move.
    std::string Text() const;
};

struct HeaderRead {
    std::optional<MatchHeader> header;
    ReplayProblem problem;
};

// Reads the tags for `game`: Game must name it, Mode is "cpu" or "two", Level is the computer's
// level (1 to 5) with "cpu" and absent with "two", FirstPlayer is "1" or "2" (required when
// `drawsFirstPlayer`, else absent or "1"), Result is a result token (absent means "*"). Tags of
// other names are kept by the record and ignored here.
HeaderRead ReadMatchHeader(const MatchRecord& record, std::string_view game, bool drawsFirstPlayer);

// An empty record with the header's tags: Game, Mode, Level (against the computer), FirstPlayer
// (when `drawsFirstPlayer`) and Result; chess begins with the seven tags every PGN reader expects
// (Event, Site, Date, Round, White, Black, Result).
MatchRecord NewMatchRecord(const MatchHeader& header, bool drawsFirstPlayer);

// Sets the Result tag and the closing token together.
void SetResult(MatchRecord& record, std::string_view result);

}  // namespace games
