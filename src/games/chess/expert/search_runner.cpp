#include "games/chess/expert/search_runner.h"

namespace chess::expert {

void SearchRunner::Start(const Position& pos, const SearchLimits& limits) {
    Stop();
    position_ = pos;
    stop_ = false;
    done_ = false;
    worker_ = std::thread([this, limits] {
        result_ = searcher_.Search(position_, limits, stop_);
        done_.store(true, std::memory_order_release);
    });
}

std::optional<SearchResult> SearchRunner::Take() {
    if (!Ready()) return std::nullopt;
    worker_.join();
    return result_;
}

void SearchRunner::Stop() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

}  // namespace chess::expert
