// Fuzzes the reader's hand-written splitting against the regular expressions that define it:
// every line of any text splits into the same lines, and every line short enough for the
// expression engine into the same fields, at the same offsets.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "localization/csv_split.h"
#include "localization/regex_split.h"

namespace {

// The field expression recurses once per character it scans and scans to the end of the line
// from every comma; beyond this it would take too long per input.
constexpr std::size_t kLongestComparedLine = 160;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = localization::SplitLines(text);
    FUZZ_CHECK(lines == testsupport::RegexSplitLines(text));
    for (const localization::CsvPiece& line : lines) {
        const auto fields = localization::SplitFields(line.text);
        std::size_t commas = 0;
        for (char c : line.text) commas += c == ',';
        FUZZ_CHECK(fields.size() >= 1 && fields.size() <= commas + 1);
        if (line.text.size() <= kLongestComparedLine) {
            FUZZ_CHECK(fields == testsupport::RegexSplitFields(line.text));
        }
    }
    return 0;
}
