// The reader's hand-written line and field splitting against its regular expressions, which
// define it: the same pieces at the same offsets on every line.
#include "localization/csv_split.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/random_source.h"
#include "localization/regex_split.h"

namespace {

using localization::CsvPiece;

std::string Describe(const std::vector<CsvPiece>& pieces) {
    std::string text;
    for (const auto& piece : pieces)
        text += "[" + std::to_string(piece.offset) + ":" + std::string(piece.text) + "]";
    return text;
}

void ExpectSameAsExpressions(const std::string& text) {
    EXPECT_EQ(Describe(localization::SplitFields(text)), Describe(testsupport::RegexSplitFields(text)))
        << "fields of " << testing::PrintToString(text);
    EXPECT_EQ(Describe(localization::SplitLines(text)), Describe(testsupport::RegexSplitLines(text)))
        << "lines of " << testing::PrintToString(text);
}

TEST(CsvSplit, ChosenLinesSplitAsTheExpressionsDo) {
    const char* lines[] = {
        "",
        ",",
        ",,,",
        "a,b,c",
        "\"",
        "\"\"",
        "a,\"b,c\",d",
        "a,\"b,c,d",  // an odd count: the commas inside the open quote split, the others do not
        "\"a\",\"b\"\",c\",d",
        "a,\"\"\"b\"\"\",c",
        ",\",\",\",\"",
        "x\",y,\"z,w\"",
        "Привет,\"мир, да\",ü",
        "\r\n\n\r\r\r\n\n\n\r\r",  // every kind of break, and pairs that overlap
        "a\r\n\rb\n\r\nc",
    };
    for (const char* line : lines) ExpectSameAsExpressions(line);
}

TEST(CsvSplit, RandomLinesSplitAsTheExpressionsDo) {
    // Lines over the characters that matter to either expression, with a few others between.
    constexpr char kAlphabet[] = {',', '"', '"', ',', 'a', ' ', '\r', '\n', '\\'};
    engine::SeededRandom random(20261223);
    for (int round = 0; round < 20000; ++round) {
        std::string line;
        const int length = random.Range(0, 48);
        for (int i = 0; i < length; ++i)
            line += kAlphabet[random.Range(0, static_cast<int>(sizeof kAlphabet))];
        ExpectSameAsExpressions(line);
        if (HasFailure()) return;
    }
}

TEST(CsvSplit, ColumnsCountCharactersNotBytes) {
    const std::string line = "aé€😀,b";
    localization::ColumnCursor cursor(line);
    EXPECT_EQ(cursor.At(0), 1);
    EXPECT_EQ(cursor.At(1), 2);
    EXPECT_EQ(cursor.At(3), 3);
    EXPECT_EQ(cursor.At(6), 4);
    EXPECT_EQ(cursor.At(10), 5);
    EXPECT_EQ(cursor.At(line.size()), 7);
    EXPECT_EQ(localization::ColumnOf(line, 10), 5);
}

}  // namespace
