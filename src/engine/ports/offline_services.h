#pragma once

#include <string>

#include "engine/platform_services.h"
#include "engine/ports/advertising_service.h"
#include "engine/ports/analytics_service.h"
#include "engine/ports/push_messaging_service.h"

namespace engine {

// Stand-ins used where no real advertising, analytics or push network is linked in (the desktop
// build): adverts are never ready, the banner is logged, analytics reports an unavailable service
// so events stay queued, and no push message ever arrives.
class OfflineAdvertising final : public AdvertisingService {
  public:
    explicit OfflineAdvertising(Log& log) : log_(log) {}
    bool IsInitialized() const override { return initialized_; }
    void Initialize() override { initialized_ = true; }
    void GrantDataPrivacyConsent() override {}
    void ShowBanner() override { log_.Write("Ads: banner requested (no advertising network in this build)"); }
    void HideBanner() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedReady() const override { return false; }
    void ShowRewarded() override {}

  private:
    Log& log_;
    bool initialized_ = false;
};

class OfflineAnalytics final : public AnalyticsService {
  public:
    static constexpr int kUnavailable = 1;
    void CheckDependencies(ReadinessCallback answer) override { answer(kUnavailable); }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    std::string SelectContentEventName() const override { return "select_content"; }
};

class OfflinePushMessaging final : public PushMessagingService {
  public:
    void OnTokenReceived(TokenListener) override {}
    void OnMessageReceived(MessageListener) override {}
};

}  // namespace engine
