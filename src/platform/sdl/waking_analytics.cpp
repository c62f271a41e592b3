#include "platform/sdl/waking_analytics.h"

#include <SDL.h>

#include <utility>

namespace sdl {

WakingAnalytics::WakingAnalytics(std::unique_ptr<engine::AnalyticsService> service)
    : service_(std::move(service)) {}

unsigned WakingAnalytics::EventType() {
    // Registered once; SDL hands out the number under its own lock.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

void WakingAnalytics::CheckDependencies(ReadinessCallback answer) {
    const Uint32 type = EventType();
    service_->CheckDependencies([answer = std::move(answer), type](int status) {
        answer(status);
        if (type == static_cast<Uint32>(-1)) return;
        SDL_Event wake{};
        wake.type = type;
        // Thread-safe; when the queue is full, the loop is awake anyway.
        SDL_PushEvent(&wake);
    });
}

}  // namespace sdl
