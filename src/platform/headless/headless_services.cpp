/*
 * Keeps log lines in memory and hands out clips that carry a name and a length, with silent voices
 * timed by the shared app clock.
 */
#include "platform/headless/headless_services.h"

#include <iostream>

#include "engine/clip_file.h"
#include "engine/silent_voice.h"

namespace headless {

void CapturedLog::Write(std::string_view line) {
    lines_.emplace_back(line);
    if (echo) std::cerr << line << '\n';
}

bool CapturedLog::Contains(std::string_view fragment) const {
    for (const auto& l : lines_) {
        if (l.find(fragment) != std::string::npos) return true;
    }
    return false;
}

HeadlessAudioDevice::HeadlessAudioDevice(std::filesystem::path audioFolder, const double& appClock)
    : folder_(std::move(audioFolder)), clock_(appClock) {}

// A length from SetClipLength wins over the file's own, and the default applies when neither is
// known. The first answer is cached, so a length set after a clip's first load has no effect on
// it.
engine::ClipRef HeadlessAudioDevice::LoadClip(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    float length = kDefaultClipLength;
    if (auto it = lengths_.find(name); it != lengths_.end()) {
        length = it->second;
    } else if (auto fromFile = engine::ClipDurationSeconds(engine::ClipFile(folder_, name))) {
        length = *fromFile;
    }
    auto clip = std::make_shared<engine::AudioClip>(name, length);
    cache_[name] = clip;
    return clip;
}

std::unique_ptr<engine::AudioVoice> HeadlessAudioDevice::CreateVoice() {
    return std::make_unique<engine::SilentVoice>(clock_);
}

}  // namespace headless
