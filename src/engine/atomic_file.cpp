/*
 * Replaces a file by writing a temporary beside it and renaming that over the target. The calls go
 * Begin, Write any number of times, Commit; an open out_ marks a replacement in progress, and
 * temporary_ names the file that still has to be removed if it is abandoned. Failures after the
 * temporary exists end in Discard, so a further Write or Commit needs a new Begin.
 */
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "engine/file_descriptor.h"

namespace engine {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp.";
// mkostemp needs a pattern ending in six X and overwrites them in place. IsTemporaryOf relies on
// the same length.
constexpr std::string_view kRandomPart = "XXXXXX";

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// Flushes the folder so that a rename in it reaches the disk. Best effort: the new file is already
// in place, and a folder some file system will not flush only weakens what a power cut keeps.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen()) ::fsync(dir.Get());
}

}  // namespace

// Compares file names only, not folders. For "save.json" the prefix "save.json.tmp." has 14
// characters, so a match has exactly 20; the last six may be anything.
bool IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate) {
    const std::string name = file.filename().string();
    const std::string other = candidate.filename().string();
    const std::string prefix = name + std::string(kTemporaryMark);
    return other.size() == prefix.size() + kRandomPart.size() && other.starts_with(prefix);
}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

// Does nothing on a writer that holds nothing, so Begin, the failure paths and the destructor can
// all call it freely.
void AtomicFileWriter::Discard() {
    out_.Reset();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

std::optional<std::string> AtomicFileWriter::Fail(const std::string& what) {
    // errno is saved first because building the message may change it. The message in turn has to
    // be built before Discard clears temporary_.
    lastError_ = errno;
    const std::string message = what + " " + temporary_.string() + " (" + ErrnoText(lastError_) + ")";
    Discard();
    return message;
}

std::optional<std::string> AtomicFileWriter::Begin(const std::filesystem::path& file) {
    Discard();
    file_ = file;
    // The temporary shares the target's folder because rename cannot move a file across file
    // systems. A bare file name means the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::string pattern = (folder / file.filename()).string();
    pattern += kTemporaryMark;
    pattern += kRandomPart;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkostemp creates the file with O_CREAT | O_EXCL under a name no other file has.
    out_ = FileDescriptor(::mkostemp(name.data(), O_CLOEXEC));
    if (!out_.IsOpen()) {
        lastError_ = errno;
        return "cannot create a temporary file in " + folder.string() + " (" + ErrnoText(lastError_) + ")";
    }
    temporary_ = name.data();
    // The new file keeps the old one's permissions (mkostemp makes it private to its owner).
    struct stat old {};
    // A regular file with mode 0100640 gives 0640: the mask drops the type and set-id bits.
    // Without a regular file there the mode is 0644. fchmod is not subject to the umask, so the
    // new file gets exactly these bits.
    const mode_t mode = ::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 0777) : 0644;
    if (::fchmod(out_.Get(), mode) != 0) return Fail("cannot set the permissions of");
    return std::nullopt;
}

std::optional<std::string> AtomicFileWriter::Write(std::string_view piece) {
    if (!out_.IsOpen()) return "nothing is being written";
    if (!WriteAll(out_.Get(), piece.data(), piece.size())) return Fail("cannot write");
    return std::nullopt;
}

std::optional<std::string> AtomicFileWriter::Commit() {
    if (!out_.IsOpen()) return "nothing is being written";
    // The content has to be on the disk before the rename, or a power cut could leave the new name
    // on incomplete data.
    if (::fsync(out_.Get()) != 0) return Fail("cannot flush");
    if (!out_.Close()) return Fail("cannot close");
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
        lastError_ = errno;
        const std::string message = "cannot put " + temporary_.string() + " in the place of " +
                                    file_.string() + " (" + ErrnoText(lastError_) + ")";
        Discard();
        return message;
    }
    // The temporary's name is gone after the rename. Forgetting it keeps a later Discard from
    // unlinking whatever may stand at that name by then.
    temporary_.clear();
    SyncFolder(file_.has_parent_path() ? file_.parent_path() : ".");
    return std::nullopt;
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    // On an early return the writer's destructor finds nothing left to remove, since the failed
    // step has already cleaned up.
    AtomicFileWriter writer;
    if (auto problem = writer.Begin(file)) return problem;
    if (auto problem = writer.Write(content)) return problem;
    return writer.Commit();
}

std::vector<std::filesystem::path> LeftoverTemporaries(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> found;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::filesystem::path legacy = file;
    legacy += ".tmp";
    std::error_code ec;
    // An error ends the walk, and what was found up to then is returned; a folder that cannot be
    // opened gives an empty list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (path.filename() != legacy.filename() && !IsTemporaryOf(file, path)) continue;
        std::error_code statusError;
        // symlink_status looks at the link itself, so a link with no target is still listed.
        const auto status = it->symlink_status(statusError);
        if (statusError) continue;
        if (std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))
            found.push_back(path);
    }
    return found;
}

}  // namespace engine
