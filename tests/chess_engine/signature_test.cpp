// The search signature: the move, score and AB calls of a depth-4 search on each suite position.
// The figures were taken from the plain reference search; they change only when the search is
// meant to change.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/suite_positions.h"
#include "chess_engine/test_board.h"

namespace chess_engine::testing {
namespace {

// Squares are given as column x and row y, with row 0 on BLACK's home side. In "start", (1, 0) to
// (2, 2) is therefore the knight of the top row stepping out.
struct Signature {
    std::string_view name;
    int fromX, fromY, toX, toY;
    int score;
    std::int64_t nodes;
};

// Entries are matched to kSuite by index, so a position added or moved there needs the same change
// here.
constexpr Signature kSignatures[] = {
    {"start", 1, 0, 2, 2, 0, 6326},
    {"open_italian", 6, 0, 5, 2, -88, 56636},
    {"open_sicilian", 2, 0, 3, 1, -138, 78656},
    {"open_heavy", 4, 2, 1, 5, -106, 42009},
    {"closed_french", 3, 0, 0, 3, -19, 25777},
    {"closed_chain", 3, 0, 1, 2, -62, 34175},
    {"captures_centre", 2, 2, 3, 4, -94, 79944},
    {"captures_kiwi", 1, 4, 2, 5, -44, 273984},
    {"captures_lines", 5, 2, 4, 4, -438, 59056},
    {"captures_hanging", 2, 3, 1, 4, 838, 188047},
    {"selfplay_king_hunt", 5, 7, 4, 7, 100000600, 1036419},
    {"selfplay_knight_raid", 7, 5, 6, 7, 1819, 510390},
    {"end_rooks", 5, 1, 6, 0, 6, 13364},
    {"end_pawns", 0, 1, 0, 2, -25, 3732},
    {"end_queens", 7, 1, 7, 2, -106, 63148},
    {"end_minor", 3, 1, 2, 2, -100, 6131},
};
// The sum of the nodes column; changing an entry's count means changing this too.
constexpr std::int64_t kTotalNodes = 2477794;

TEST(SearchSignature, DepthFourOverTheSuite) {
    static_assert(std::size(kSignatures) == kSuite.size());
    std::int64_t total = 0;
    for (std::size_t i = 0; i < kSuite.size(); ++i) {
        const SuitePosition& position = kSuite[i];
        const Signature& expected = kSignatures[i];
        // Stops at the first entry out of order, before figures are compared against the wrong
        // position.
        ASSERT_EQ(position.name, expected.name);
        SCOPED_TRACE(std::string(position.name));
        std::array<std::string, 8> rows;
        for (int y = 0; y < 8; ++y) rows[y] = std::string(position.rows[y]);
        // The search is handed no position, only a depth, so the pieces must be on
        // Board::Instance() before it is built. Declared first, the board also outlives the search
        // in each round.
        TestBoard board(rows);
        AlphaBeta search(AlphaBeta::FixedDepth{4});
        const Move move = search.GetMove();
        // The squares are compared with the grid's own Tile objects, which exist only while this
        // round's board does.
        EXPECT_EQ(move.firstPosition, board.TileAt(expected.fromX, expected.fromY));
        EXPECT_EQ(move.secondPosition, board.TileAt(expected.toX, expected.toY));
        EXPECT_EQ(move.score, expected.score);
        EXPECT_EQ(search.NodeCount(), expected.nodes);
        total += search.NodeCount();
    }
    EXPECT_EQ(total, kTotalNodes);
}

}  // namespace
}  // namespace chess_engine::testing
