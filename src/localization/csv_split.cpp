#include "localization/csv_split.h"

#include <algorithm>

namespace localization {

std::vector<CsvPiece> SplitLines(std::string_view data) {
    std::vector<CsvPiece> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < data.size()) {
        const char c = data[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back({data.substr(start, i - start), start});
        // A CR LF or an LF CR pair is one break; any other CR or LF is a break of its own.
        const char pair = c == '\r' ? '\n' : '\r';
        i += i + 1 < data.size() && data[i + 1] == pair ? 2 : 1;
        start = i;
    }
    lines.push_back({data.substr(start), start});
    return lines;
}

std::vector<CsvPiece> SplitFields(std::string_view line) {
    std::vector<CsvPiece> fields;
    // A comma splits when the quotes after it are even in number: all of them minus those before it.
    std::size_t quotesAfter = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            fields.push_back({line.substr(start, i - start), start});
            start = i + 1;
        }
    }
    fields.push_back({line.substr(start), start});
    return fields;
}

int ColumnOf(std::string_view line, std::size_t offset) {
    return ColumnCursor(line).At(offset);
}

int ColumnCursor::At(std::size_t offset) {
    for (; offset_ < offset && offset_ < line_.size(); ++offset_) {
        if ((static_cast<unsigned char>(line_[offset_]) & 0xC0) != 0x80) ++column_;
    }
    return column_;
}

}  // namespace localization
