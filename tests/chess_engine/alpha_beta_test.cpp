// The search: depth draws per level, the capture, tie and placeholder cases, unknown pieces, a
// grid it refuses, and the board given back untouched.

#include "chess_engine/alpha_beta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess_engine/reference_search.h"
#include "chess_engine/suite_positions.h"
#include "chess_engine/test_board.h"
#include "engine/platform_services.h"
#include "engine/random_source.h"

namespace chess_engine::testing {
namespace {

// Each line is copied into a string of its own, because a string_view may point at text that is
// gone once Write returns.
struct CapturingLog final : engine::Log {
    void Write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A move reduced to plain numbers, so that answers found on two different boards can be compared.
// The Move itself holds pointers to tiles and pieces, which would differ from board to board.
// Equality covers the score as well as the four coordinates.
struct Answer {
    int fromX, fromY, toX, toY, score;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// Lets a failed EXPECT_EQ print squares and score in place of raw bytes.
std::ostream& operator<<(std::ostream& os, const Answer& a) {
    return os << "(" << a.fromX << "," << a.fromY << ")->(" << a.toX << "," << a.toY << ") score " << a.score;
}

// Takes no board: the search reads the single shared Board, so a TestBoard must be standing when
// this is called. Both tile pointers are dereferenced, so it suits complete grids only; a refused
// grid answers with null tiles.
Answer Search(int depth) {
    const Move move = AlphaBeta(AlphaBeta::FixedDepth{depth}).GetMove();
    return {static_cast<int>(move.firstPosition->Position().x),
            static_cast<int>(move.firstPosition->Position().y),
            static_cast<int>(move.secondPosition->Position().x),
            static_cast<int>(move.secondPosition->Position().y), move.score};
}

// Pins both sides of each threshold. Level 2 turns from depth 2 to 3 at a draw of 30 and to 4 at
// 60; levels 1, 4 and 5 turn at 40 and 80.
TEST(AlphaBetaDepth, DrawnFromTheLevel) {
    struct Case {
        int level;
        int draw;
        int depth;
    };
    // The last cases go outside the usual input: level 0 with draw 39 gives 2, where level 2 would
    // give 3, and draws of 250 and -5 fall into the deepest and shallowest band instead of being
    // refused.
    const Case cases[] = {
        {2, 0, 2},  {2, 29, 2}, {2, 30, 3}, {2, 59, 3}, {2, 60, 4},  {2, 99, 4}, {1, 0, 2},  {1, 39, 2},
        {1, 40, 3}, {1, 79, 3}, {1, 80, 4}, {1, 99, 4}, {4, 39, 2},  {4, 40, 3}, {4, 80, 4}, {5, 39, 2},
        {5, 79, 3}, {5, 80, 4}, {0, 39, 2}, {7, 80, 4}, {2, 250, 4}, {1, -5, 2},
    };
    for (const Case& c : cases) {
        // A fresh source for each case keeps the call count at one, which shows that the
        // constructor draws once and the depth is then fixed.
        engine::ScriptedRandom random;
        random.PushInt(c.draw);
        const AlphaBeta search(c.level, random);
        EXPECT_EQ(search.MaxDepth(), c.depth) << "level " << c.level << " draw " << c.draw;
        EXPECT_EQ(search.NivelCPU(), c.level);
        EXPECT_EQ(random.IntCalls(), 1);
    }
}

// No number is pushed into the scripted source, and the count of 0 proves that none was asked for.
// The depth line is logged by the constructor, before any search runs.
TEST(AlphaBetaDepth, LevelThreeAlwaysSearchesFourPliesWithoutADraw) {
    engine::ScriptedRandom random;
    CapturingLog log;
    const AlphaBeta search(3, random, &log);
    EXPECT_EQ(search.MaxDepth(), 4);
    EXPECT_EQ(random.IntCalls(), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"maxDepth----> 4"}));
}

// Compares the three levels over each draw from 0 to 99, so a threshold moved for one of them
// alone fails at the exact draw where they part.
TEST(AlphaBetaDepth, LevelsOneFourAndFiveShareOneDistribution) {
    for (int draw = 0; draw < 100; ++draw) {
        int depths[3];
        const int levels[3] = {1, 4, 5};
        for (int i = 0; i < 3; ++i) {
            engine::ScriptedRandom random;
            random.PushInt(draw);
            depths[i] = AlphaBeta(levels[i], random).MaxDepth();
        }
        EXPECT_EQ(depths[0], depths[1]);
        EXPECT_EQ(depths[0], depths[2]);
    }
}

// Rows are listed from y = 0 and columns from x = 0, lowercase for BLACK and uppercase for WHITE.
// The pawn on (3, 2) therefore advances towards larger y and takes diagonally on (4, 3).
TEST(AlphaBeta, PawnTakesTheQueen) {
    // Only the pawn can take the queen, and afterwards WHITE can capture nothing.
    TestBoard board(
        {"k.......", "........", "...p....", "....Q...", "........", "........", "........", "......K."});
    const Answer answer = Search(2);
    EXPECT_EQ(answer.fromX, 3);
    EXPECT_EQ(answer.fromY, 2);
    EXPECT_EQ(answer.toX, 4);
    EXPECT_EQ(answer.toY, 3);
}

TEST(AlphaBeta, EqualRootValuesKeepTheEarlierMove) {
    // The rook takes either pawn for the same value: the tables read the same on mirrored columns,
    // so each capture leaves the mirror image of the other's material (the one-pawn boards show
    // it). The rook's +x ray comes before its -x ray.
    const std::array<std::string, 8> both = {"k.......", "........", "........", ".P.r..P.",
                                             "........", "........", "........", ".......K"};
    std::array<std::string, 8> onlyLeft = both;
    onlyLeft[3][6] = '.';
    std::array<std::string, 8> onlyRight = both;
    onlyRight[3][1] = '.';
    int leftScore = 0;
    int rightScore = 0;
    {
        // The boards stand one at a time, in separate scopes, since they share the single Board
        // that the search reads.
        TestBoard board(onlyLeft);
        leftScore = Search(1).score;
    }
    {
        TestBoard board(onlyRight);
        rightScore = Search(1).score;
    }
    {
        TestBoard board(both);
        const Answer answer = Search(1);
        // The expected score is copied from the answer, so this comparison checks the squares
        // alone: from (3, 3) to (6, 3), the +x capture. An equal later move must not replace the
        // first one found.
        EXPECT_EQ(answer, (Answer{3, 3, 6, 3, answer.score}));
        EXPECT_EQ(leftScore, rightScore);
    }
}

// The rook on (4, 4) has a clear file down to the king on (4, 7), so one ply is enough. The bound
// on the score shows that the king outweighs the rest of the material.
TEST(AlphaBeta, KingCaptureWins) {
    TestBoard board(
        {"....k...", "........", "........", "........", "....r...", "........", "........", "....K..."});
    const Answer answer = Search(1);
    EXPECT_EQ(answer.toX, 4);
    EXPECT_EQ(answer.toY, 7);
    EXPECT_GT(answer.score, 90000000);
}

struct PlaceholderCase {
    const char* name;
    std::array<std::string, 8> rows;
    int depth;
};

// The answer starts as a placeholder on (0, 0) and is replaced only by a move scoring above the
// floor. With no BLACK piece there is nothing to try. In the other two positions WHITE covers the
// squares beside the cornered king: in the last, the rooks on (7, 0) and (7, 1) hold rows 0 and 1.
TEST(AlphaBeta, PlaceholderWhenNoBlackMoveBeatsTheFloor) {
    const PlaceholderCase cases[] = {
        {"no_black_piece",
         {"R.......", "........", "...K....", "........", "........", "....Q...", "........", "........"},
         2},
        {"black_cannot_move",
         {"k.......", "P.......", "KP......", "........", "........", "........", "........", "........"},
         3},
        {"every_move_loses_the_king",
         {"k......R", ".......R", "........", "........", "........", "........", "........", ".......K"},
         2},
    };
    for (const PlaceholderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestBoard board(c.rows);
        AlphaBeta search(AlphaBeta::FixedDepth{c.depth});
        const Move move = search.GetMove();
        EXPECT_EQ(move.firstPosition, board.TileAt(0, 0));
        EXPECT_EQ(move.secondPosition, board.TileAt(0, 0));
        // The piece is whatever stands on (0, 0), whichever side owns it: the WHITE rook in the
        // first case, the BLACK king in the others. Equal first and second tiles are what mark the
        // answer as no real move.
        EXPECT_EQ(move.pieceMoved, board.PieceAt(0, 0));
        EXPECT_EQ(move.pieceKilled, board.PieceAt(0, 0));
        EXPECT_EQ(move.score, kLowestScore);
        // A count above zero tells this outcome from a refused grid, where no node is visited.
        EXPECT_GT(search.NodeCount(), 0);
    }
}

// The rook could take the king at once, yet at depth 0 the root is only evaluated and no move is
// tried, so the placeholder comes back.
TEST(AlphaBeta, DepthZeroEvaluatesOnceAndAnswersThePlaceholder) {
    TestBoard board(MakePosition("", {"....k...", "........", "........", "........", "....r...", "........",
                                      "........", "....K..."}));
    AlphaBeta search(AlphaBeta::FixedDepth{0});
    const Move move = search.GetMove();
    EXPECT_EQ(search.NodeCount(), 1);
    EXPECT_EQ(move.firstPosition, board.TileAt(0, 0));
    EXPECT_EQ(move.score, kLowestScore);
}

// Compares pointers, not coordinates: a caller can act on the returned tiles and pieces directly
// because they belong to the board and are not copies made for the search.
TEST(AlphaBeta, AnswerUsesTheBoardsOwnTilesAndPieces) {
    TestBoard board(
        {"....k...", "........", "...p....", "....Q...", "........", "........", "........", "....K..."});
    const Move move = AlphaBeta(AlphaBeta::FixedDepth{2}).GetMove();
    EXPECT_EQ(move.firstPosition, board.TileAt(3, 2));
    EXPECT_EQ(move.secondPosition, board.TileAt(4, 3));
    EXPECT_EQ(move.pieceMoved, board.PieceAt(3, 2));
    EXPECT_EQ(move.pieceKilled, board.PieceAt(4, 3));
}

TEST(AlphaBeta, PiecesOfUnknownKindNeitherMoveNorCount) {
    // The unknown pieces stand where neither side can reach them within the search.
    const std::array<std::string, 8> plain = {"k.......", "........", ".n......", "........",
                                              "........", "........", "........", "....K..."};
    // Rows come first in the text, so [0][7] is the square (7, 0) and [7][0] is (0, 7).
    std::array<std::string, 8> withUnknown = plain;
    withUnknown[0][7] = 'x';
    withUnknown[7][0] = '*';
    Answer plainAnswer{};
    std::int64_t plainNodes = 0;
    {
        TestBoard board(plain);
        // The node count needs a search object of its own, since Search keeps its object to
        // itself. An equal count shows that unknown pieces add no moves, an equal answer that they
        // add no value.
        AlphaBeta search(AlphaBeta::FixedDepth{3});
        search.GetMove();
        plainNodes = search.NodeCount();
        plainAnswer = Search(3);
    }
    TestBoard board(withUnknown);
    AlphaBeta search(AlphaBeta::FixedDepth{3});
    search.GetMove();
    EXPECT_EQ(search.NodeCount(), plainNodes);
    EXPECT_EQ(Search(3), plainAnswer);
}

TEST(AlphaBeta, RefusesAGridWithAMissingOrMisplacedTileAndSaysWhich) {
    const std::array<std::string, 8> rows = {"k.......", "........", "........", "...r....",
                                             "........", "........", "........", "......K."};
    {
        TestBoard board(MakePosition("", rows));
        // The grid is indexed [x][y], unlike the text rows. Cell (5, 5) holds no piece in this
        // position, so only the tile goes missing.
        Board::Instance()._board[5][5].reset();
        CapturingLog log;
        AlphaBeta search(AlphaBeta::FixedDepth{2}, &log);
        const Move move = search.GetMove();
        // A refusal gives null tiles, unlike the placeholder, which points at (0, 0). Callers have
        // to test for null before reading a position.
        EXPECT_EQ(move.firstPosition, nullptr);
        EXPECT_EQ(move.secondPosition, nullptr);
        EXPECT_EQ(move.score, kLowestScore);
        EXPECT_EQ(search.NodeCount(), 0);
        EXPECT_EQ(log.lines,
                  std::vector<std::string>{
                      "AlphaBeta: no search, the grid has no tile in cell (5, 5); the answer has no tiles"});
    }
    {
        TestBoard board(MakePosition("", rows));
        Board::Instance()._board[5][5] = std::make_unique<Tile>(5, 6);
        engine::SeededRandom random(1);
        CapturingLog log;
        AlphaBeta search(3, random, &log);
        EXPECT_EQ(search.GetMove().firstPosition, nullptr);
        // Two lines here against one above: a search built from a level logs its depth first, one
        // built with FixedDepth does not.
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_EQ(log.lines[1],
                  "AlphaBeta: no search, the tile in cell (5, 5) stands at (5, 6); the answer has no tiles");
    }
    // An entirely empty grid is refused too, and here without a log to write to.
    Board::Instance()._board = Board::Grid{};
    EXPECT_EQ(AlphaBeta(AlphaBeta::FixedDepth{2}).GetMove().firstPosition, nullptr);
}

TEST(AlphaBeta, BoardIsUnchangedAfterASearch) {
    for (const SuitePosition& s : kSuite) {
        SCOPED_TRACE(std::string(s.name));
        std::array<std::string, 8> rows;
        for (int y = 0; y < 8; ++y) rows[y] = std::string(s.rows[y]);
        TestBoard board(rows);
        const std::array<Piece*, 64> before = board.Occupants();
        // The pieces are copied by value before the search. The pointers in `before` would show
        // any altered field on both sides of the comparison and hide the change.
        std::vector<Piece> fields;
        for (Piece* piece : before) {
            if (piece != nullptr) fields.push_back(*piece);
        }
        AlphaBeta(AlphaBeta::FixedDepth{3}).GetMove();
        EXPECT_EQ(board.Occupants(), before);
        std::size_t i = 0;
        for (Piece* piece : before) {
            if (piece == nullptr) continue;
            EXPECT_EQ(piece->Type(), fields[i].Type());
            EXPECT_EQ(piece->Player(), fields[i].Player());
            EXPECT_EQ(piece->HasMoved(), fields[i].HasMoved());
            EXPECT_EQ(piece->position, fields[i].position);
            // `fields` holds occupied squares only, so the index moves on only past a piece; the
            // null squares are skipped above.
            ++i;
        }
    }
}

// An empty stack after the search means that each move made was also taken back, and the occupants
// confirm that the pieces returned to their squares.
TEST(ReferenceSearch, LeavesItsStackEmptyAndTheBoardUnchanged) {
    TestBoard board(
        {"r...k..r", "ppp..ppp", "..n.bq..", "...pN...", "..bP.B..", "..N..Q..", "PPP..PPP", "R...K..R"});
    const std::array<Piece*, 64> before = board.Occupants();
    reference::ReferenceAlphaBeta search(3);
    search.GetMove();
    EXPECT_EQ(search.MoveStackSize(), 0u);
    EXPECT_EQ(board.Occupants(), before);
}

}  // namespace
}  // namespace chess_engine::testing
