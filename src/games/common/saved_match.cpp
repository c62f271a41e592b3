/*
 * Keeps one game's save in the data folder: it reads, writes, deletes and renames that single
 * file. Load turns the text into a record or a ReplayProblem; a caller whose replay fails passes
 * the problem to SetAside, whose rename makes Exists turn false. SavedMatchText builds the text
 * that Save hands to SaveMatchFile.
 */
#include "games/common/saved_match.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "games/common/match_file.h"

namespace games {

// The folder is copied but the log is held by reference, so it must outlive this object.
SavedMatch::SavedMatch(const engine::PlatformServices& services, std::string_view game)
    : game_(game), folder_(services.data), log_(services.log) {}

bool SavedMatch::Exists() const {
    if (folder_.path.empty()) return false;
    std::error_code ec;
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // file.
    return std::filesystem::is_regular_file(SavedMatchPath(folder_.path, game_), ec);
}

SavedMatch::Read SavedMatch::Load() const {
    if (!Exists()) return {std::nullopt, ReplayProblem{0, {}, "no saved match"}};
    std::ifstream in(SavedMatchPath(folder_.path, game_), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that exists but would not open. An empty file passes and reaches the parser
    // as empty text.
    if (!in && !in.eof()) return {std::nullopt, ReplayProblem{0, {}, "the file cannot be read"}};
    ParsedRecord parsed = ParseMatchRecord(text.str());
    if (!parsed.record) {
        // The reader's message begins with its own "line N: ".
        std::string reason = parsed.error;
        if (const auto colon = reason.find(": "); reason.rfind("line ", 0) == 0 && colon != std::string::npos)
            reason.erase(0, colon + 2);
        return {std::nullopt, ReplayProblem{parsed.line, {}, reason}};
    }
    return {std::move(parsed.record), std::nullopt};
}

std::string SavedMatchText(const MatchHeader& header, bool drawsFirstPlayer,
                           const std::vector<std::string>& moves) {
    MatchRecord record = NewMatchRecord(header, drawsFirstPlayer);
    for (const std::string& move : moves) record.AddMove(move);
    return FormatMatchRecord(record);
}

void SavedMatch::Save(const std::string& text) const {
    if (!CanSave()) return;
    SaveMatchFile(SavedMatchPath(folder_.path, game_), text, log_);
}

void SavedMatch::Remove() const {
    if (folder_.path.empty() || !folder_.writable) return;
    std::error_code ec;
    const std::filesystem::path file = SavedMatchPath(folder_.path, game_);
    // A file that was already gone gives false with no error, which counts as done.
    if (std::filesystem::remove(file, ec) || !ec) return;
    log_.Write("Saved match: cannot remove " + file.string() + " (" + ec.message() + ")");
}

void SavedMatch::SetAside(const ReplayProblem& problem) const {
    const std::filesystem::path file = SavedMatchPath(folder_.path, game_);
    std::filesystem::path bad = file;
    bad += ".bad";
    // In a read-only folder the file keeps its name, so the next Load meets it again.
    if (!folder_.writable) {
        log_.Write("Saved match: " + file.string() + " does not replay: " + problem.Text());
        return;
    }
    std::error_code ec;
    // An earlier ".bad" file is replaced, so at most the latest one is kept.
    std::filesystem::rename(file, bad, ec);
    log_.Write(
        "Saved match: " + file.string() + " does not replay: " + problem.Text() +
        (ec ? "; it cannot be moved aside (" + ec.message() + ")" : "; it is kept as " + bad.string()));
}

}  // namespace games
