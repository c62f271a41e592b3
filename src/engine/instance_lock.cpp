/*
 * Opens the lock file, checks it and takes an exclusive flock without waiting, then hands the open
 * descriptor to the returned lock; each refusal comes back as a Failure with its reason.
 */
#include "engine/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace engine {

std::variant<InstanceLock, InstanceLock::Failure> InstanceLock::Acquire(
    const std::filesystem::path& lockFile) {
    // Without blocking or following a link, as every file the app opens.
    FileDescriptor fd(
        ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644));
    if (!fd.IsOpen()) {
        return Failure{Refusal::kCannotLock, "cannot open " + lockFile.string() + " (" +
                                                 std::generic_category().message(errno) + ")"};
    }
    struct stat info {};
    // Asked of the open descriptor, not the path, so the file checked is the very one locked
    // below.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return Failure{Refusal::kCannotLock, lockFile.string() + " is not a regular file"};
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK)
            return Failure{Refusal::kHeldByAnother, "another copy of the app holds " + lockFile.string()};
        return Failure{Refusal::kCannotLock, "cannot lock " + lockFile.string() + " (" +
                                                 std::generic_category().message(errno) + ")"};
    }
    // The lock lasts as long as this descriptor stays open: moving the InstanceLock carries it
    // along, destroying it closes the descriptor. The file itself stays on disk.
    return InstanceLock(std::move(fd));
}

}  // namespace engine
