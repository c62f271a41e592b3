/*
 * Runs the checkers search on a background job or directly in the caller's thread, passing it the
 * keys of every position remembered so far.
 */
#include "games/checkers/expert/expert_player.h"

namespace checkers::expert {

ExpertPlayer::ExpertPlayer() : searcher_(std::make_unique<Searcher>()) {}

Position ExpertPlayer::Remember(const Board& board, int player) {
    Position position(board, player);
    history_.push_back(position.Key());
    return position;
}

void ExpertPlayer::Start(const Board& board, int player, const games::SearchLimits& limits) {
    // Both kinds of search use the same searcher, so a running job is stopped first.
    background_.Stop();
    const Position position = Remember(board, player);
    // The job owns copies of its inputs, but the searcher must outlive it.
    background_.Start(
        [searcher = searcher_.get(), position, limits, history = history_](const std::atomic<bool>& stop) {
            return searcher->Search(position, limits, stop, history);
        });
}

Result ExpertPlayer::SearchNow(const Board& board, int player, const games::SearchLimits& limits) {
    background_.Stop();
    const Position position = Remember(board, player);
    const std::atomic<bool> stop{false};
    return searcher_->Search(position, limits, stop, history_);
}

}  // namespace checkers::expert
