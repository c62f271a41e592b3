// The readiness answer of the analytics service, given on a worker thread, wakes a desktop loop
// that sleeps waiting for events, and still reaches the app's callback first.
#include "platform/sdl/waking_analytics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Answers the readiness check from a thread of its own, as the local analytics file does.
class ThreadAnswering final : public engine::AnalyticsService {
  public:
    ~ThreadAnswering() override {
        if (worker_.joinable()) worker_.join();
    }
    void CheckDependencies(ReadinessCallback answer) override {
        worker_ = std::thread([answer = std::move(answer)] { answer(kAvailable); });
    }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    std::string SelectContentEventName() const override { return "select_content"; }

  private:
    std::thread worker_;
};

TEST(WakingAnalytics, TheAnswerOnAWorkerThreadWakesTheEventWait) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::atomic<int> answered{-1};
    {
        sdl::WakingAnalytics service(std::make_unique<ThreadAnswering>());
        service.CheckDependencies([&answered](int status) { answered = status; });
        SDL_Event event{};
        // The loop's wait, bounded here only so that a missing wake fails instead of hanging.
        bool woken = false;
        while (SDL_WaitEventTimeout(&event, 5000) == 1) {
            if (event.type == sdl::WakingAnalytics::EventType()) {
                woken = true;
                break;
            }
        }
        EXPECT_TRUE(woken);
        EXPECT_EQ(answered.load(), engine::AnalyticsService::kAvailable)
            << "the answer comes before the wake";
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
