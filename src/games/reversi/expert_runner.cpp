/*
 * Carries a search from the owner's thread to the worker and back, with the grid and player it was
 * asked for kept beside the result.
 */
#include "games/reversi/expert_runner.h"

namespace reversi {

void ExpertRunner::Start(const Grid& grid, int player, int millis) {
    job_.Reset();
    job_ = worker_.Submit<Answer>([slot = slot_, grid, player, millis](const std::atomic<bool>& stop) {
        if (!slot->searcher) slot->searcher = std::make_unique<expert::Searcher>();
        expert::SearchLimits limits;
        limits.millis = millis;
        return Answer{grid, player, expert::SearchGrid(*slot->searcher, grid, player, limits, stop)};
    });
}

std::optional<expert::SearchResult> ExpertRunner::Take(const Grid& grid, int player) {
    if (!job_.Ready()) return std::nullopt;
    std::optional<Answer> answer = job_.Take();
    // Take has already emptied the job here, so an answer for another position is dropped, not
    // kept for a later call.
    if (!answer || answer->grid != grid || answer->player != player) return std::nullopt;
    return answer->result;
}

}  // namespace reversi
