/*
 * Loops over write, moving past the bytes each call accepted until none remain.
 */
#include "engine/file_descriptor.h"

#include <cerrno>

namespace engine {

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // No byte was taken, so the same range is retried.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace engine
