#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {
class App;
}  // namespace engine

namespace games {

// What every game's self-play driver does the same way: it acts through the caller's backend,
// keeps the first failure it meets as its error, taps the computer's level on the difficulty
// panel, declines the rating prompt and waits for the match a restart brings up. The games'
// drivers derive from it and add their own way of playing a turn and judging the end.
class SelfPlayBase {
  public:
    // How the caller's backend runs one frame and taps an object on screen (false when the
    // object is hidden).
    struct Driver {
        std::function<void()> frame;
        std::function<bool(engine::Node&)> tap;
    };

    // The first thing that went wrong, empty while nothing has.
    const std::string& Error() const { return error_; }

  protected:
    SelfPlayBase(engine::App& app, Driver driver);

    // Keeps `message` unless an earlier failure is already kept (later ones follow from it);
    // always false, so a caller can return it.
    bool Fail(std::string message);
    bool Check(bool condition, const std::string& message) { return condition || Fail(message); }

    // The component `Game` on the node at `path` of the loaded scene, or null.
    template <class Game>
    Game* FindGame(std::string_view path) const {
        engine::Node* node = FindInScene(path);
        return node ? node->GetComponent<Game>() : nullptr;
    }
    // Taps the difficulty panel's button for `level`, named `prefix` followed by the level, and
    // checks that the computer took that level (`computerLevel` reads it: 0 without a computer
    // player, as levels start at 1) and, when `panel` is given, that the panel closed.
    bool ChooseLevel(const std::string& prefix, int level, const std::function<int()>& computerLevel,
                     const engine::Node* panel);
    // Taps "no" on the rating prompt when it is up, as a person declines it before going on.
    bool DeclineRatingPrompt();
    // Taps yes on the question a restart or leaving asks while a match runs, when it is up.
    bool ConfirmLeaving();
    // Runs frames until `ready` holds, for as many as a restart may take.
    bool WaitForNewMatch(const std::function<bool()>& ready);

    engine::App& app_;
    Driver driver_;

  private:
    engine::Node* FindInScene(std::string_view path) const;

    std::string error_;
};

}  // namespace games
