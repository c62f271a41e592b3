/*
 * Opens and reads regular files while refusing anything else found at a path. OpenRegularFile
 * yields a descriptor whose type has been checked. ReadRegularFile builds on it, sizing a buffer
 * from fstat and then reading until end of file, since the size may change meanwhile. Failures
 * come back as a FileReadProblem in the variant, with a kind for the caller to branch on and a
 * reason in words.
 */
#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {

FileReadProblem Problem(FileReadProblem::Kind kind, const std::string& reason) {
    return FileReadProblem{kind, reason};
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory, not a file";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

}  // namespace

std::variant<FileDescriptor, FileReadProblem> OpenRegularFile(const std::filesystem::path& file) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before its type can
    // be checked.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.IsOpen()) {
        // Copied at once, because later calls may overwrite errno.
        const int error = errno;
        return Problem(error == ENOENT ? FileReadProblem::Kind::kMissing : FileReadProblem::Kind::kUnreadable,
                       "it cannot be opened (" + std::generic_category().message(error) + ")");
    }
    struct stat info {};
    // Asking the descriptor rather than the path examines the very file that was opened, even if
    // the name now points elsewhere.
    if (::fstat(fd.Get(), &info) != 0)
        return Problem(FileReadProblem::Kind::kUnreadable,
                       "it cannot be examined (" + std::generic_category().message(errno) + ")");
    if (!S_ISREG(info.st_mode)) return Problem(FileReadProblem::Kind::kNotRegular, KindOf(info.st_mode));
    // Reads from a regular file wait for the disk as usual.
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::variant<std::string, FileReadProblem> ReadRegularFile(const std::filesystem::path& file,
                                                           std::size_t maxBytes) {
    auto opened = OpenRegularFile(file);
    if (auto* problem = std::get_if<FileReadProblem>(&opened)) return std::move(*problem);
    const int fd = std::get<FileDescriptor>(opened).Get();
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Problem(FileReadProblem::Kind::kUnreadable,
                       "it cannot be examined (" + std::generic_category().message(errno) + ")");
    const auto tooLarge = [maxBytes] {
        return Problem(FileReadProblem::Kind::kTooLarge,
                       "it is larger than " + std::to_string(maxBytes) + " bytes");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    std::string content(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    for (;;) {
        // One byte past the end of what fits shows a file that grew past the limit.
        if (filled == content.size()) {
            if (content.size() > maxBytes) return tooLarge();
            // Doubling starts at 4096 and stops one byte above the limit. With maxBytes 10000 and
            // a reported size of 0, the buffer grows to 4096, 8192 and 10001; filling the last
            // ends in tooLarge.
            content.resize(std::min(maxBytes + 1, std::max<std::size_t>(content.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, content.data() + filled, content.size() - filled);
        if (n < 0) {
            // A signal interrupted the read before any byte arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            return Problem(FileReadProblem::Kind::kUnreadable,
                           "it cannot be read (" + std::generic_category().message(errno) + ")");
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    if (filled > maxBytes) return tooLarge();
    content.resize(filled);
    return content;
}

}  // namespace engine
