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

bool IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate) {
    const std::string name = file.filename().string();
    const std::string other = candidate.filename().string();
    const std::string prefix = name + std::string(kTemporaryMark);
    return other.size() == prefix.size() + kRandomPart.size() && other.starts_with(prefix);
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::string pattern = (folder / file.filename()).string();
    pattern += kTemporaryMark;
    pattern += kRandomPart;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkostemp creates the file with O_CREAT | O_EXCL under a name no other file has.
    FileDescriptor out(::mkostemp(name.data(), O_CLOEXEC));
    if (out.Get() < 0)
        return "cannot create a temporary file in " + folder.string() + " (" + ErrnoText(errno) + ")";
    const std::filesystem::path temporary(name.data());
    const auto fail = [&temporary](const std::string& what) -> std::optional<std::string> {
        const int error = errno;
        ::unlink(temporary.c_str());
        return what + " " + temporary.string() + " (" + ErrnoText(error) + ")";
    };
    // The new file keeps the old one's permissions (mkostemp makes it private to its owner).
    struct stat old {};
    const mode_t mode = ::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 0777) : 0644;
    if (::fchmod(out.Get(), mode) != 0) return fail("cannot set the permissions of");
    if (!WriteAll(out.Get(), content.data(), content.size())) return fail("cannot write");
    if (::fsync(out.Get()) != 0) return fail("cannot flush");
    if (!out.Close()) return fail("cannot close");
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return "cannot put " + temporary.string() + " in the place of " + file.string() + " (" +
               ErrnoText(error) + ")";
    }
    SyncFolder(folder);
    return std::nullopt;
}

std::vector<std::filesystem::path> LeftoverTemporaries(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> found;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::filesystem::path legacy = file;
    legacy += ".tmp";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (path.filename() != legacy.filename() && !IsTemporaryOf(file, path)) continue;
        std::error_code statusError;
        const auto status = it->symlink_status(statusError);
        if (statusError) continue;
        if (std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))
            found.push_back(path);
    }
    return found;
}

}  // namespace engine
