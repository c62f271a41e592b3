// Following a match from its live positions: a position one move on records the move, positions
// on the way are passed over, a position the match went through cuts the list back to it, and a
// position that repeats an earlier one is still a move when a move leads there.
#include "games/common/move_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A token on a line of squares 0-9: a move takes it one or two squares either way.
using Watch = games::MoveWatch<int>;

Watch MakeWatch() {
    return Watch(
        [](const int& square) {
            std::vector<Watch::Next> nexts;
            for (const int step : {-2, -1, 1, 2}) {
                const int to = square + step;
                if (to >= 0 && to <= 9)
                    nexts.push_back(
                        {[square, to] { return std::to_string(square) + ">" + std::to_string(to); }, to});
            }
            return nexts;
        },
        [](const int& square) { return "at " + std::to_string(square); });
}

TEST(MoveWatch, MovesInBetweenPositionsTakingBackAndRepetition) {
    Watch watch = MakeWatch();
    watch.See("at 1");  // before the start: nothing to follow
    EXPECT_TRUE(watch.Moves().empty());
    watch.Start(0);
    watch.See("at 0");
    watch.See("sliding");  // no position a move reaches
    watch.See("at 2");
    watch.See("at 5");  // too far for one move: passed over
    watch.See("at 3");
    EXPECT_EQ(watch.Moves(), (std::vector<std::string>{"0>2", "2>3"}));
    watch.See("at 4");
    watch.See("at 2");  // a move leads back to an earlier square: it is a move
    EXPECT_EQ(watch.Moves(), (std::vector<std::string>{"0>2", "2>3", "3>4", "4>2"}));
    watch.See("at 0");  // one move on again
    watch.See("at 4");  // a position the match went through, no move away: taken back to it
    EXPECT_EQ(watch.Moves(), (std::vector<std::string>{"0>2", "2>3", "3>4"}));
    EXPECT_EQ(watch.Current(), 4);
    watch.See("at 5");
    EXPECT_EQ(watch.Moves(), (std::vector<std::string>{"0>2", "2>3", "3>4", "4>5"}));
}

}  // namespace
