// Fuzzes the translation table's CSV reader with arbitrary bytes: it must never crash, hang or
// read out of bounds, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "localization/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = localization::CSVReader::ReadDocument(text);
    (void)document;
    return 0;
}
