#pragma once

#include "games/common/expert/expert_player.h"
#include "games/morris/expert/search.h"

namespace morris::expert {

// The morris expert as the match's computer player uses it.
class ExpertPlayer : public games::expert::ExpertPlayer<Searcher> {};

}  // namespace morris::expert
