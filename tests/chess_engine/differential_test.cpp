// The engine against the plain reference search: on self-play and hand-made positions, at every
// depth from 1 to 4, both must return the same move, score and number of AB calls.

#include <gtest/gtest.h>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/differential_positions.h"
#include "chess_engine/reference_search.h"
#include "chess_engine/suite_positions.h"
#include "chess_engine/test_board.h"

namespace chess_engine::testing {
namespace {

constexpr int kSelfPlayCount = 200;
constexpr unsigned kSelfPlaySeed = 20240611;

std::vector<TestPosition> AllPositions() {
    std::vector<TestPosition> positions = SelfPlayPositions(kSelfPlayCount, kSelfPlaySeed);
    for (TestPosition& p : TacticalPositions()) positions.push_back(std::move(p));
    for (const SuitePosition& s : kSuite) {
        std::array<std::string, 8> rows;
        for (int y = 0; y < 8; ++y) rows[y] = std::string(s.rows[y]);
        positions.push_back(MakePosition(std::string(s.name), rows));
    }
    return positions;
}

const std::vector<TestPosition>& Positions() {
    static const std::vector<TestPosition> positions = AllPositions();
    return positions;
}

std::string Describe(const TestPosition& setup) {
    std::string text = setup.name + "\n";
    for (const std::string& row : setup.rows) text += row + "\n";
    return text;
}

// Each depth is split into slices of the position list, so that the test runner can spread the
// slow reference searches over its workers.
constexpr int kSlices = 8;

class Differential : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Differential, EngineMatchesReference) {
    const auto [depth, slice] = GetParam();
    const std::vector<TestPosition>& positions = Positions();
    for (std::size_t i = slice; i < positions.size(); i += kSlices) {
        const TestPosition& setup = positions[i];
        SCOPED_TRACE(Describe(setup));
        TestBoard board(setup);
        reference::ReferenceAlphaBeta reference(depth);
        const Move expected = reference.GetMove();
        AlphaBeta engine(AlphaBeta::FixedDepth{depth});
        const Move actual = engine.GetMove();
        ASSERT_EQ(actual.firstPosition, expected.firstPosition);
        ASSERT_EQ(actual.secondPosition, expected.secondPosition);
        ASSERT_EQ(actual.pieceMoved, expected.pieceMoved);
        ASSERT_EQ(actual.pieceKilled, expected.pieceKilled);
        ASSERT_EQ(actual.score, expected.score);
        ASSERT_EQ(engine.NodeCount(), reference.NodeCount());
    }
}

INSTANTIATE_TEST_SUITE_P(DepthsAndSlices, Differential,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Range(0, kSlices)));

TEST(DifferentialPositions, SuiteIsLargeAndVaried) {
    EXPECT_GE(Positions().size(), 200u + TacticalPositions().size());
}

}  // namespace
}  // namespace chess_engine::testing
