// How many recorded moves one undo takes back: one real move between two people (with the passes
// after it), and back to the person's turn before their last move against the computer.
#include "games/common/match_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using games::MoveMark;

// "1" and "2" are moves of the players, "1-" and "2-" their passes.
std::vector<MoveMark> Marks(const std::vector<std::string>& moves) {
    std::vector<MoveMark> marks;
    for (const std::string& m : moves) marks.push_back({m[0] - '0', m.size() > 1});
    return marks;
}

TEST(UndoLength, TwoPlayersAndAgainstTheComputer) {
    struct Case {
        std::vector<std::string> moves;
        int human;  // 0 for two players
        std::size_t length;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{}, 1, 0},
        {{"1"}, 0, 1},
        {{"1", "2"}, 0, 1},
        // A pass goes with the move before it.
        {{"1", "2-", "1"}, 0, 1},
        {{"1", "2-"}, 0, 2},
        {{"1-"}, 0, 0},
        // The computer's reply goes with the person's move; its first move alone cannot be undone.
        {{"1", "2"}, 1, 2},
        {{"1"}, 1, 1},
        {{"2"}, 1, 0},
        {{"2", "1", "2"}, 1, 2},
        {{"1", "2-", "1"}, 1, 1},
        {{"1", "2-", "1", "2"}, 1, 2},
        {{"1", "2", "1-", "2"}, 1, 4},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const auto& m : c.moves) name += m + " ";
        EXPECT_EQ(games::UndoLength(Marks(c.moves), c.human), c.length) << name << "human " << c.human;
    }
}

TEST(MatchHistory, AMoveBeingPlayedIsTakenBackAloneOnlyWhenItIsThePersons) {
    games::MatchHistory<int> h;
    h.Begin(0);
    h.Record(1, "a", {1, false});
    h.Record(2, "b", {2, false});
    // The person's move being played: back to the turn it began from, nothing taken off.
    EXPECT_EQ(*h.UndoFrom(MoveMark{1, false}, 1), 2);
    EXPECT_EQ(h.Moves(), 2u);
    // The computer's reply being played goes with the person's move before it.
    EXPECT_EQ(*h.UndoFrom(MoveMark{2, false}, 1), 0);
    EXPECT_EQ(h.Moves(), 0u);
    EXPECT_EQ(h.UndoFrom(std::nullopt, 1), nullptr);
}

}  // namespace
