#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "games/common/selfplay_base.h"

namespace engine {
class App;
}  // namespace engine

namespace chess {

class Ctrl_GameAjedrez;
class Ctrl_FichaAjedrez;
class Ctrl_Casilla;
namespace expert {
class Searcher;
}

// Plays whole vs-computer chess matches through the real scene: the difficulty panel is tapped,
// the computer answers through its delayed tasks, and player 1 taps the piece and then the square
// of a random legal move (the computer player's own random choice), picking a random piece in the
// promotion chooser. After every move the controller's consistency check must pass. Time runs on
// the caller's clock, one frame per call of `frame`. Used by boardgames-tool and by the tests.
// At level 4 player 1 is the expert instead: its move (searched here, on the driver's thread) is
// tapped the same way and its promotion picked in the chooser.
class SelfPlayAjedrez : public games::SelfPlayBase {
  public:
    struct Options {
        int nivelP2 = 2;             // the computer's level, tapped on the difficulty panel (1 to 3), or 4
        int nivelP1 = 1;             // 1: random legal moves; 4: the expert's moves
        int millisExperto = 1000;    // the expert's budget per move, for either player
        int profundidadExperto = 0;  // and its deepest iteration (0: no limit), for repeatable tests
        // There is no draw rule, so a match this long stops as undecided.
        int maxPlies = 300;
    };
    struct Result {
        int winner = 0;  // 1, 2, or 0 when the match stopped undecided
        int plies = 0;
        int promotions = 0;
        double seconds = 0.0;
    };
    SelfPlayAjedrez(engine::App& app, Driver driver, Options options);
    ~SelfPlayAjedrez();

    // Plays the match of the loaded chess scene to its end. Nothing, with Error() set, when
    // something happened that the rules do not allow.
    std::optional<Result> PlayMatch();
    // Declines the rating prompt if it is up, then restarts through the result panel (or the
    // restart button of an undecided match) and waits for the new match's difficulty panel.
    bool Restart();
    // Error(), the first thing that went wrong, comes from the base.

  private:
    Ctrl_GameAjedrez* Game() const;
    bool TapPlayer1(Ctrl_GameAjedrez& game, Result& result);
    bool Choose(Ctrl_GameAjedrez& game, Result& result);
    bool CheckEnd(Ctrl_GameAjedrez& game, Result& result);
    // Frames until `done` holds or `seconds` of app time have passed.
    bool WaitFor(const std::function<bool()>& done, double seconds);

    // Player 1's next move when it is the expert's: the piece, the square and the promotion.
    bool ElegirExperto(Ctrl_GameAjedrez& game, Ctrl_FichaAjedrez*& ficha, Ctrl_Casilla*& destino);

    Options options_;
    std::unique_ptr<expert::Searcher> experto_;
    // The chooser's option for player 1's pending promotion, -1 to draw one at random.
    int opcionPromocion_ = -1;
};

}  // namespace chess
