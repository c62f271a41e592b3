#pragma once

namespace engine {

// The advertising service: a bottom banner, full-screen adverts and rewarded adverts.
class AdvertisingService {
  public:
    virtual ~AdvertisingService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void GrantDataPrivacyConsent() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded() = 0;
};

}  // namespace engine
