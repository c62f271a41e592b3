// Perft through the squares and the controller, on the bare board the tools use: the published
// counts of the opening (no king moves that early) and small positions counted by hand.
#include "games/checkers/perft.h"

#include <gtest/gtest.h>

#include "checkers/checkers_fixture.h"
#include "games/checkers/bare_board.h"

namespace {

using checkers::kPlayer1;
using checkers_test::Pieces;

// The constructor uses this name twice, to register the scene and to load it, so the two calls
// have to agree on it.
constexpr const char* kScene = "Test/CheckersBareBoard";

// The constructor registers the builder before it loads the scene, because loading goes by the
// registered name. The harness lives as long as this object, so the controller returned by Game()
// must not be kept beyond it.
class BareBoard {
  public:
    BareBoard() {
        h.App().RegisterScene(kScene, checkers::BuildBareBoard);
        h.Load(kScene);
    }
    checkers::Ctrl_GameDamas& Game() { return *checkers::FindBareBoard(h.App().SceneRoot()); }
    headless::Harness h;
};

// The position is placed once and the depths are then counted one after another on the same board,
// so a move left behind at one depth would spoil the next count. Depth 0 makes no move and counts
// the position itself as 1.
TEST(CheckersPerft, TheOpeningGivesThePublishedCounts) {
    BareBoard b;
    b.Game().ColocarPosicion(checkers::StartBoard(), kPlayer1);
    const std::uint64_t expected[] = {1, 7, 49, 302, 1469, 7361, 36768};
    for (int depth = 0; depth < static_cast<int>(std::size(expected)); ++depth) {
        EXPECT_EQ(checkers::Perft(b.Game(), depth), expected[depth]) << "depth " << depth;
    }
    // The deepest count has no later one to expose a move left on the board, so the position is
    // compared as text afterwards.
    EXPECT_EQ(checkers::FormatPosition(b.Game().ObtTablero()),
              checkers::FormatPosition(checkers::StartBoard()))
        << "every move was taken back";
    EXPECT_EQ(b.Game().ConsistencyProblem(), "");
    EXPECT_EQ(b.h.App().Tasks().PendingCount(), 0u) << "no wait is left behind";
}

TEST(CheckersPerft, ChainsAndEndsCountAsOneTurnEach) {
    struct Case {
        const char* what;
        const char* position;
        int depth;
        std::uint64_t count;
    };
    // In the first case the man on (1,7) takes (2,6) and lands on (3,5), where it can take (4,4)
    // or (2,4): two sequences, 2. The step from (7,7) to (6,6) is not counted, since a capture is
    // available. In the fourth, taking (4,4) removes player 2's last piece, so depth 2 finds no
    // second turn and gives 0, while depth 1 gives 1.
    const Case cases[] = {
        {"each continuation of a chain is a sequence of its own", "1@1,7 2@2,6 2@4,4 2@2,4 1@7,7 2@0,0", 1,
         2},
        {"a king's chain from a long capture is one turn", "A@7,7 2@4,4 2@1,1 2@6,0", 1, 1},
        {"the king then has steps and captures of its own", "A@7,7 2@4,4 2@1,1 2@6,0", 2, 2},
        {"a player without a move before the last turn counts nothing", "1@3,5 2@4,4", 2, 0},
        {"after the last turn it does not matter", "1@3,5 2@4,4", 1, 1},
        {"a blocked player to move counts nothing", "A@0,0 2@1,1 2@2,2", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BareBoard b;
        b.Game().ColocarPosicion(checkers_test::BoardOf(Pieces(c.position)), kPlayer1);
        const std::string before = checkers::FormatPosition(b.Game().ObtTablero());
        EXPECT_EQ(checkers::Perft(b.Game(), c.depth), c.count);
        EXPECT_EQ(checkers::FormatPosition(b.Game().ObtTablero()), before);
    }
}

}  // namespace
