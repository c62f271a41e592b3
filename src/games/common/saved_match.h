#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform_services.h"
#include "games/common/match_header.h"
#include "games/common/match_record.h"

// The unfinished match a game keeps in the app's data folder ("saved-<game>.pgn"): written after
// every move, removed when a new match begins or the match ends, read back by Continue, and set
// aside as "saved-<game>.pgn.bad" when it does not replay.
namespace games {

// The match in the saved file's form: the header's tags (with its result) and the moves. The
// saved file and the copied match are both written from it.
std::string SavedMatchText(const MatchHeader& header, bool drawsFirstPlayer,
                           const std::vector<std::string>& moves);

class SavedMatch {
  public:
    SavedMatch(const engine::PlatformServices& services, std::string_view game);

    // The file holds a match to read (it may still fail to replay).
    bool Exists() const;
    // The record in the file, or nothing with the problem (no file, a file that is no record).
    struct Read {
        std::optional<MatchRecord> record;
        std::optional<ReplayProblem> problem;
    };
    Read Load() const;
    // The folder takes a saved match (there is one and it is writable): a game without one (the
    // tools' self-play) need not write the text at all.
    bool CanSave() const { return !folder_.path.empty() && folder_.writable; }
    // Writes the match in progress, as SavedMatchText gives it (when the folder is writable).
    void Save(const std::string& text) const;
    // The match is over or given up for a new one: the file goes (when the folder is writable).
    void Remove() const;
    // A file that does not replay moves to NAME.bad with a log line naming its problem.
    void SetAside(const ReplayProblem& problem) const;

  private:
    std::string game_;
    engine::DataFolder folder_;
    engine::Log& log_;
};

}  // namespace games
