#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/common/selfplay_base.h"
#include "games/reversi/board_rules.h"

namespace engine {
class App;
}  // namespace engine

namespace reversi {

class Ctrl_GameReversi;

// Plays whole vs-computer matches through the real scene: the difficulty panel is tapped, the
// computer player answers through its delayed tasks, and player 1 taps a marked cell as a person
// would, choosing it with the same player logic at its own level. Time runs on the caller's
// clock, one frame per call of `frame`. Used by boardgames-tool and by the tests.
class SelfPlay : public games::SelfPlayBase {
  public:
    struct Options {
        int nivelP1 = 1;  // the player logic for player 1's taps; level 1 is a random marked cell
        int nivelP2 = 2;  // the computer player's level, tapped on the difficulty panel (1 to 4)
        // The expert level's (4) time budget per move, for either player.
        int millisExperto = 1000;
        // A match lasts at most 60 turns of about 3 s each; one that runs far longer is stuck.
        double maxSeconds = 900.0;
    };
    // One disc placed: by whom, where, and when on the app clock.
    struct Move {
        int player = 0;
        Cell cell;
        double appTime = 0.0;
        std::uint64_t frame = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };
    struct Result {
        int winner = 0;  // 1, 2, or 0 for a draw
        int discsP1 = 0;
        int discsP2 = 0;
        int moves = 0;
        int passes = 0;
        double seconds = 0.0;
        std::vector<Move> moveList;
    };
    SelfPlay(engine::App& app, Driver driver, Options options);

    // Plays the match of the loaded reversi scene to its end. Nothing, with Error() set, when
    // something happened that the rules do not allow or the match's consistency check failed
    // (it is asked after every frame).
    std::optional<Result> PlayMatch();
    // Taps the result panel's restart button and waits for the new match's scene.
    bool Restart();
    // Error(), the first thing that went wrong, comes from the base.

  private:
    Ctrl_GameReversi* Game() const;
    bool TapPlayer1(Ctrl_GameReversi& game);
    bool CheckConsistent(const Ctrl_GameReversi& game);
    // Records the disc that appeared since `before`.
    void RecordMove(const Grid& before, const Grid& after, Result& result) const;
    bool CheckEnd(const Ctrl_GameReversi& game, const Result& result);

    Options options_;
};

}  // namespace reversi
