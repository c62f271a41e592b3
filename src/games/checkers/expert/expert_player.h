#pragma once

#include "games/checkers/expert/search.h"
#include "games/common/expert/expert_player.h"

namespace checkers::expert {

// The checkers expert as the match's computer player uses it.
class ExpertPlayer : public games::expert::ExpertPlayer<Searcher> {};

}  // namespace checkers::expert
