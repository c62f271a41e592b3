/*
 * Checks the translation table on top of the CSV reader: what a lookup answers, which tables are
 * refused, and how problems are reported. Texts::Load takes the whole CSV as a string and returns
 * the table with two lists, problems and notes. A problem leaves the table unloaded, while a note
 * does not. Lookups depend on that state: a loaded table marks an unknown code with "Key Not
 * Found", an unloaded one gives back the code alone. Valid tables mostly go through LoadOk, which
 * fails the test on a problem.
 */
#include "localization/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using localization::CsvPosition;
using localization::LanguageCode;
using localization::Texts;

// The code column and the eight languages: nine fields, which a line has to match.
const std::string kHeader = "Code,EN,ES,FR,PT,RU,DE,IT,ID\n";

// A text line with `code` and the same text in all eight languages (or in `columns` columns).
std::string Line(const std::string& code, const std::string& text, int columns = 8) {
    // The text goes in as it is, so a text with a comma must bring its own quotes. Nine columns
    // are asked for where a test's header has one column more.
    std::string line = code;
    for (int i = 0; i < columns; ++i) line += "," + text;
    return line + "\n";
}

// Problems are recorded as non-fatal failures and the table is returned all the same, so the
// test's later checks still run, on an unloaded table.
Texts LoadOk(const std::string& csv) {
    auto load = Texts::Load(csv);
    for (const auto& p : load.problems) ADD_FAILURE() << localization::FormatProblem(p);
    return std::move(load.texts);
}

TEST(LanguageCode, NamesAndValuesRoundTrip) {
    const char* names[] = {"EN", "ES", "FR", "PT", "RU", "DE", "IT", "ID"};
    // Ties the numbers 0 to 7 to the names in this order, so reordering the enum fails here.
    for (int value = 0; value < 8; ++value) {
        const auto code = static_cast<LanguageCode>(value);
        EXPECT_EQ(localization::LanguageName(code), names[value]);
        EXPECT_EQ(localization::ParseLanguageCode(names[value]), code);
    }
    // A name has to match exactly: lower case, a space on either side, or quotes around it make it
    // unknown.
    for (const char* bad : {"en", " EN", "EN ", "", "\"EN\"", "English", "XX"}) {
        EXPECT_FALSE(localization::ParseLanguageCode(bad)) << bad;
    }
}

TEST(Texts, GetsTextsOfTheLanguage) {
    // ES stands before EN in this header, so the texts must be found by column name. In the cells
    // <br> marks a line break and is returned as CR LF: "Uno<br>dos" becomes "Uno", a break and
    // "dos". The empty cell of blank_es gives "NoTextFound" in Spanish and leaves English
    // untouched.
    const Texts texts = LoadOk(
        "Code,ES,EN,FR,PT,RU,DE,IT,ID\n"
        "greet,Hola,Hello,Salut,Olá,Привет,Hallo,Ciao,Halo\n"
        "two_lines,Uno<br>dos,One<br>two<br>three,a,a,a,a,a,a\n"
        "blank_es,,Blank,a,a,a,a,a,a\n");
    ASSERT_TRUE(texts.IsLoaded());
    struct Case {
        LanguageCode language;
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        {LanguageCode::EN, "greet", "Hello"},
        {LanguageCode::RU, "greet", "Привет"},
        {LanguageCode::ES, "two_lines", "Uno\r\ndos"},
        {LanguageCode::EN, "two_lines", "One\r\ntwo\r\nthree"},
        {LanguageCode::ES, "blank_es", "NoTextFound"},
        {LanguageCode::EN, "blank_es", "Blank"},
        {LanguageCode::ID, "absent", "absent Key Not Found"},
        {LanguageCode::DE, "", " Key Not Found"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts.GetText(c.language, c.code), c.expected)
            << localization::LanguageName(c.language) << " " << c.code;
    }
    // Codes come back sorted, not in the order of the file, where blank_es is last.
    EXPECT_EQ(texts.Codes(), (std::vector<std::string>{"blank_es", "greet", "two_lines"}));
}

TEST(Texts, AnUnloadedTableAnswersWithTheCode) {
    const Texts texts;
    EXPECT_FALSE(texts.IsLoaded());
    // The bare code, without the "Key Not Found" that a loaded table would add.
    EXPECT_EQ(texts.GetText(LanguageCode::ES, "has_ganado"), "has_ganado");
}

TEST(Texts, CrOnlyLineBreaksReadLikeCrLf) {
    std::string crlf = kHeader + Line("a", "x<br>y") + Line("b", "\"1, 2\"");
    std::string cr = crlf;
    // Turns each line feed into a carriage return and changes nothing else, so both tables must
    // give the same texts.
    for (auto& c : cr) c = c == '\n' ? '\r' : c;
    const Texts fromCr = LoadOk(cr);
    const Texts fromCrLf = LoadOk(crlf);
    for (const char* code : {"a", "b"}) {
        EXPECT_EQ(fromCr.GetText(LanguageCode::IT, code), fromCrLf.GetText(LanguageCode::IT, code));
    }
    // The comma inside the quotes belongs to the text and the quotes are gone.
    EXPECT_EQ(fromCr.GetText(LanguageCode::IT, "b"), "1, 2");
}

// The position is the line and column, both from 1, and the fragment is a part of the message that
// tells this problem from others.
struct BrokenCase {
    const char* name;
    std::string csv;
    CsvPosition position;
    const char* fragment;
};

class BrokenTableTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTableTest, IsRefusedWithTheProblemAndItsPosition) {
    const auto& c = GetParam();
    const auto load = Texts::Load(c.csv);
    EXPECT_FALSE(load.Ok());
    EXPECT_FALSE(load.texts.IsLoaded());
    // The code "a" exists in many of these tables, so getting it back unchanged shows that nothing
    // of a refused table is kept.
    EXPECT_EQ(load.texts.GetText(LanguageCode::EN, "a"), "a");
    // Exactly one problem is expected, so a new case must break a single rule and be valid
    // otherwise.
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_EQ(load.problems[0].position, c.position) << load.problems[0].message;
    EXPECT_NE(load.problems[0].message.find(c.fragment), std::string::npos) << load.problems[0].message;
}

// Columns count characters of the raw line. A line with too few fields is reported just past its
// end: "a,x,x,x" has 7 characters, so column 8. One with too many is reported at the first extra
// field: "a,Hello, world" followed by seven x has its tenth field at column 28. An extra language
// comes after 29 characters of header, at column 30. In the surrogate case é counts as one, which
// puts the bad bytes at column 5. The NUL is appended as a char, because inside a literal it would
// end the string.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTableTest,
    ::testing::Values(
        BrokenCase{"Empty", "", {1, 1}, "empty"}, BrokenCase{"HeaderOnly", kHeader, {2, 1}, "no text line"},
        BrokenCase{"OnlyBlankLines", kHeader + "\n,,\n", {2, 1}, "no text line"},
        BrokenCase{
            "FirstColumnNotCode", "Key,EN,ES,FR,PT,RU,DE,IT,ID\n" + Line("a", "x"), {1, 1}, "\"Code\""},
        BrokenCase{"LowerCaseLanguage",
                   "Code,EN,ES,FR,PT,RU,DE,IT,ID,en\n" + Line("a", "x", 9),
                   {1, 30},
                   "unexpected"},
        BrokenCase{"QuotedLanguage",
                   "Code,EN,ES,FR,PT,RU,DE,IT,ID,\"FR\"\n" + Line("a", "x", 9),
                   {1, 30},
                   "unexpected"},
        BrokenCase{
            "DuplicatedLanguage", "Code,EN,ES,FR,PT,RU,DE,IT,ID,ES\n" + Line("a", "x", 9), {1, 30}, "twice"},
        BrokenCase{"MissingLanguage",
                   "Code,EN,ES,FR,PT,RU,DE,IT\na,x,x,x,x,x,x,x\n",
                   {1, 1},
                   "lacks the language column(s) ID"},
        BrokenCase{"FewerFields", kHeader + "a,x,x,x\n", {2, 8}, "4 fields, the header has 9"},
        BrokenCase{"UnquotedComma", kHeader + "a,Hello, world,x,x,x,x,x,x,x\n", {2, 28}, "10 fields"},
        BrokenCase{"NumericCell", kHeader + "a,x,x,42,x,x,x,x,x\n", {2, 7}, "\"FR\" reads as the number 42"},
        BrokenCase{"NumericCode", kHeader + Line("7", "x"), {2, 1}, "text code reads as the number 7"},
        BrokenCase{"DuplicatedCode",
                   kHeader + Line("a", "x") + Line("b", "y") + Line("a", "z"),
                   {4, 1},
                   "first on line 2"},
        BrokenCase{"CodeOfOnlySpaces", kHeader + Line(" \t ", "x"), {2, 1}, "text code is only spaces"},
        BrokenCase{"EveryTextOfALanguageEmpty",
                   kHeader + "a,x,,x,x,x,x,x,x\nb,y,,y,y,y,y,y,y\n",
                   {1, 9},
                   "every text of the language column \"ES\" is empty"},
        // Bytes that would not show as written, at the column of their first byte.
        BrokenCase{"ByteThatIsNeverUtf8",
                   kHeader + "a,x\xff\xfe,x,x,x,x,x,x,x\n",
                   {2, 4},
                   "0xFF, which never appears in UTF-8 (and 1 more on the line)"},
        BrokenCase{
            "ContinuationWithoutLead", kHeader + "a,\x80x,x,x,x,x,x,x,x\n", {2, 3}, "without a leading byte"},
        BrokenCase{
            "OverlongTwoBytes", kHeader + "a,x,\xc0\xaf,x,x,x,x,x,x\n", {2, 5}, "overlong form (0xC0)"},
        BrokenCase{"OverlongThreeBytes",
                   kHeader + "a,x,\xe0\x80\xaf,x,x,x,x,x,x\n",
                   {2, 5},
                   "overlong form (0xE0 0x80)"},
        BrokenCase{"Surrogate", kHeader + "a,é,\xed\xa0\x80,x,x,x,x,x,x\n", {2, 5}, "surrogate"},
        BrokenCase{"AboveTheLastCodePoint",
                   kHeader + "a,x,\xf4\x90\x80\x80,x,x,x,x,x,x\n",
                   {2, 5},
                   "above U+10FFFF"},
        BrokenCase{"CutOffInTheLine",
                   kHeader + "a,x\xe2\x82,x,x,x,x,x,x,x\n",
                   {2, 4},
                   "3-byte sequence cut off after 2 bytes"},
        BrokenCase{"CutOffAtTheEnd", kHeader + "a,x,x,x,x,x,x,x,x\xf0\x9f", {2, 18}, "cut off after 2 bytes"},
        BrokenCase{"NulByte", kHeader + "a,x" + '\0' + "y,x,x,x,x,x,x,x\n", {2, 4}, "NUL byte"},
        BrokenCase{"UnclosedQuote", kHeader + "a,x,x,x,x,x,x,x,\"x\n", {2, 17}, "not closed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Texts, EmptyFieldsAfterTheLastColumnAreHarmless) {
    const Texts texts = LoadOk(kHeader + "a,x,x,x,x,x,x,x,last,\nb,y,y,y,y,y,y,y,y,,\"\",\n");
    EXPECT_EQ(texts.GetText(LanguageCode::ID, "a"), "last");
}

TEST(Texts, ALineWhoseCodeIsEmptyOnceCleanedIsSkippedWithANote) {
    // The code is a pair of quotes: not blank in the file, but empty once cleaned. The line is
    // dropped with a note at 3:1, and the lines around it load.
    auto load = Texts::Load(kHeader + Line("a", "x") + Line("\"\"", "lost") + Line("b", "y"));
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(load.Ok()) << localization::FormatProblem(load.problems.front());
    EXPECT_EQ(load.texts.Codes(), (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(load.notes.size(), 1u);
    EXPECT_EQ(localization::FormatProblem(load.notes[0]), "3:1: the text code is empty; the line is skipped");

    // When such a line is the only one, no text is left and the table is refused; the skipped line
    // does not count as a text line.
    const auto onlyEmptyCodes = Texts::Load(kHeader + Line("\"\"", "x"));
    ASSERT_EQ(onlyEmptyCodes.problems.size(), 1u);
    EXPECT_NE(onlyEmptyCodes.problems[0].message.find("no text line"), std::string::npos);
}

TEST(Texts, ReportsEveryProblemInLineOrder) {
    const std::string csv = "Code,EN,ES,FR,PT,RU,DE,IT,XX\n" + Line("a", "x") + "b,x\n" + Line("a", "1.5");
    const auto load = Texts::Load(csv);
    std::vector<std::string> found;
    for (const auto& p : load.problems) found.push_back(localization::FormatProblem(p));
    const std::vector<std::string> expected = {
        "1:1: the header lacks the language column(s) ID",
        "1:27: unexpected language column \"XX\" (expected EN, ES, FR, PT, RU, DE, IT or ID)",
        "3:4: the line has 2 fields, the header has 9",
        "4:1: the text code \"a\" appears twice (first on line 2)",
        "4:3: the cell of \"EN\" reads as the number 1.500000",
    };
    // Compares the first five in order. The smaller of the two sizes keeps the range inside the
    // list when fewer were found, so the test fails with a readable difference.
    EXPECT_EQ(
        std::vector<std::string>(found.begin(), found.begin() + std::min(found.size(), expected.size())),
        expected);
    EXPECT_EQ(found.size(), 12u) << "each of the eight numeric cells of line 4 is a problem of its own";
}

TEST(Texts, SystemLanguageRecognisesFourLanguagesAndElseEnglish) {
    // A region in brackets after the name does not matter. German, Russian and Indonesian have
    // columns in the table, yet as system languages they give English, as does an empty name.
    const std::pair<const char*, LanguageCode> cases[] = {
        {"Spanish", LanguageCode::ES},
        {"Spanish (Mexico)", LanguageCode::ES},
        {"French", LanguageCode::FR},
        {"Portuguese (Brazil)", LanguageCode::PT},
        {"Italian", LanguageCode::IT},
        {"German", LanguageCode::EN},
        {"Russian", LanguageCode::EN},
        {"Indonesian", LanguageCode::EN},
        {"English (United States)", LanguageCode::EN},
        {"", LanguageCode::EN},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(Texts::GetSystemLanguage(name), expected) << name;
}

}  // namespace
