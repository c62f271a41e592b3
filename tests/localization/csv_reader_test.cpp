#include "localization/csv_reader.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <vector>

namespace {

using localization::CsvPosition;
using localization::CSVReader;
using localization::CsvRow;
using localization::CsvValue;

// Three columns, which also caps the cells of a row: a fourth field on a line gets no cell.
const std::string kHeader = "Code,EN,ES\n";

// The values of a row's cells, in column order.
std::vector<CsvValue> Values(const CsvRow& row) {
    std::vector<CsvValue> values;
    for (const auto& cell : row.cells) values.push_back(cell.value);
    return values;
}

// The line is placed under kHeader with no line break after it, so the cases also show that the
// last line of a table needs none.
struct FieldCase {
    const char* name;
    const char* line;
    std::vector<CsvValue> expected;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, ReadsTheLineIntoTypedFields) {
    const auto rows = CSVReader::Read(kHeader + GetParam().line);
    ASSERT_EQ(rows.size(), 1u);
    // Variants are equal only when they hold the same type, so a 12 read as a float would not
    // match the expected int 12.
    EXPECT_EQ(Values(rows[0]), GetParam().expected);
}

// Cleaning a field takes the outer quotes first and the backslashes after. In \"q\" the first
// character is a backslash, so just the closing quote goes, and removing the backslashes then
// leaves "q with its opening quote. For numbers, 2147483648 is one above the largest int and
// becomes a float, while -2147483648 still fits; it is written as -2147483647 - 1 because the
// literal 2147483648 is not an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFieldTest,
    ::testing::Values(
        FieldCase{"QuotedCommaStaysInTheField", R"(a,"Hello, world",Hola)", {"a", "Hello, world", "Hola"}},
        FieldCase{"DoubledQuotesStayDoubled", R"(b,"say ""hi"" now",x)", {"b", R"(say ""hi"" now)", "x"}},
        FieldCase{"AllOuterQuotesGo", R"(c,"""boxed""","")", {"c", "boxed", ""}},
        FieldCase{"BackslashesGoAfterTheQuotes", R"(d,C:\dir\file,\"q\")", {"d", "C:dirfile", "\"q"}},
        FieldCase{"TrailingEmptyFieldsStay", "e,,", {"e", "", ""}},
        FieldCase{"Integers", "f,12,-3", {"f", 12, -3}},
        FieldCase{"IntegersWithSpacesSignOrQuotes", R"(g, 42 ,"+7")", {"g", 42, 7}},
        FieldCase{
            "BeyondThirtyTwoBitsIsAFloat", "h,2147483648,-2147483648", {"h", 2147483648.0f, -2147483647 - 1}},
        FieldCase{"Decimals", "i,1.5,2e3", {"i", 1.5f, 2000.0f}},
        FieldCase{"DecimalsWithoutADigitOnOneSide", "j,.5,5.", {"j", 0.5f, 5.0f}},
        FieldCase{"NearNumbersAreText", "k,1.2.3,1e", {"k", "1.2.3", "1e"}},
        FieldCase{"SignsAloneAreText", "l,-,+", {"l", "-", "+"}},
        FieldCase{"TwoSignsAreText", "p,++5,+-5", {"p", "++5", "+-5"}},
        FieldCase{"TextWithDigits", "m,Player 1,v 1.0", {"m", "Player 1", "v 1.0"}},
        FieldCase{"FieldsBeyondTheHeaderAreLeftOut", "n,a,b,c,d", {"n", "a", "b"}},
        FieldCase{"FewerFieldsThanTheHeader", "o,a", {"o", "a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, EveryKindOfLineBreakReadsTheSame) {
    const std::vector<std::string> lines = {"Code,EN,ES", "a,one,uno", "", "b,\"two, 2\",dos",
                                            "c,three,tres"};
    auto join = [&](const std::string& separator) {
        std::string text;
        for (const auto& line : lines) text += line + separator;
        return text;
    };
    const auto expected = CSVReader::Read(join("\r\n"));
    ASSERT_EQ(expected.size(), 3u);
    for (const char* separator : {"\n", "\r", "\n\r"}) {
        const auto rows = CSVReader::Read(join(separator));
        ASSERT_EQ(rows.size(), expected.size()) << "separator " << testing::PrintToString(separator);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Values(rows[i]), Values(expected[i]));
            EXPECT_EQ(rows[i].line, expected[i].line);
        }
    }
    // Uses CR LF, LF and CR in one table and leaves the last line without a break.
    const auto mixed = CSVReader::Read("Code,EN,ES\r\na,one,uno\nb,\"two, 2\",dos\rc,three,tres");
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(Values(mixed[2]), Values(expected[2]));
}

TEST(CsvReader, SkipsBlankLinesAndLinesWithoutACode) {
    const auto rows = CSVReader::Read(kHeader + "a,1x,2x\n\n,orphan,huérfano\n,,\nb,3x,4x\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[1].line, 6);
}

TEST(CsvReader, NoLineAfterTheHeaderGivesNoRows) {
    for (const char* data : {"", "Code,EN,ES", "Code,EN,ES\n", "Code,EN,ES\r\n\r\n"}) {
        EXPECT_TRUE(CSVReader::Read(data).empty()) << testing::PrintToString(data);
    }
}

TEST(CsvReader, RowsMapHeaderNamesToValues) {
    // ES stands before EN here, so a lookup by fixed position would return the wrong language. A
    // name that is not in the header gives a null pointer.
    const auto rows = CSVReader::Read("Code,ES,EN\nhola,Hola,Hello\n");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_NE(rows[0].Find("EN"), nullptr);
    EXPECT_EQ(*rows[0].Find("EN"), CsvValue("Hello"));
    EXPECT_EQ(*rows[0].Find("Code"), CsvValue("hola"));
    EXPECT_EQ(rows[0].Find("FR"), nullptr);
}

TEST(CsvReader, IgnoresAByteOrderMark) {
    // Left in place, the three bytes of the mark would become part of the first column name, and
    // "Code" would not be recognised.
    const auto document = CSVReader::ReadDocument("\xEF\xBB\xBF" + kHeader + "a,b,c\n");
    ASSERT_EQ(document.header.size(), 3u);
    EXPECT_EQ(document.header[0].name, "Code");
}

TEST(CsvReader, PositionsCountLinesAndCharacters) {
    const auto document = CSVReader::ReadDocument(kHeader + "\nкод,\"Привет, мир\",x,extra\n");
    ASSERT_EQ(document.rows.size(), 1u);
    const CsvRow& row = document.rows[0];
    EXPECT_EQ(row.line, 3);
    // Columns count characters, not bytes. The Cyrillic code fills columns 1 to 3, so the quoted
    // field starts at 5; it is 13 characters long with its quotes, which puts x at 19. The fourth
    // field has no header column, yet its start at 21 is kept.
    EXPECT_EQ(row.fieldStarts, (std::vector<CsvPosition>{{3, 1}, {3, 5}, {3, 19}, {3, 21}}));
    EXPECT_EQ(row.endColumn, 26);
    EXPECT_EQ(document.header[2].position, (CsvPosition{1, 9}));
    // The break at the end of the text opens a fourth, empty line.
    EXPECT_EQ(document.lineCount, 4);
}

TEST(CsvReader, ReportsAnUnclosedQuoteAndReadsTheOtherLines) {
    const auto document = CSVReader::ReadDocument(kHeader + "a,\"open, never closed,x\nb,ok,ok\n");
    ASSERT_EQ(document.problems.size(), 1u);
    EXPECT_EQ(document.problems[0].position, (CsvPosition{2, 3}));
    EXPECT_NE(document.problems[0].message.find("odd number of double quotes"), std::string::npos);
    ASSERT_EQ(document.rows.size(), 2u);
    EXPECT_EQ(document.rows[1].line, 3);
}

TEST(CsvReader, ReadsVeryLongLinesWhole) {
    // Far beyond what splitting with the field expression could take: its look-ahead runs to the
    // end of the line from every comma, recursing once per character.
    const std::size_t commas = 200000;
    const std::string line = "long," + std::string(commas, ',') + "\"quoted, text\"";
    const auto document = CSVReader::ReadDocument(kHeader + line + "\nb,ok,ok\n");
    EXPECT_TRUE(document.problems.empty());
    ASSERT_EQ(document.rows.size(), 2u);
    const CsvRow& row = document.rows[0];
    // "long," brings one comma more than the run, and the comma inside the quotes does not split,
    // so 200001 separators make 200002 fields. The last one starts after 5 + 200000 characters, at
    // column 200006, and its index counted from 0 is 200001.
    ASSERT_EQ(row.fieldStarts.size(), commas + 2);
    EXPECT_EQ(row.fieldStarts.back(), (CsvPosition{2, static_cast<int>(commas) + 6}));
    EXPECT_EQ(row.endColumn, static_cast<int>(line.size()) + 1);
    EXPECT_EQ(row.firstFilledExtraField, static_cast<int>(commas) + 1);
}

// A table's memory follows its size: a long column name on a table of many lines is not kept
// once per line (a 200 KB table would take 200 MB).
TEST(CsvReader, ALongColumnNameOnManyLinesIsKeptOnce) {
    const std::size_t nameLength = 20000;
    const int lines = 10000;
    std::string table = "Code," + std::string(nameLength, 'N') + "\n";
    for (int i = 0; i < lines; ++i) table += "k" + std::to_string(i) + ",x\n";
    // Measured once the table text exists, so the difference covers what the document holds and
    // not its input. The document has to be alive at the second reading.
    const std::size_t before = mallinfo2().uordblks;
    const auto document = CSVReader::ReadDocument(table);
    const std::size_t held = mallinfo2().uordblks - before;
    ASSERT_EQ(document.rows.size(), static_cast<std::size_t>(lines));
    // Looks the long name up from the last row, to show that sharing the names does not cost the
    // rows their lookup.
    ASSERT_NE(document.rows.back().Find(std::string(nameLength, 'N')), nullptr);
    EXPECT_LT(held, 32u * 1024 * 1024) << "bytes held for a table of " << table.size();
}

}  // namespace
