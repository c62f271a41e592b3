/*
 * Turns CSV text into a header, typed rows and a list of problems. ReadDocument takes its lines
 * from Lines, splits them into raw fields and passes the fields that have a header name through
 * CleanField and then Classify; Read does the same work and keeps the rows alone. Positions are
 * measured on the raw line before cleaning, so they point into the source text. Nothing is kept
 * between calls.
 */
#include "localization/csv_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "localization/csv_split.h"

namespace localization {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimSpaces(std::string_view s) {
    constexpr std::string_view kSpaces = " \t";
    const auto first = s.find_first_not_of(kSpaces);
    // A blank or empty field leaves here, because substr at npos would throw.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpaces) - first + 1);
}

// Skips a run of digits from `i`; returns how many there were.
std::size_t SkipDigits(std::string_view s, std::size_t& i) {
    const std::size_t from = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i - from;
}

// Whether `s` is written as a decimal number: sign, digits with an optional fraction (or a
// fraction alone), an optional exponent.
bool LooksDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = SkipDigits(s, i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits += SkipDigits(s, i);
    }
    // Digits on both sides of the point are added up, so "5." and ".5" pass while "." and "+" stay
    // text.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        // An exponent needs a digit of its own: "1e5" is a number, "1e" and "1e+" are text.
        if (SkipDigits(s, i) == 0) return false;
    }
    return i == s.size();
}

bool LooksInteger(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    return SkipDigits(s, i) > 0 && i == s.size();
}

// The typed value of a cleaned field: a 32-bit integer, else a decimal number, else the text.
CsvValue Classify(std::string text) {
    const std::string_view s = TrimSpaces(text);
    // The shape is checked with its sign; from_chars then takes a minus sign but not a plus sign.
    const std::string_view number = !s.empty() && s.front() == '+' ? s.substr(1) : s;
    // The shape alone does not settle the type. "2147483648" looks like an integer and fits in 64
    // bits but not in an int, so it goes on to the decimal branch and becomes a float.
    if (LooksInteger(s)) {
        std::int64_t wide = 0;
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), wide);
        if (ec == std::errc{} && ptr == number.data() + number.size() &&
            wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
            return static_cast<int>(wide);
        }
    }
    // The shape check must come before from_chars, which would also accept words such as "inf" and
    // "nan" as floats; here they stay text.
    if (LooksDecimal(s)) {
        float value = 0.0f;
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (ec == std::errc::result_out_of_range) {
            value = s.front() == '-' ? -std::numeric_limits<float>::infinity()
                                     : std::numeric_limits<float>::infinity();
        }
        return value;
    }
    // The text goes back untrimmed: spaces are ignored for recognising numbers but kept in a text
    // value.
    return text;
}

// Removes the outer double quotes and every backslash of a raw field.
std::string CleanField(std::string_view raw) {
    auto isTrim = [](char c) {
        return std::find(std::begin(CSVReader::TRIM_CHARS), std::end(CSVReader::TRIM_CHARS), c) !=
               std::end(CSVReader::TRIM_CHARS);
    };
    while (!raw.empty() && isTrim(raw.front())) raw.remove_prefix(1);
    while (!raw.empty() && isTrim(raw.back())) raw.remove_suffix(1);
    std::string cleaned;
    cleaned.reserve(raw.size());
    // Backslashes go after the outer quotes, so `"a \"b\" c"` first becomes `a \"b\" c` and then
    // `a "b" c`. A field made up of quotes alone ends up empty.
    for (char c : raw) {
        if (c != '\\') cleaned.push_back(c);
    }
    return cleaned;
}

}  // namespace

// Scans the cells in column order, so a repeated header name gives the leftmost cell. The pointer
// refers into this row and lasts no longer than its cells.
const CsvValue* CsvRow::Find(std::string_view column) const {
    for (const auto& cell : cells) {
        if (*cell.column == column) return &cell.value;
    }
    return nullptr;
}

std::vector<CsvRow> CSVReader::Read(std::string_view data) {
    return ReadDocument(data).rows;
}

std::vector<CsvPiece> CSVReader::Lines(std::string_view data) {
    if (data.starts_with(kUtf8Bom)) data.remove_prefix(kUtf8Bom.size());
    return SplitLines(data);
}

CsvDocument CSVReader::ReadDocument(std::string_view data) {
    CsvDocument document;
    const std::vector<CsvPiece> lines = Lines(data);
    // A final line break adds an empty last line to the count: "a\nb\n" has 3 lines.
    document.lineCount = static_cast<int>(lines.size());

    // An unclosed quote makes every comma before it part of one long field.
    auto checkQuotes = [&document](std::string_view line, int lineNumber) {
        if (std::count(line.begin(), line.end(), '"') % 2 == 0) return;
        // rfind always finds a quote here, since an odd count is at least one.
        document.problems.push_back({{lineNumber, ColumnOf(line, line.rfind('"'))},
                                     "odd number of double quotes on the line: a quoted field is not closed, "
                                     "so the commas before it do not split"});
    };

    if (lines.empty()) return document;
    {
        const std::string_view headerLine = lines[0].text;
        checkQuotes(headerLine, 1);
        ColumnCursor columns(headerLine);
        // Header names are stored raw, with any quotes and spaces. Even empty data gives one
        // field, so the header then holds a single empty name.
        for (const CsvPiece& field : SplitFields(headerLine)) {
            document.header.push_back({std::string(field.text), {1, columns.At(field.offset)}});
        }
    }
    if (lines.size() <= 1) return document;
    std::vector<std::shared_ptr<const std::string>> columnNames;
    columnNames.reserve(document.header.size());
    for (const CsvHeaderName& name : document.header)
        columnNames.push_back(std::make_shared<const std::string>(name.name));

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i].text;
        const int lineNumber = static_cast<int>(i) + 1;
        const std::vector<CsvPiece> fields = SplitFields(line);
        // The raw text is tested, so a first field of `""` still makes a row. No unclosed quote
        // slips past the check below: a line with an empty first field is either empty or starts
        // with a comma that split, which takes an even number of quotes.
        if (fields.empty() || fields.front().text.empty()) continue;
        checkQuotes(line, lineNumber);
        CsvRow row;
        row.line = lineNumber;
        ColumnCursor columns(line);
        row.fieldStarts.reserve(fields.size());
        for (const CsvPiece& field : fields)
            row.fieldStarts.push_back({lineNumber, columns.At(field.offset)});
        // Must come after the field starts, because the cursor only moves forward.
        row.endColumn = columns.At(line.size());
        // A short line gets fewer cells than the header has names: 7 fields under 9 names give 7
        // cells, and fieldStarts still tells how many fields there were.
        const std::size_t named = std::min(document.header.size(), fields.size());
        for (std::size_t j = 0; j < named; ++j) {
            row.cells.push_back({columnNames[j], Classify(CleanField(fields[j].text)), row.fieldStarts[j]});
        }
        for (std::size_t j = named; j < fields.size(); ++j) {
            if (!CleanField(fields[j].text).empty()) {
                row.firstFilledExtraField = static_cast<int>(j);
                break;
            }
        }
        document.rows.push_back(std::move(row));
    }
    return document;
}

}  // namespace localization
