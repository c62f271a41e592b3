#pragma once

#include <optional>
#include <string>

#include "games/common/selfplay_base.h"

namespace engine {
class App;
}  // namespace engine

namespace checkers {

class Ctrl_GameDamas;

// Plays whole vs-computer matches through the real scene: the difficulty panel is tapped, the
// computer player answers through its delayed tasks, and player 1 taps a piece and then its
// destination as a person would, choosing them with the same player logic at its own level. Time
// runs on the caller's clock, one frame per call of `frame`. After every frame the controller's
// consistency check must hold. Used by boardgames-tool and by the tests.
class SelfPlay : public games::SelfPlayBase {
  public:
    struct Options {
        int nivelP1 = 1;  // the player logic for player 1's taps; level 1 is a random movable piece
        int nivelP2 = 2;  // the computer player's level, tapped on the difficulty panel (1 to 4)
        // There is no draw rule: a match still going after this many turns stops as undecided.
        int maxTurnos = 400;
        // A turn takes a few seconds of app time; one that lasts this long is stuck.
        double maxSegundosTurno = 60.0;
        // The expert's budget per move (level 4, either player), and a depth limit instead for
        // matches that must play the same every time (with millisExperto 0).
        int millisExperto = 1000;
        int profundidadExperto = 0;
    };
    struct Result {
        int winner = 0;  // 1 or 2; 0 when the match stopped undecided
        int turns = 0;
        int capturesP1 = 0;
        int capturesP2 = 0;
        double seconds = 0.0;
    };
    SelfPlay(engine::App& app, Driver driver, Options options);

    // Plays the match of the loaded checkers scene to its end, or until it is undecided. Nothing,
    // with Error() set, when something happened that the rules do not allow.
    std::optional<Result> PlayMatch();
    // Starts a new match from the result panel's restart button (or, for an undecided match,
    // the screen's) and waits for its difficulty panel.
    bool Restart();
    // Error(), the first thing that went wrong, comes from the base.

  private:
    Ctrl_GameDamas* Game() const;
    bool CheckConsistent(const Ctrl_GameDamas& game);
    bool TapPlayer1(Ctrl_GameDamas& game);
    bool CheckEnd(const Ctrl_GameDamas& game, const Result& result);
    // Taps the level's button, or gives the controller the level when the panel has no button
    // for it.
    bool ChooseComputerLevel(Ctrl_GameDamas& game);

    Options options_;
};

}  // namespace checkers
