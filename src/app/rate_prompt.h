#pragma once

namespace engine {
class Node;
}

namespace app {

class GameManager;

// Builds the rating prompt under `parent`, hidden: a modal card with the stars, a title, a line
// asking for a rating and the yes and no buttons, which answer through `manager` (RateSi, RateNo).
// Returns the prompt object.
engine::Node& BuildRatePrompt(engine::Node& parent, GameManager& manager);

}  // namespace app
