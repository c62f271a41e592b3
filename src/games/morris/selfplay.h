#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "games/common/selfplay_base.h"
#include "games/morris/decisiones.h"

namespace engine {
class App;
}  // namespace engine

namespace morris {

class Ctrl_GameMolino;

// Plays whole vs-computer matches through the real scene: the difficulty panel is tapped, the
// computer player answers through its delayed tasks, and player 1 acts as a person would: it taps
// a point to place, drags a piece to move and taps a marked piece to remove, choosing with the
// computer player's own logic at its own level, asked on the board with the colours swapped.
// After every frame in which the match changed, the controller's consistency check must pass.
// Time runs on the caller's clock, one frame per call of `frame`.
class SelfPlay : public games::SelfPlayBase {
  public:
    struct Options {
        int nivelP1 = 1;      // player 1's logic; the share of random choices follows the levels' rule
        int nivelP2 = 2;      // the computer player's level, tapped on the difficulty panel (1 to 4)
        int maxTurnos = 400;  // a longer match stops as undecided
        // No turn takes longer than the computer's longest wait; a match with no turn for this long
        // is stuck.
        double maxSecondsPerTurn = 10.0;
        // The expert's budget per turn (level 4, either player), and a depth limit instead for
        // matches that must play the same every time (with millisExperto 0).
        int millisExperto = 1000;
        int profundidadExperto = 0;
    };
    struct Result {
        int winner = 0;  // 1 or 2, or 0 for a match stopped as undecided
        bool undecided = false;
        int turns = 0;
        int removals = 0;
        int piecesP1 = 0;
        int piecesP2 = 0;
        double seconds = 0.0;
    };
    // How the caller's backend runs one frame, taps an object on screen (false when it is hidden)
    // and drags from one canvas point to another; the base keeps the first two.
    struct Driver {
        std::function<void()> frame;
        std::function<bool(engine::Node&)> tap;
        std::function<void(engine::Vec2, engine::Vec2)> drag;
    };

    SelfPlay(engine::App& app, Driver driver, Options options);

    // Plays the match of the loaded morris scene to its end (or to the turn limit). Nothing, with
    // Error() set, when something happened that the rules do not allow.
    std::optional<Result> PlayMatch();
    // Starts the next match with the restart button of the result panel (or of the bar, after an
    // undecided match) and waits for its difficulty panel.
    bool Restart();
    // Error(), the first thing that went wrong, comes from the base.

  private:
    Ctrl_GameMolino* Game() const;
    bool ActPlayer1(Ctrl_GameMolino& game);
    bool Place(Ctrl_GameMolino& game);
    bool Move(Ctrl_GameMolino& game);
    bool Remove(Ctrl_GameMolino& game);
    bool Random();
    // Taps the level's button, or gives the controller the level when the panel has no button
    // for it.
    bool ChooseComputerLevel(Ctrl_GameMolino& game);
    // Player 1's expert turn: the placement or move, its removal kept by the computer player.
    std::optional<Candidato> ExpertTurn(Ctrl_GameMolino& game);
    bool CheckEnd(const Ctrl_GameMolino& game);

    std::function<void(engine::Vec2, engine::Vec2)> drag_;
    Options options_;
};

}  // namespace morris
