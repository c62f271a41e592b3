#pragma once

#include <mutex>
#include <optional>

namespace services {

// Carries the analytics service's readiness answer from whatever thread gives it to the main
// thread, which takes it. Only the first answer is kept: the service switches state once.
class ReadinessMailbox {
  public:
    // Any thread.
    void Post(int status) {
        std::lock_guard lock(mutex_);
        if (!status_) status_ = status;
    }
    // Whether an answer has come that nobody has taken yet (any thread).
    bool Waiting() {
        std::lock_guard lock(mutex_);
        return status_ && !taken_;
    }
    // The main thread: the answer, once, when it has come.
    std::optional<int> Take() {
        std::lock_guard lock(mutex_);
        if (taken_ || !status_) return std::nullopt;
        taken_ = true;
        return status_;
    }

  private:
    std::mutex mutex_;
    std::optional<int> status_;
    bool taken_ = false;
};

}  // namespace services
