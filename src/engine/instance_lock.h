#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "engine/file_descriptor.h"

namespace engine {

// One running copy of the app per data folder: the copy that holds the lock (flock on a lock file
// in the folder) may read and write the folder's files; a second copy finds it held and does not
// start, so two copies never save over each other. The lock goes with the process, however it
// ends (a crash or kill -9 included), so a stale lock file never keeps the app from starting.
class InstanceLock {
  public:
    enum class Refusal { kHeldByAnother, kCannotLock };
    struct Failure {
        Refusal refusal;
        std::string reason;
    };

    // Takes the lock on `lockFile` (made when missing) without waiting.
    static std::variant<InstanceLock, Failure> Acquire(const std::filesystem::path& lockFile);

    InstanceLock(InstanceLock&&) = default;
    InstanceLock& operator=(InstanceLock&&) = default;

  private:
    explicit InstanceLock(FileDescriptor fd) : fd_(std::move(fd)) {}
    FileDescriptor fd_;
};

}  // namespace engine
