#pragma once

#include <memory>

#include "engine/ports/analytics_service.h"

namespace sdl {

// Passes everything to the wrapped analytics service and, once its readiness answer has been
// given (on whatever thread), posts an event so that a desktop loop asleep in SDL_WaitEvent wakes
// and the app takes the answer on its next frame instead of at the user's next input.
class WakingAnalytics final : public engine::AnalyticsService {
  public:
    explicit WakingAnalytics(std::unique_ptr<engine::AnalyticsService> service);

    void CheckDependencies(ReadinessCallback answer) override;
    void LogEvent(const std::string& name) override { service_->LogEvent(name); }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        service_->LogEvent(name, parameter, value);
    }
    std::string SelectContentEventName() const override { return service_->SelectContentEventName(); }

    // The type of the event posted after the answer.
    static unsigned EventType();

  private:
    std::unique_ptr<engine::AnalyticsService> service_;
};

}  // namespace sdl
