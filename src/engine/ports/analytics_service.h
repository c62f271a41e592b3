#pragma once

#include <functional>
#include <string>

namespace engine {

// The analytics service. The readiness check answers asynchronously, possibly on another thread.
class AnalyticsService {
  public:
    static constexpr int kAvailable = 0;
    using ReadinessCallback = std::function<void(int status)>;

    virtual ~AnalyticsService() = default;
    // Checks and fixes the service's dependencies; calls `answer` with kAvailable or an error status.
    virtual void CheckDependencies(ReadinessCallback answer) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter,
                          const std::string& value) = 0;
    // The name of the service's standard select-content event.
    virtual std::string SelectContentEventName() const = 0;
};

}  // namespace engine
