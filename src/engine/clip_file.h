#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file of clip `name` in an audio folder: NAME.ogg (Ogg Vorbis, what the build ships) when
// there is one, else NAME.wav (16-bit PCM, what tests and hand-made folders may hold).
std::filesystem::path ClipFile(const std::filesystem::path& folder, const std::string& name);

// Length in seconds of an Ogg Vorbis file, from its identification header's rate and the last
// page's sample position; nothing when it is not one.
std::optional<float> OggVorbisDurationSeconds(const std::filesystem::path& file);

// Length in seconds of a clip file, by its kind (.ogg or .wav); nothing when it cannot be read.
std::optional<float> ClipDurationSeconds(const std::filesystem::path& file);

}  // namespace engine
