#include "platform/headless/headless_services.h"

#include <iostream>

#include "engine/wav_info.h"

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

namespace {

class HeadlessVoice final : public engine::AudioVoice {
public:
    explicit HeadlessVoice(const double& clock) : clock_(clock) {}
    void SetClip(engine::ClipRef clip) override {
        clip_ = std::move(clip);
        playing_ = false;
        played_ = 0.0;
    }
    void SetVolume(float) override {}
    void SetLoop(bool loop) override { loop_ = loop; }
    void Play() override {
        if (!clip_) return;
        if (!paused_) played_ = 0.0;
        paused_ = false;
        playing_ = true;
        startedAt_ = clock_;
    }
    void Pause() override {
        if (!IsPlaying()) return;
        played_ += clock_ - startedAt_;
        playing_ = false;
        paused_ = true;
    }
    void Stop() override {
        playing_ = false;
        paused_ = false;
        played_ = 0.0;
    }
    bool IsPlaying() override {
        if (!playing_ || !clip_) return false;
        if (loop_) return true;
        if (played_ + (clock_ - startedAt_) >= clip_->Length()) playing_ = false;
        return playing_;
    }

private:
    const double& clock_;
    engine::ClipRef clip_;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;
    double played_ = 0.0;
};

}  // namespace

HeadlessAudioDevice::HeadlessAudioDevice(std::filesystem::path audioFolder, engine::Log& log)
    : folder_(std::move(audioFolder)), log_(log) {}

engine::ClipRef HeadlessAudioDevice::LoadClip(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    float length = kDefaultClipLength;
    if (auto it = lengths_.find(name); it != lengths_.end()) {
        length = it->second;
    } else if (auto fromFile = engine::WavDurationSeconds(folder_ / (name + ".wav"))) {
        length = *fromFile;
    }
    auto clip = std::make_shared<engine::AudioClip>(name, length);
    cache_[name] = clip;
    return clip;
}

std::unique_ptr<engine::AudioVoice> HeadlessAudioDevice::CreateVoice() { return std::make_unique<HeadlessVoice>(*clock_); }

}  // namespace headless
