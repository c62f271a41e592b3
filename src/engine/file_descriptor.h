#pragma once

#include <unistd.h>

#include <cstddef>
#include <utility>

namespace engine {

// An open file descriptor, closed when it goes out of scope; -1 holds none.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Reset(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now; false (with errno set) when the close reported a failed write.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }
    void Reset() {
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    }

  private:
    int fd_ = -1;
};

// Writes all of `size` bytes, going on after a short write or an interruption; false (with errno
// set) when the system refused.
bool WriteAll(int fd, const char* data, std::size_t size);

}  // namespace engine
