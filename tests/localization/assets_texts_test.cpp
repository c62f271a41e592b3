// The shipped translation table: it loads, has all eight languages and every text code the system
// asks for, and stays sorted by code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/asset_text_resources.h"
#include "localization/csv_reader.h"
#include "localization/texts.h"

namespace {

using localization::Texts;

// The codes the system's own operations and the scenes' labels use.
const char* const kSystemCodes[] = {
    "has_ganado",          "has_perdido",        "ttt_draw",
    "menu_play_vs_cpu",    "menu_two_players",   "menu_choose_game",
    "menu_choose_mode",    "menu_back",          "game_chess",
    "game_checkers",       "game_reversi",       "game_morris",
    "settings_title",      "settings_language",  "settings_sound",
    "settings_sound_on",   "settings_sound_off", "settings_rate",
    "settings_more_games", "settings_close",     "rate_title",
    "rate_text",           "rate_yes",           "rate_no",
    "difficulty_title",    "difficulty_easy",    "difficulty_medium",
    "difficulty_hard",     "difficulty_expert",  "turn_player1",
    "turn_player2",        "turn_you",           "turn_cpu",
    "result_home",         "result_restart",     "result_board",
    "result_show",         "end_checkmate",      "end_no_move",
    "end_no_pieces",       "end_blocked",        "end_two_pieces",
    "end_discs",           "ui_chess_check",     "ui_chess_checkmate",
    "confirm_restart",     "confirm_leave",      "confirm_yes",
    "confirm_no",          "reversi_pass",       "splash_presents",
};

// A missing resource is recorded as a non-fatal failure and an empty string is returned, so the
// calling test goes on and its own checks run against an empty table.
std::string ShippedTable() {
    engine::AssetTextResources resources(engine::DefaultAssetsFolder());
    auto csv = resources.Load("Texts");
    if (!csv) ADD_FAILURE() << "no Texts resource in " << engine::DefaultAssetsFolder();
    return csv.value_or("");
}

TEST(ShippedTexts, LoadsWithoutProblems) {
    const auto load = Texts::Load(ShippedTable());
    // One failure per problem, with its line and column, shows the broken spots of the table in a
    // single run.
    for (const auto& p : load.problems) ADD_FAILURE() << "Texts.csv:" << localization::FormatProblem(p);
    EXPECT_TRUE(load.texts.IsLoaded());
}

TEST(ShippedTexts, HasEveryCodeOfTheSystemInEveryLanguage) {
    const Texts texts = Texts::Load(ShippedTable()).texts;
    for (const char* code : kSystemCodes) {
        // Stops at an absent code, for which GetText would answer with the code and "Key Not
        // Found" in each language and repeat the same failure.
        ASSERT_TRUE(texts.HasCode(code)) << code;
        for (auto language : localization::kAllLanguages) {
            const std::string text = texts.GetText(language, code);
            // An empty cell comes back as kNoTextFound, so this finds a code whose line exists but
            // has no text in one of the languages.
            EXPECT_NE(text, Texts::kNoTextFound) << code << " " << localization::LanguageName(language);
            EXPECT_EQ(text.find("Key Not Found"), std::string::npos) << code;
        }
    }
    EXPECT_EQ(texts.GetText(localization::LanguageCode::EN, "rate_text"),
              "Would you rate us in the store?\r\nIt helps a lot!\r\nThank you!");
}

// French sets "!", "?", ":" and ";" off with a no-break space, so a line never starts with one
// of them; a plain space there would let the line breaker leave the sign alone on a line.
TEST(ShippedTexts, FrenchPunctuationHangsOnItsWordByANoBreakSpace) {
    const Texts texts = Texts::Load(ShippedTable()).texts;
    for (const auto& row : localization::CSVReader::Read(ShippedTable())) {
        // std::get throws when the code was read as a number, which fails the test: a code has to
        // stay text.
        const std::string code = std::get<std::string>(row.cells.front().value);
        if (code == "Code") continue;
        const std::string text = texts.GetText(localization::LanguageCode::FR, code);
        // The patterns begin with an ordinary space. A no-break space is the bytes C2 A0 in UTF-8,
        // so a text that uses it does not match.
        for (const char* plain : {" !", " ?", " :", " ;"}) {
            EXPECT_EQ(text.find(plain), std::string::npos)
                << code << ": \"" << text << "\" has \"" << plain << "\"";
        }
    }
}

// The order is that of std::string, byte by byte, so "end_discs" comes before "end_no_move". Equal
// neighbours still count as sorted; a repeated code is caught when Texts loads the table.
TEST(ShippedTexts, IsSortedByCode) {
    std::vector<std::string> codes;
    for (const auto& row : localization::CSVReader::Read(ShippedTable())) {
        codes.push_back(std::get<std::string>(row.cells.front().value));
    }
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    // An empty list counts as sorted, so the size is checked as well.
    EXPECT_GE(codes.size(), std::size(kSystemCodes));
}

}  // namespace
