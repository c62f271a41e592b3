#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "localization/csv_split.h"

namespace localization {

// A field's value: the reader stores a field that reads as a 32-bit integer as an int, else one
// that reads as a decimal number as a float, else the text.
using CsvValue = std::variant<int, float, std::string>;

// Where something stands in the data: line and column, both from 1. Columns count characters
// (UTF-8 code points), not bytes, so they match what an editor shows.
struct CsvPosition {
    int line = 0;
    int column = 0;
    friend bool operator==(const CsvPosition&, const CsvPosition&) = default;
};

struct CsvCell {
    // The header name of the field's column, one string for all the column's cells: a copy in
    // each would make a long name on a table of many lines take memory of their product.
    std::shared_ptr<const std::string> column;
    CsvValue value;
    CsvPosition position;  // where the raw field begins
};

// One line of data after the header.
struct CsvRow {
    int line = 0;
    // Every field the line split into, header or not, by where it begins.
    std::vector<CsvPosition> fieldStarts;
    // The column just after the line's last character.
    int endColumn = 1;
    // The index in fieldStarts of the first field beyond the header that holds something once
    // cleaned, or -1: such a field would be lost, while empty ones (a trailing comma) are harmless.
    int firstFilledExtraField = -1;
    // The fields that have a header name, in column order.
    std::vector<CsvCell> cells;

    // The value of the first cell of `column`, or nullptr.
    const CsvValue* Find(std::string_view column) const;
};

struct CsvHeaderName {
    std::string name;
    CsvPosition position;
};

// Something that kept the reader from reading a line as the data meant it.
struct CsvProblem {
    CsvPosition position;
    std::string message;
};

struct CsvDocument {
    std::vector<CsvHeaderName> header;
    std::vector<CsvRow> rows;
    std::vector<CsvProblem> problems;
    int lineCount = 0;
};

// The generic CSV reader of the translation table. Lines end at CR LF, LF CR, LF or CR; fields
// are split at commas outside double quotes; the outer double quotes of a field and every
// backslash in it are removed; a line whose first field is empty is skipped.
//
// The two expressions below define the splitting; the reader splits by hand in linear time with
// the same results (SplitLines, SplitFields), since the field expression's look-ahead scans to the
// end of the line from every comma, which takes quadratic time and deep recursion on long lines.
class CSVReader {
  public:
    // A line ends at CR LF, LF CR, LF or CR, tried in that order.
    static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    // A comma followed by an even number of double quotes up to the end of the line: a comma
    // outside double quotes.
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    // Stripped from both ends of every field.
    static constexpr char TRIM_CHARS[] = {'"'};

    // The rows of `data` (header names as keys); empty when there is no line after the header.
    static std::vector<CsvRow> Read(std::string_view data);
    // The same, with the header, the number of lines and the problems met on the way.
    static CsvDocument ReadDocument(std::string_view data);
    // The lines of `data` as the reader numbers them (line 1 first), after a byte order mark.
    static std::vector<CsvPiece> Lines(std::string_view data);
};

}  // namespace localization
