/*
 * Builds the translation table from CSV text and answers lookups in it. Texts::Load reads the
 * document, lets a series of checks append to one problem list, and fills the language maps only
 * when that list stays empty, because the filling relies on what the checks have established.
 * Notes are kept apart and do not stop a load. GetText then turns a code into display text, with
 * fallbacks for an unloaded table, an unknown code and an empty text.
 */
#include "localization/texts.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/platform_services.h"
#include "localization/csv_split.h"
#include "localization/text_encoding.h"

namespace localization {

namespace {

constexpr std::string_view kCodeColumn = "Code";

// The text of a cell, or nothing when it reads as a number.
const std::string* TextOf(const CsvValue& value) {
    return std::get_if<std::string>(&value);
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Prints the parsed value, not the spelling in the file: a cell `007` is reported as 7 and `1.5`
// as 1.500000. A text value gives an empty string.
std::string NumberText(const CsvValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return std::to_string(*f);
    return {};
}

// Checks the header line; gives the language of every column after the code column, or nothing
// for a column whose name is not a language.
std::vector<std::optional<LanguageCode>> CheckHeader(const CsvDocument& document,
                                                     std::vector<TableProblem>& problems) {
    // Entry j belongs to header column j + 1, since the code column has no entry.
    // CheckEmptyLanguages and Texts::Load index cells by the same shift.
    std::vector<std::optional<LanguageCode>> languages;
    if (document.header.empty()) return languages;
    const CsvHeaderName& first = document.header.front();
    if (first.name != kCodeColumn) {
        problems.push_back(
            {first.position, "the first header field must be \"Code\", not " + Quoted(first.name)});
    }
    std::map<LanguageCode, CsvPosition> seen;
    for (std::size_t j = 1; j < document.header.size(); ++j) {
        const CsvHeaderName& column = document.header[j];
        const auto language = ParseLanguageCode(column.name);
        // Pushed even when the name is unknown, so that later entries keep their place.
        languages.push_back(language);
        if (!language) {
            problems.push_back({column.position, "unexpected language column " + Quoted(column.name) +
                                                     " (expected EN, ES, FR, PT, RU, DE, IT or ID)"});
        } else if (auto it = seen.find(*language); it != seen.end()) {
            problems.push_back({column.position, "language column " + Quoted(column.name) +
                                                     " appears twice (first at column " +
                                                     std::to_string(it->second.column) + ")"});
        } else {
            // Only the first position is stored, so a third copy of a column is also reported
            // against the first.
            seen.emplace(*language, column.position);
        }
    }
    std::string missing;
    for (LanguageCode language : kAllLanguages) {
        if (seen.count(language)) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(LanguageName(language));
    }
    // An absent column has no position of its own, so one problem at the start of the header names
    // them all. A header of Code, EN and FR gives "ES, PT, RU, DE, IT, ID".
    if (!missing.empty()) problems.push_back({{1, 1}, "the header lacks the language column(s) " + missing});
    return languages;
}

// Checks one text line: its number of fields, its code and its cells.
void CheckRow(const CsvRow& row, std::size_t headerSize, std::map<std::string, int>& codeLines,
              std::vector<TableProblem>& problems) {
    // Counted from fieldStarts, because cells never outnumber the header names and could not show
    // that a line is too long.
    const std::size_t fields = row.fieldStarts.size();
    if (fields < headerSize) {
        // Placed just after the line's end, where the next field would have to be added.
        problems.push_back({{row.line, row.endColumn},
                            "the line has " + std::to_string(fields) + " fields, the header has " +
                                std::to_string(headerSize)});
    } else if (row.firstFilledExtraField >= 0) {
        // Empty fields beyond the header (a trailing comma) lose nothing; a filled one would be lost.
        problems.push_back({row.fieldStarts[static_cast<std::size_t>(row.firstFilledExtraField)],
                            "the line has " + std::to_string(fields) + " fields, the header has " +
                                std::to_string(headerSize) + " (a comma outside double quotes?)"});
    }
    for (std::size_t j = 0; j < row.cells.size(); ++j) {
        const CsvCell& cell = row.cells[j];
        // Texts::Load dereferences the text of every cell it stores, so a number has to be refused
        // here. Quoting does not help: `"42"` loses its quotes before it is classified and is
        // still reported as the number 42.
        if (!TextOf(cell.value)) {
            problems.push_back(
                {cell.position, (j == 0 ? "the text code " : "the cell of " + Quoted(*cell.column) + " ") +
                                    "reads as the number " + NumberText(cell.value)});
        }
    }
    if (row.cells.empty()) return;
    const std::string* code = TextOf(row.cells.front().value);
    // A numeric code was already reported in the loop above.
    if (!code) return;
    // Codes that are entirely empty do not get this far, because Texts::Load sets their rows aside
    // first.
    if (code->find_first_not_of(" \t") == std::string::npos) {
        problems.push_back({row.cells.front().position, "the text code is only spaces"});
    } else if (auto [it, fresh] = codeLines.emplace(*code, row.line); !fresh) {
        problems.push_back({row.cells.front().position, "the text code " + Quoted(*code) +
                                                            " appears twice (first on line " +
                                                            std::to_string(it->second) + ")"});
    }
}

// A line whose code is empty only once cleaned (such as `""`): the reader keeps it, the table skips it.
bool HasEmptyCleanedCode(const CsvRow& row) {
    if (row.cells.empty()) return false;
    const std::string* code = TextOf(row.cells.front().value);
    // A numeric code is not empty: its row stays in, and CheckRow can report it.
    return code != nullptr && code->empty();
}

// Every line's bytes that would not show as meant: the first fault of a line, with how many more
// it has.
void CheckEncoding(std::string_view csvFile, std::vector<TableProblem>& problems) {
    // Uses the reader's own line split, so the numbers agree with those of the rows. It also
    // covers the header and the lines that the reader skips.
    const std::vector<CsvPiece> lines = CSVReader::Lines(csvFile);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<EncodingFault> faults = FindEncodingFaults(lines[i].text);
        if (faults.empty()) continue;
        std::string message = "the text is not valid UTF-8: " + faults.front().message;
        // Three faults on a line give the message of the first and "(and 2 more on the line)".
        if (faults.size() > 1) message += " (and " + std::to_string(faults.size() - 1) + " more on the line)";
        problems.push_back(
            {{static_cast<int>(i) + 1, ColumnOf(lines[i].text, faults.front().offset)}, std::move(message)});
    }
}

// A language whose cells are all empty shows "NoTextFound" everywhere. Only columns that some line
// has are checked: a column no line reaches has its short lines reported already.
void CheckEmptyLanguages(const CsvDocument& document, const std::vector<const CsvRow*>& rows,
                         const std::vector<std::optional<LanguageCode>>& languages,
                         std::vector<TableProblem>& problems) {
    for (std::size_t j = 0; j < languages.size(); ++j) {
        if (!languages[j]) continue;
        bool reached = false;
        bool filled = false;
        for (const CsvRow* row : rows) {
            // The language at index j sits in cell j + 1, so the row needs at least j + 2 cells to
            // have it.
            if (row->cells.size() <= j + 1) continue;
            reached = true;
            const std::string* text = TextOf(row->cells[j + 1].value);
            // A number counts as content, so the column is not called empty because of it.
            if (text == nullptr || !text->empty()) {
                filled = true;
                break;
            }
        }
        if (reached && !filled) {
            problems.push_back(
                {document.header[j + 1].position,
                 "every text of the language column " + Quoted(document.header[j + 1].name) + " is empty"});
        }
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, or it would match forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string FormatProblem(const TableProblem& problem) {
    return std::to_string(problem.position.line) + ":" + std::to_string(problem.position.column) + ": " +
           problem.message;
}

TextsLoad Texts::Load(std::string_view csvFile) {
    TextsLoad result;
    const CsvDocument document = CSVReader::ReadDocument(csvFile);
    // Empty data still yields one header field with an empty name, so that case is tested along
    // with a header of no fields. Returning at once gives a single problem instead of a list of
    // missing languages as well.
    if (document.rows.empty() && document.header.size() <= 1 &&
        (document.header.empty() || document.header[0].name.empty())) {
        result.problems.push_back({{1, 1}, "the table is empty"});
        return result;
    }
    for (const CsvProblem& p : document.problems) result.problems.push_back({p.position, p.message});
    CheckEncoding(csvFile, result.problems);
    const auto languages = CheckHeader(document, result.problems);
    // Lines whose code is empty once cleaned are skipped like lines without a code, and noted.
    std::vector<const CsvRow*> rows;
    for (const CsvRow& row : document.rows) {
        if (HasEmptyCleanedCode(row)) {
            result.notes.push_back(
                {row.cells.front().position, "the text code is empty; the line is skipped"});
        } else {
            // These pointers refer into document.rows, which is const and lives until Load
            // returns, so they stay valid.
            rows.push_back(&row);
        }
    }
    if (rows.empty()) {
        result.problems.push_back(
            {{document.lineCount >= 2 ? 2 : 1, 1}, "the table has no text line after the header"});
    }
    std::map<std::string, int> codeLines;
    // A line the reader could not split has one problem already; its fields would only add noise.
    std::set<int> unreadLines;
    // The codes of these lines are not entered in codeLines either, so duplicates of them go
    // unreported until the quotes are mended.
    for (const CsvProblem& p : document.problems) unreadLines.insert(p.position.line);
    for (const CsvRow* row : rows) {
        if (!unreadLines.count(row->line)) CheckRow(*row, document.header.size(), codeLines, result.problems);
    }
    CheckEmptyLanguages(document, rows, languages, result.problems);
    if (!result.problems.empty()) {
        // The checks ran one after another over the whole table, so their problems are put in file
        // order here. The stable sort keeps the order of the checks for problems at the same
        // position.
        std::stable_sort(result.problems.begin(), result.problems.end(), [](const auto& a, const auto& b) {
            return std::pair(a.position.line, a.position.column) <
                   std::pair(b.position.line, b.position.column);
        });
        // result.texts is still empty and not loaded at this point.
        return result;
    }

    Texts& texts = result.texts;
    // An empty problem list is what makes the dereferences below valid: each header column after
    // the first is a known language, each row has a cell for every header name, and those cells
    // hold text. For j = 2 the text comes from cell 3.
    for (std::size_t j = 0; j < languages.size(); ++j) {
        TextMap& map = texts.texts_[*languages[j]];
        for (const CsvRow* row : rows) {
            // emplace would keep an earlier entry, but repeated codes were refused above, so none
            // is dropped.
            map.emplace(*TextOf(row->cells.front().value), *TextOf(row->cells[j + 1].value));
        }
    }
    texts.loaded_ = true;
    return result;
}

std::string Texts::GetText(LanguageCode language, std::string_view textCode) const {
    if (!loaded_) return std::string(textCode);
    // Starts from the answer for an unknown code or language; a match below replaces it.
    std::string result = std::string(textCode) + std::string(kKeyNotFound);
    if (const auto table = texts_.find(language); table != texts_.end()) {
        if (const auto it = table->second.find(textCode); it != table->second.end()) result = it->second;
    }
    // A known code whose cell is empty in this language shows kNoTextFound, not a blank.
    if (result.empty()) result = kNoTextFound;
    // Done at each lookup, so the stored texts keep their markers.
    ReplaceAll(result, kLineBreakMarker, kLineBreak);
    return result;
}

LanguageCode Texts::GetSystemLanguage(std::string_view englishLanguageName) {
    struct Recognised {
        std::string_view name;
        LanguageCode code;
    };
    constexpr Recognised kRecognised[] = {
        {"Spanish", LanguageCode::ES},
        {"French", LanguageCode::FR},
        {"Portuguese", LanguageCode::PT},
        {"Italian", LanguageCode::IT},
    };
    for (const auto& r : kRecognised) {
        // Matches part of the name, so "Portuguese (Brazil)" gives PT. Case matters, and a name
        // containing none of the listed words falls through to EN.
        if (englishLanguageName.find(r.name) != std::string_view::npos) return r.code;
    }
    return LanguageCode::EN;
}

LanguageCode Texts::GetSystemLanguage(engine::DeviceInfo& device) {
    return GetSystemLanguage(device.SystemLanguageName());
}

std::vector<std::string> Texts::Codes() const {
    std::vector<std::string> codes;
    if (texts_.empty()) return codes;
    // Load fills every language from the same rows, so the keys of one map stand for all of them.
    for (const auto& [code, text] : texts_.begin()->second) codes.push_back(code);
    return codes;
}

bool Texts::HasCode(std::string_view textCode) const {
    // Looks in the first language's map alone, for the same reason as Codes; a code with an empty
    // text still counts as present.
    return !texts_.empty() && texts_.begin()->second.count(textCode) > 0;
}

}  // namespace localization
