// texts check FILE: validates a translation table against the layout rules.
// texts get FILE LANG CODE: prints one text as the app shows it.
#include <ostream>
#include <string>

#include "commands.h"
#include "localization/language_code.h"
#include "localization/texts.h"
#include "tool_input.h"

namespace tool {

namespace {

constexpr int kOk = 0;
constexpr int kProblems = 1;
constexpr int kUsage = 2;

int Usage(std::ostream& err) {
    err << "usage: boardgames-tool texts check FILE\n"
           "       boardgames-tool texts get FILE LANG CODE\n";
    return kUsage;
}

// Prints every problem of the table as FILE:LINE:COLUMN: MESSAGE, or a one-line summary.
int Check(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto csv = ReadFile(path);
    if (!csv) {
        err << path << ": cannot read the file\n";
        return kProblems;
    }
    const localization::TextsLoad load = localization::Texts::Load(*csv);
    for (const auto& note : load.notes)
        out << path << ":" << localization::FormatProblem(note) << " (note)\n";
    for (const auto& problem : load.problems)
        out << path << ":" << localization::FormatProblem(problem) << "\n";
    if (!load.Ok()) {
        out << path << ": " << load.problems.size() << (load.problems.size() == 1 ? " problem" : " problems")
            << "\n";
        return kProblems;
    }
    out << path << ": OK, " << load.texts.Codes().size() << " text codes in "
        << localization::kAllLanguages.size() << " languages\n";
    return kOk;
}

// Prints the text exactly as the app shows it (line breaks as CR LF), then a newline.
int Get(const std::string& path, const std::string& languageName, const std::string& code, std::ostream& out,
        std::ostream& err) {
    const auto language = localization::ParseLanguageCode(languageName);
    if (!language) {
        err << "boardgames-tool texts get: unknown language '" << languageName
            << "' (one of EN, ES, FR, PT, RU, DE, IT, ID)\n";
        return kUsage;
    }
    const auto csv = ReadFile(path);
    if (!csv) {
        err << path << ": cannot read the file\n";
        return kProblems;
    }
    const localization::TextsLoad load = localization::Texts::Load(*csv);
    if (!load.Ok()) {
        for (const auto& problem : load.problems)
            err << path << ":" << localization::FormatProblem(problem) << "\n";
        err << path << ": the table breaks the layout rules; the app would show text codes only\n";
        return kProblems;
    }
    out << load.texts.GetText(*language, code) << "\n";
    if (!load.texts.HasCode(code)) {
        err << path << ": no text code '" << code << "'\n";
        return kProblems;
    }
    return kOk;
}

}  // namespace

int RunTexts(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[0] == "check") return Check(args[1], out, err);
    if (args.size() == 4 && args[0] == "get") return Get(args[1], args[2], args[3], out, err);
    return Usage(err);
}

}  // namespace tool
