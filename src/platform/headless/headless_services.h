#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/platform_services.h"
#include "engine/ports/advertising_service.h"
#include "engine/ports/analytics_service.h"
#include "engine/ports/clipboard.h"
#include "engine/ports/push_messaging_service.h"

namespace headless {

// Keeps every log line for tests to read; optionally echoes them to stderr.
class CapturedLog final : public engine::Log {
  public:
    void Write(std::string_view line) override;
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }
    bool echo = false;

  private:
    std::vector<std::string> lines_;
};

// Voices that "play" for their clip's length on the app clock, and make no sound.
class HeadlessAudioDevice final : public engine::AudioDevice {
  public:
    // Voices keep time by `appClock`, which must outlive the device's voices.
    HeadlessAudioDevice(std::filesystem::path audioFolder, const double& appClock);
    // Clips whose file is missing get this length, so scenes run without the audio assets.
    void SetClipLength(const std::string& name, float seconds) { lengths_[name] = seconds; }
    engine::ClipRef LoadClip(const std::string& name) override;
    std::unique_ptr<engine::AudioVoice> CreateVoice() override;
    static constexpr float kDefaultClipLength = 1.0f;

  private:
    std::filesystem::path folder_;
    const double& clock_;
    std::map<std::string, float> lengths_;
    std::map<std::string, engine::ClipRef> cache_;
};

class FakeDevice final : public engine::DeviceInfo {
  public:
    std::string SystemLanguageName() override { return languageName; }
    std::string LocaleCountry() override { return country; }
    std::string languageName = "English";
    std::string country = "US";
};

class FakeSystem final : public engine::SystemActions {
  public:
    void KeepScreenOn(bool on) override { screenKeptOn = on; }
    // Records the address as opened, unless opening is made to fail.
    bool OpenUrl(std::string_view url) override {
        if (!opensUrls) return false;
        openedUrls.emplace_back(url);
        return true;
    }
    bool screenKeptOn = false;
    bool opensUrls = true;
    std::vector<std::string> openedUrls;
};

class FakeAdvertising final : public engine::AdvertisingService {
  public:
    bool IsInitialized() const override { return initializeCalls > 0; }
    void Initialize() override { ++initializeCalls; }
    void GrantDataPrivacyConsent() override { consentGranted = true; }
    void ShowBanner() override { bannerVisible = true; }
    void HideBanner() override { bannerVisible = false; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialsShown; }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowRewarded() override { ++rewardedShown; }

    int initializeCalls = 0;
    bool consentGranted = false;
    bool bannerVisible = false;
    bool interstitialReady = true;
    int interstitialsShown = 0;
    bool rewardedReady = false;
    int rewardedShown = 0;
};

// Records events; the readiness answer is held until the test gives it (Answer).
class FakeAnalytics final : public engine::AnalyticsService {
  public:
    struct Event {
        std::string name;
        std::string parameter;
        std::string value;
        friend bool operator==(const Event&, const Event&) = default;
    };
    void CheckDependencies(ReadinessCallback answer) override {
        ++checks;
        pending_ = std::move(answer);
    }
    void LogEvent(const std::string& name) override { Record({name, {}, {}}); }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        Record({name, parameter, value});
    }
    std::string SelectContentEventName() const override { return "select_content"; }
    // Delivers the readiness answer, as the service would (on the calling thread).
    void Answer(int status) {
        if (auto answer = std::move(pending_)) answer(status);
    }
    std::vector<Event> events;
    int checks = 0;
    // Called as each event arrives, for tests that look at the app's state at that moment.
    std::function<void(const Event&)> onEvent;

  private:
    void Record(Event event) {
        if (onEvent) onEvent(event);
        events.push_back(std::move(event));
    }
    ReadinessCallback pending_;
};

// The clipboard as a string the test reads back.
class FakeClipboard final : public engine::Clipboard {
  public:
    bool SetText(const std::string& value) override {
        text = value;
        ++writes;
        return true;
    }
    std::string text;
    int writes = 0;
};

class FakePushMessaging final : public engine::PushMessagingService {
  public:
    void OnTokenReceived(TokenListener listener) override { tokenListeners.push_back(std::move(listener)); }
    void OnMessageReceived(MessageListener listener) override {
        messageListeners.push_back(std::move(listener));
    }
    void SendToken(const std::string& token) {
        for (auto& l : tokenListeners) l(token);
    }
    void SendMessage(const engine::PushMessage& message) {
        for (auto& l : messageListeners) l(message);
    }
    std::vector<TokenListener> tokenListeners;
    std::vector<MessageListener> messageListeners;
};

}  // namespace headless
