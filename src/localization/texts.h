#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localization/csv_reader.h"
#include "localization/language_code.h"

namespace engine {
class DeviceInfo;
}

namespace localization {

// A way in which a translation table breaks the layout rules, and where.
struct TableProblem {
    CsvPosition position;
    std::string message;
};

// "LINE:COLUMN: MESSAGE", the form the texts checker and the tests print.
std::string FormatProblem(const TableProblem& problem);

struct TextsLoad;

// The translation table: for every language, the text of every text code.
//
// A default-made table is not loaded: it has no texts, and every lookup answers with the text
// code itself, so a screen whose table failed to load still shows something readable.
class Texts {
  public:
    // What a lookup of a code that a language lacks appends to the code.
    static constexpr std::string_view kKeyNotFound = " Key Not Found";
    // What a lookup of a code whose text is empty answers.
    static constexpr std::string_view kNoTextFound = "NoTextFound";
    // The marker of a line break in a text, and what it becomes.
    static constexpr std::string_view kLineBreakMarker = "<br>";
    static constexpr std::string_view kLineBreak = "\r\n";

    Texts() = default;

    // Builds the table from the CSV text of the "Texts" resource. When the text breaks a layout
    // rule or would not show as written (bytes that are not UTF-8, a NUL, a code of only spaces, a
    // language whose every text is empty), every problem is listed and the table is left unloaded.
    static TextsLoad Load(std::string_view csvFile);

    bool IsLoaded() const { return loaded_; }

    // The text of `textCode` in `language`, with every "<br>" turned into CR LF. A code that the
    // language lacks gives the code followed by " Key Not Found"; an empty text gives
    // "NoTextFound"; an unloaded table gives the code itself.
    std::string GetText(LanguageCode language, std::string_view textCode) const;

    // The first-run language from the English name of the device's system language: Spanish,
    // French, Portuguese and Italian are recognised, everything else is English.
    static LanguageCode GetSystemLanguage(std::string_view englishLanguageName);
    static LanguageCode GetSystemLanguage(engine::DeviceInfo& device);

    // The codes of the table, in order.
    std::vector<std::string> Codes() const;
    bool HasCode(std::string_view textCode) const;

  private:
    using TextMap = std::map<std::string, std::string, std::less<>>;
    std::map<LanguageCode, TextMap> texts_;
    bool loaded_ = false;
};

// A table and what was wrong with its text; the table is loaded only when nothing was.
struct TextsLoad {
    Texts texts;
    std::vector<TableProblem> problems;
    // What was left out without refusing the table (a line whose code is empty), by line.
    std::vector<TableProblem> notes;
    bool Ok() const { return problems.empty(); }
};

}  // namespace localization
