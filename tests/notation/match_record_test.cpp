// The saved-match record: PGN tags and moves read as PGN readers read them, written in the saved
// form, the tag values every game checks, and the atomic save.
#include "games/common/match_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/common/match_file.h"
#include "games/common/match_header.h"
#include "platform/headless/headless_services.h"

namespace {

// Drops line numbers and keeps the order, so that moves can be compared with a plain list of
// strings.
std::vector<std::string> Texts(const games::MatchRecord& record) {
    std::vector<std::string> out;
    for (const games::RecordedMove& m : record.moves) out.push_back(m.text);
    return out;
}

// Pins the exact bytes of a saved file: tags in this order, a blank line, then a number before
// each pair of moves. With no result set, both the Result tag and the end of the moves carry "*".
TEST(MatchRecord, WritesTheSavedForm) {
    games::MatchRecord record = games::NewMatchRecord(
        {.game = "reversi", .mode = games::MatchMode::cpu, .level = 3, .firstPlayer = 2}, true);
    for (const char* m : {"f5", "d6", "c3", "d3"}) record.AddMove(m);
    EXPECT_EQ(games::FormatMatchRecord(record),
              "[Game \"reversi\"]\n[Mode \"cpu\"]\n[Level \"3\"]\n[FirstPlayer \"2\"]\n[Result \"*\"]\n\n"
              "1. f5 d6 2. c3 d3 *\n");
}

// The seven tags must come first and in this order, as PGN prescribes, with the program's own tags
// after them. A match for two has no Level tag.
TEST(MatchRecord, ChessBeginsWithTheSevenTags) {
    games::MatchRecord record =
        games::NewMatchRecord({.game = "chess", .mode = games::MatchMode::two}, false);
    // Set before the names are collected, so the list also shows that changing the result keeps
    // its tag in seventh place and adds no second one.
    games::SetResult(record, games::kResultPlayer1);
    std::vector<std::string> names;
    for (const games::MatchTag& t : record.tags) names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Event", "Site", "Date", "Round", "White", "Black", "Result",
                                               "Game", "Mode"}));
    // The record has no moves, so the result stands alone on the last line; the five characters
    // compared are "1-0" and the line breaks around it.
    EXPECT_EQ(games::FormatMatchRecord(record).substr(games::FormatMatchRecord(record).size() - 5),
              "\n1-0\n");
}

// One text gathers what has to be skipped: an escaped line, a comment across two lines, a numeric
// glyph, nested variations, a suffix and a comment to the end of the line. Only the six moves of
// the main line may remain.
TEST(MatchRecord, ReadsWhatPgnReadersTolerate) {
    const char* text =
        "% an escaped line\n"
        "[Game \"chess\"]\n"
        "[Event \"A \\\"quoted\\\" name \\\\ here\"]\n"
        "\n"
        "1.e4 {a comment\n"
        "over two lines} e5 2. Nf3 $1 (2. f4 exf4 (2... d5)) 2... Nc6!? ; the rest of the line\n"
        "Bb5 a6 1-0\n";
    const games::ParsedRecord parsed = games::ParseMatchRecord(text);
    ASSERT_TRUE(parsed.record) << parsed.error;
    EXPECT_EQ(Texts(*parsed.record), (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}));
    EXPECT_EQ(parsed.record->moves[0].line, 5);
    EXPECT_EQ(parsed.record->moves[3].line, 6);
    EXPECT_EQ(parsed.record->moves[5].line, 7);
    EXPECT_EQ(parsed.record->termination, "1-0");
    EXPECT_EQ(parsed.record->Tag("Event")->value, "A \"quoted\" name \\ here");
    EXPECT_EQ(parsed.record->Tag("Event")->line, 3);
    // Writing has to escape the quotes and the backslash again; otherwise the second reading would
    // end the value at its first inner quote.
    const games::ParsedRecord again = games::ParseMatchRecord(games::FormatMatchRecord(*parsed.record));
    ASSERT_TRUE(again.record) << again.error;
    EXPECT_EQ(again.record->Tag("Event")->value, parsed.record->Tag("Event")->value);
    EXPECT_EQ(Texts(*again.record), Texts(*parsed.record));
}

// Covers text typed by hand: Windows line ends, no move numbers and no result, which is then read
// as "*". A morris turn with its removal must stay one move in spite of the hyphen and the x.
TEST(MatchRecord, MovesWithoutNumbersAndWithoutAResult) {
    const games::ParsedRecord parsed = games::ParseMatchRecord("[Game \"morris\"]\r\nd6 d5 d6-d5xa1\r\n");
    ASSERT_TRUE(parsed.record) << parsed.error;
    EXPECT_EQ(Texts(*parsed.record), (std::vector<std::string>{"d6", "d5", "d6-d5xa1"}));
    EXPECT_EQ(parsed.record->termination, "*");
    const games::ParsedRecord annotated = games::ParseMatchRecord("e4 e5 0-1!\n");
    ASSERT_TRUE(annotated.record) << annotated.error;
    EXPECT_EQ(annotated.record->termination, "0-1") << "an annotated result is still the result, not a move";
    EXPECT_EQ(annotated.record->moves.size(), 2u);
}

// 200 moves of eight characters come to at least 1600, so the text has to wrap many times. Reading
// it back shows that no break falls inside a move and none is lost.
TEST(MatchRecord, LongMatchesWrapAtSeventyNineCharacters) {
    // Has no tags at all, which the parser accepts; requiring a Game tag is left to
    // ReadMatchHeader.
    games::MatchRecord record;
    for (int i = 0; i < 200; ++i) record.AddMove("15x24x31");
    const std::string text = games::FormatMatchRecord(record);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(games::ParseMatchRecord(text).record->moves.size(), 200u);
}

TEST(MatchRecord, DamagedTextsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"[Game \"chess\"]\n1. e4 {never closed\ne5\n", "line 2: a comment that does not end"},
        {"1. e4 e5\n[Game \"chess\"]\n", "line 2: a tag pair after the moves"},
        {"[Game \"chess\"]\n1. e4 e5 *\n2. Nf3\n", "line 3: moves after the result *"},
        {"[Game \"chess\"]\n[Game \"reversi\"]\n", "line 2: the tag Game appears twice"},
        {"[Game chess]\n", "line 1: the tag Game has no value in double quotes"},
        {"[Game \"chess]\n", "line 1: the value of the tag Game does not end"},
        {"[Game \"chess\"] x\n", "line 1: text after the tag Game"},
        {"[\"chess\"]\n", "line 1: a tag pair is [Name \"value\"]"},
        {"e4 e5 )\n", "line 1: a ')' without its '('"},
        {"e4\n(e5 d5\n", "line 2: a variation that does not end"},
    };
    for (const Case& c : cases) EXPECT_EQ(games::ParseMatchRecord(c.text).error, c.error) << c.text;
}

// Starts from an empty record instead of NewMatchRecord, so a case can leave a tag out or give it
// a value that the program itself would not write.
games::MatchRecord Tags(std::initializer_list<std::pair<const char*, const char*>> tags) {
    games::MatchRecord record;
    for (const auto& [name, value] : tags) record.SetTag(name, value);
    return record;
}

// drawsFirst says whether the game chooses who begins. When true, FirstPlayer is required and may
// be 1 or 2; when false it may be missing, and 2 is refused. Level goes with cpu only, from 1 to
// 5, and tags such as Event are not checked.
TEST(MatchHeader, UnknownTagValuesAreRefused) {
    struct Case {
        games::MatchRecord record;
        const char* game;
        bool drawsFirst;
        const char* error;  // "" when the tags are good
    };
    // Some records have more than one problem, and the order of the checks decides which is
    // reported: the one with only a Mode also lacks FirstPlayer, yet the missing Game is named.
    const Case cases[] = {
        {Tags({{"Game", "reversi"}, {"Mode", "cpu"}, {"Level", "3"}, {"FirstPlayer", "2"}}), "reversi", true,
         ""},
        {Tags({{"Game", "chess"}, {"Mode", "two"}, {"Event", "anything"}}), "chess", false, ""},
        {Tags({{"Game", "checkers"}, {"Mode", "two"}, {"FirstPlayer", "1"}}), "reversi", true,
         "unknown Game \"checkers\" (expected reversi)"},
        {Tags({{"Mode", "two"}}), "reversi", true, "no Game tag"},
        {Tags({{"Game", "reversi"}, {"Mode", "net"}}), "reversi", true, "unknown Mode \"net\" (cpu or two)"},
        {Tags({{"Game", "reversi"}, {"Mode", "cpu"}, {"FirstPlayer", "1"}}), "reversi", true,
         "no Level tag for a match against the computer"},
        {Tags({{"Game", "reversi"}, {"Mode", "cpu"}, {"Level", "6"}, {"FirstPlayer", "1"}}), "reversi", true,
         "unknown Level \"6\" (1 to 5)"},
        {Tags({{"Game", "reversi"}, {"Mode", "two"}, {"Level", "2"}, {"FirstPlayer", "1"}}), "reversi", true,
         "a Level tag in a match for two players"},
        {Tags({{"Game", "morris"}, {"Mode", "two"}}), "morris", true, "no FirstPlayer tag"},
        {Tags({{"Game", "morris"}, {"Mode", "two"}, {"FirstPlayer", "3"}}), "morris", true,
         "unknown FirstPlayer \"3\" (1 or 2)"},
        {Tags({{"Game", "chess"}, {"Mode", "two"}, {"FirstPlayer", "2"}}), "chess", false,
         "unknown FirstPlayer \"2\" (chess always begins with 1)"},
        {Tags({{"Game", "chess"}, {"Mode", "two"}, {"Result", "2-0"}}), "chess", false,
         "unknown Result \"2-0\" (1-0, 0-1, 1/2-1/2 or *)"},
    };
    for (const Case& c : cases) {
        const games::HeaderRead read = games::ReadMatchHeader(c.record, c.game, c.drawsFirst);
        EXPECT_EQ(read.problem.reason, c.error);
        // A header is returned exactly when there is no problem, so callers can test either one.
        EXPECT_EQ(read.header.has_value(), std::string(c.error).empty()) << c.error;
    }
}

class MatchFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests of this fixture running at the same time
        // do not delete each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("boardgames-match-file-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, which would otherwise upset the count of
        // files.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path folder;
    headless::CapturedLog log;
};

// Saves twice to the same path, because replacing an existing file is the case that matters. The
// count of 1 at the end shows that no temporary file remains beside it.
TEST_F(MatchFileTest, ASaveReplacesTheFileAndLeavesNoTemporary) {
    const std::filesystem::path file = games::SavedMatchPath(folder, "morris");
    EXPECT_EQ(file.filename(), "saved-morris.pgn");
    ASSERT_TRUE(games::SaveMatchFile(file, "first\n", log));
    ASSERT_TRUE(games::SaveMatchFile(file, "second\n", log));
    EXPECT_EQ(Read(file), "second\n");
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(MatchFileTest, AFailedSaveIsLoggedAndKeepsWhatWasThere) {
    // A folder where the file should be: the rename cannot replace it.
    const std::filesystem::path file = folder / "saved-chess.pgn";
    // The inner folder makes the obstacle non-empty, and finding it afterwards proves that the
    // failed save did not clear it away to make room.
    std::filesystem::create_directories(file / "inside");
    EXPECT_FALSE(games::SaveMatchFile(file, "1. e4 *\n", log));
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    // The temporary file has to be removed after a failure too, not only when the rename succeeds.
    EXPECT_FALSE(std::filesystem::exists(folder / "saved-chess.pgn.tmp"));
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("Saved match: cannot save to"), std::string::npos)
        << log.Lines().back();
}

}  // namespace
