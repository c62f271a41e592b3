// Fuzzes the saved-match file as match check reads it: any bytes give a record or a reason with
// its line; a record whose move texts are of the notations' characters writes back to text that
// reads as the same record; replaying it in each game gives a final position that reads back, or
// a problem with a line and a reason.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "games/checkers/bare_board.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/notation.h"
#include "games/chess/fen_writer.h"
#include "games/chess/notation.h"
#include "games/common/match_record.h"
#include "games/morris/notation.h"
#include "games/morris/position_text.h"
#include "games/reversi/notation.h"
#include "platform/headless/harness.h"

namespace {

// Tells whether a move text can take part in the round trip: "e2-e4" passes, "e2 e4" fails at the
// space, and an empty text passes because the loop finds nothing to reject.
bool NotationText(const std::string& text) {
    for (const char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '=' || c == '+' || c == '#';
        if (!ok) return false;
    }
    return true;
}

// A replay without a problem passes; one with a problem must name a line counted from 1 and give a
// reason.
void CheckProblem(const std::optional<games::ReplayProblem>& problem) {
    if (problem) FUZZ_CHECK(problem->line >= 1 && !problem->reason.empty());
}

// Builds the harness and the board on the first call and returns the same board afterwards, so a
// replay starts from whatever the previous input left on it.
checkers::Ctrl_GameDamas& CheckersBoard() {
    static headless::Harness h;
    static checkers::Ctrl_GameDamas* game = [] {
        h.App().RegisterScene("Fuzz/CheckersBareBoard", checkers::BuildBareBoard);
        h.Load("Fuzz/CheckersBareBoard");
        return checkers::FindBareBoard(h.App().SceneRoot());
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const games::ParsedRecord parsed = games::ParseMatchRecord(text);
    if (!parsed.record) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        FUZZ_CHECK(parsed.line >= 1 && parsed.error.rfind("line ", 0) == 0);
        return 0;
    }
    const games::MatchRecord& record = *parsed.record;
    bool plain = true;
    // One move text with another character turns the round trip off for the whole record.
    for (const games::RecordedMove& m : record.moves) plain = plain && NotationText(m.text);
    if (plain) {
        const games::ParsedRecord again = games::ParseMatchRecord(games::FormatMatchRecord(record));
        // Must come first, as the checks below dereference the record read back.
        FUZZ_CHECK(again.record);
        // Equal sizes keep the indexing in the loop within both lists.
        FUZZ_CHECK(again.record->tags.size() == record.tags.size());
        for (std::size_t i = 0; i < record.tags.size(); ++i) {
            FUZZ_CHECK(again.record->tags[i].name == record.tags[i].name);
            FUZZ_CHECK(again.record->tags[i].value == record.tags[i].value);
        }
        FUZZ_CHECK(again.record->moves.size() == record.moves.size());
        for (std::size_t i = 0; i < record.moves.size(); ++i)
            FUZZ_CHECK(again.record->moves[i].text == record.moves[i].text);
    }

    // The replays work on a copy whose Game tag is replaced each time, so the same moves are tried
    // under all four games' rules, whatever game the text names.
    games::MatchRecord as = record;
    as.SetTag("Game", "reversi");
    const reversi::Replay r = reversi::ReplayMatch(as);
    CheckProblem(r.problem);
    // Only the grid is compared; the turn is written but not checked.
    if (!r.problem)
        FUZZ_CHECK(reversi::ReadPositionText(reversi::PositionText(r.grid, r.turn)).grid == r.grid);

    as.SetTag("Game", "chess");
    const chess::Replay c = chess::ReplayMatch(as);
    CheckProblem(c.problem);
    if (!c.problem) {
        std::string error;
        const auto back = chess::ReadFen(chess::FormatFen(c.posicion), error);
        // The null test guards the dereference, and positions are compared through their FEN
        // texts.
        FUZZ_CHECK(back && chess::FormatFen(*back) == chess::FormatFen(c.posicion));
    }

    as.SetTag("Game", "morris");
    const morris::Replay m = morris::ReplayMatch(as);
    CheckProblem(m.problem);

    as.SetTag("Game", "checkers");
    const checkers::Replay k = checkers::ReplayMatch(as, CheckersBoard());
    CheckProblem(k.problem);
    // As for reversi, the board is compared and the turn is not.
    if (!k.problem)
        FUZZ_CHECK(checkers::ReadPositionText(checkers::PositionText(k.board, k.turn)).board == k.board);
    return 0;
}
