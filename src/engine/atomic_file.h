#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_descriptor.h"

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

// The same replacement of `file`, for content written in pieces (a file too large to hold in
// memory at once). Begin creates the temporary; Write adds to it; Commit flushes it, renames it
// over `file` and flushes the folder. A writer that goes without a Commit that worked removes its
// temporary, so `file` keeps what it had. Every step says what went wrong, or nothing.
class AtomicFileWriter {
  public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    std::optional<std::string> Begin(const std::filesystem::path& file);
    std::optional<std::string> Write(std::string_view piece);
    std::optional<std::string> Commit();
    // The errno of the step that failed last (ENOSPC for a full disk), or 0.
    int LastError() const { return lastError_; }

  private:
    std::optional<std::string> Fail(const std::string& what);
    void Discard();

    std::filesystem::path file_;
    std::filesystem::path temporary_;
    FileDescriptor out_;
    int lastError_ = 0;
};

// Whether `candidate` is the name of a temporary that WriteFileAtomically makes for `file`.
bool IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate);

// The regular files and links in `file`'s folder that are temporaries of `file` (a save that was
// cut short leaves one), including the older fixed name NAME.tmp. Anything else at such a name
// (a FIFO, a folder) is left alone: no save opens it.
std::vector<std::filesystem::path> LeftoverTemporaries(const std::filesystem::path& file);

}  // namespace engine
