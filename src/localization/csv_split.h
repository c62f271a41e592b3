#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace localization {

// A piece of a text with the byte offset where it begins.
struct CsvPiece {
    std::string_view text;
    std::size_t offset = 0;
    friend bool operator==(const CsvPiece&, const CsvPiece&) = default;
};

// Splits `data` into lines at CR LF, LF CR, LF or CR, tried in that order at each break, keeping
// empty lines (a trailing one too). Linear in the text.
std::vector<CsvPiece> SplitLines(std::string_view data);

// Splits one line into fields at every comma that is followed by an even number of double quotes
// up to the end of the line (a comma outside double quotes), keeping empty fields. It gives the
// same pieces as splitting at the reader's field expression, in one pass over the line instead of
// a look-ahead to the end of the line from every comma.
std::vector<CsvPiece> SplitFields(std::string_view line);

// The 1-based character column of byte `offset` of `line`: UTF-8 continuation bytes start no
// character.
int ColumnOf(std::string_view line, std::size_t offset);

// Columns of increasing offsets on one line, each found from the previous one, so that the
// columns of every field of a line cost one pass over it.
class ColumnCursor {
  public:
    explicit ColumnCursor(std::string_view line) : line_(line) {}
    // The column of `offset`; offsets must not decrease from one call to the next.
    int At(std::size_t offset);

  private:
    std::string_view line_;
    std::size_t offset_ = 0;
    int column_ = 1;
};

}  // namespace localization
