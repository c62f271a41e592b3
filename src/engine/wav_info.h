#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Length in seconds of a PCM WAV file, read from its header; nothing when it is not one.
std::optional<float> WavDurationSeconds(const std::filesystem::path& file);

}  // namespace engine
