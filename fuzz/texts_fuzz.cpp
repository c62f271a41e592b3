// Fuzzes the translation table as `texts check` and the app's loader read it: any bytes give
// either a loaded table or a list of problems that each point into the text, never both, and a
// loaded table answers every lookup.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "localization/csv_reader.h"
#include "localization/language_code.h"
#include "localization/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    const localization::TextsLoad load = localization::Texts::Load(csv);
    FUZZ_CHECK(load.Ok() == load.texts.IsLoaded());
    const int lineCount = static_cast<int>(localization::CSVReader::Lines(csv).size());
    for (const auto* list : {&load.problems, &load.notes}) {
        for (const localization::TableProblem& problem : *list) {
            FUZZ_CHECK(problem.position.line >= 1 && problem.position.line <= lineCount);
            FUZZ_CHECK(problem.position.column >= 1);
            FUZZ_CHECK(!problem.message.empty());
        }
    }
    if (!load.Ok()) return 0;
    const auto codes = load.texts.Codes();
    FUZZ_CHECK(!codes.empty());
    for (const auto& code : codes) {
        FUZZ_CHECK(load.texts.HasCode(code));
        for (localization::LanguageCode language : localization::kAllLanguages) {
            FUZZ_CHECK(!load.texts.GetText(language, code).empty());
        }
    }
    return 0;
}
