#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces `file` by a file holding `content` so that, whatever happens meanwhile (a crash, the
// power gone, a second writer), `file` is either its old self or the whole new content.
//
// The content goes to a temporary of its own, created under a fresh name in the same folder
// (NAME.tmp.XXXXXX, made with O_CREAT | O_EXCL, so nothing already standing there, a FIFO or a
// link, is opened or reused), is flushed to the disk, renamed over `file`, and the folder is
// flushed so that the rename itself lasts. Nothing when it worked, else what went wrong; the
// temporary is then removed and `file` keeps what it had.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// Whether `candidate` is the name of a temporary that WriteFileAtomically makes for `file`.
bool IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate);

// The regular files and links in `file`'s folder that are temporaries of `file` (a save that was
// cut short leaves one), including the older fixed name NAME.tmp. Anything else at such a name
// (a FIFO, a folder) is left alone: no save opens it.
std::vector<std::filesystem::path> LeftoverTemporaries(const std::filesystem::path& file);

}  // namespace engine
