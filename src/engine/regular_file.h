#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/file_descriptor.h"

namespace engine {

// Why a file could not be read: it is not there, it is something else than a regular file (a
// FIFO, a device, a folder), it is larger than the reader accepts, or the system refused.
struct FileReadProblem {
    enum class Kind { kMissing, kNotRegular, kTooLarge, kUnreadable };
    Kind kind;
    std::string reason;
};

// `file` opened for reading when it is a regular file: opened without blocking (O_NONBLOCK, then
// cleared) and checked with fstat, so a FIFO or device at the name is refused, not waited on.
std::variant<FileDescriptor, FileReadProblem> OpenRegularFile(const std::filesystem::path& file);

// The whole content of `file` when it is a regular file of at most `maxBytes`. The file is opened
// without blocking (O_NONBLOCK) and checked with fstat before a byte is read, so a FIFO at the
// name cannot make the caller wait for a writer and a device such as /dev/zero cannot make it
// read without end. The text held never grows past maxBytes, even when the file grows meanwhile.
std::variant<std::string, FileReadProblem> ReadRegularFile(const std::filesystem::path& file,
                                                           std::size_t maxBytes);

}  // namespace engine
