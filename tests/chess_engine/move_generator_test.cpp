// The move generator's orders and edge cases. Every case runs against MoveFactory and against the
// search's own walker over the mailbox, which must list the same targets in the same order.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "chess_engine/differential_positions.h"
#include "chess_engine/move_factory.h"
#include "chess_engine/move_walker.h"
#include "chess_engine/search_grid.h"
#include "chess_engine/suite_positions.h"
#include "chess_engine/test_board.h"

namespace chess_engine::testing {
namespace {

using Square = std::pair<int, int>;
using Squares = std::vector<Square>;

// The targets MoveFactory lists for the piece on (x, y) of the installed board.
Squares FactoryTargets(const TestBoard& board, int x, int y) {
    // The factory is local because its result list keeps growing from call to call; a shared one
    // would mix in the targets of earlier pieces. The square must have a tile, since its position
    // is read through the pointer.
    MoveFactory factory(Board::Instance());
    Squares targets;
    for (const Move& m : factory.GetMoves(board.PieceAt(x, y), board.TileAt(x, y)->Position())) {
        targets.emplace_back(static_cast<int>(m.secondPosition->Position().x),
                             static_cast<int>(m.secondPosition->Position().y));
    }
    return targets;
}

// The targets the search's walker visits for the piece on (x, y).
Squares WalkerTargets(const TestBoard& board, int x, int y) {
    std::array<search_grid::Code, search_grid::kSquareCount> squares{};
    // Everything starts as off-board and the loops then overwrite just the 64 real squares, so the
    // cells around them keep the marker that ends a ray or rejects a knight's jump over the edge.
    squares.fill(search_grid::kOffBoard);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            squares[search_grid::MailboxIndex(column, row)] = search_grid::CodeOf(board.PieceAt(column, row));
        }
    }
    Squares targets;
    const int from = search_grid::MailboxIndex(x, y);
    // Returning true lets the walk go on to the next target; the comparison needs the full list,
    // not the first hit.
    move_walker::ForEachTarget(squares.data(), from, squares[from], [&](int to) {
        targets.emplace_back(search_grid::ColumnOf(to), search_grid::RowOf(to));
        return true;
    });
    return targets;
}

// Squares are (column, row) pairs, while rows is indexed by row first. The expected list is
// compared element by element, so its order is part of the case.
struct GeneratorCase {
    const char* name;
    std::array<std::string, 8> rows;
    Square piece;
    Squares expected;
    std::uint64_t clearMoved = 0;  // has-moved bits to clear after the automatic rule
    std::uint64_t setMoved = 0;
};

// Bits run along the rows: (3, 3) is bit 3 * 8 + 3 = 27 and (3, 7) is bit 59. The 1 is 64 bits
// wide because a plain int could not be shifted that far.
constexpr std::uint64_t BitOf(int x, int y) {
    return std::uint64_t{1} << (y * 8 + x);
}

const std::array<std::string, 8> kEmpty = {"........", "........", "........", "........",
                                           "........", "........", "........", "........"};

// The indexes swap here: {{4, 6}, 'P'} writes rows[6][4]. If a square is listed twice, the later
// symbol wins.
std::array<std::string, 8> With(std::initializer_list<std::pair<Square, char>> pieces) {
    std::array<std::string, 8> rows = kEmpty;
    for (const auto& [square, symbol] : pieces) rows[square.second][square.first] = symbol;
    return rows;
}

// Upper case is WHITE, which advances towards row 0; lower case is BLACK, which advances towards
// row 7. Rook rays run in the order row up, row down, column up, column down, where up means a
// growing index. Bishop rays change (column, row) by (+,+), (-,-), (+,-), (-,+), and a queen lists
// her bishop rays first. A new case must follow these orders, because the same targets in another
// order fail.
const GeneratorCase kCases[] = {
    {"rook_in_corner",
     With({{{0, 0}, 'R'}}),
     {0, 0},
     {{0, 1},
      {0, 2},
      {0, 3},
      {0, 4},
      {0, 5},
      {0, 6},
      {0, 7},
      {1, 0},
      {2, 0},
      {3, 0},
      {4, 0},
      {5, 0},
      {6, 0},
      {7, 0}}},
    {"rook_stops_at_first_piece",
     With({{{0, 0}, 'R'}, {{0, 3}, 'p'}, {{0, 5}, 'p'}}),
     {0, 0},
     {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}},
    {"rook_stops_before_own_piece",
     With({{{0, 0}, 'R'}, {{0, 2}, 'P'}, {{2, 0}, 'N'}}),
     {0, 0},
     {{0, 1}, {1, 0}}},
    {"knight_in_corner", With({{{0, 0}, 'n'}}), {0, 0}, {{2, 1}, {1, 2}}},
    {"knight_in_centre_order",
     With({{{4, 4}, 'N'}, {{6, 5}, 'N'}, {{5, 2}, 'p'}}),
     {4, 4},
     {{6, 3}, {2, 5}, {2, 3}, {5, 2}, {5, 6}, {3, 6}, {3, 2}}},
    {"white_pawn_unmoved", With({{{4, 6}, 'P'}}), {4, 6}, {{4, 5}, {4, 4}}},
    {"white_pawn_blocked_next_square", With({{{4, 6}, 'P'}, {{4, 5}, 'n'}}), {4, 6}, {}},
    {"white_pawn_blocked_two_ahead", With({{{4, 6}, 'P'}, {{4, 4}, 'N'}}), {4, 6}, {{4, 5}}},
    {"white_pawn_moved", With({{{4, 4}, 'P'}}), {4, 4}, {{4, 3}}},
    {"black_pawn_unmoved_off_start_row", With({{{3, 3}, 'p'}}), {3, 3}, {{3, 4}, {3, 5}}, BitOf(3, 3)},
    {"black_pawn_moved_on_start_row", With({{{3, 1}, 'p'}}), {3, 1}, {{3, 2}}, 0, BitOf(3, 1)},
    {"black_pawn_captures_lower_column_first",
     With({{{3, 1}, 'p'}, {{2, 2}, 'P'}, {{4, 2}, 'B'}}),
     {3, 1},
     {{3, 2}, {3, 3}, {2, 2}, {4, 2}}},
    {"black_pawn_does_not_take_own_piece",
     With({{{3, 1}, 'p'}, {{2, 2}, 'n'}, {{4, 2}, 'B'}}),
     {3, 1},
     {{3, 2}, {3, 3}, {4, 2}}},
    {"pawn_never_captures_ahead", With({{{5, 4}, 'P'}, {{5, 3}, 'q'}, {{6, 3}, 'r'}}), {5, 4}, {{6, 3}}},
    {"pawn_on_edge_column", With({{{0, 6}, 'P'}, {{1, 5}, 'p'}}), {0, 6}, {{0, 5}, {0, 4}, {1, 5}}},
    {"white_pawn_on_last_row", With({{{3, 0}, 'P'}}), {3, 0}, {}, BitOf(3, 0)},
    {"black_pawn_on_last_row", With({{{3, 7}, 'p'}}), {3, 7}, {}, BitOf(3, 7)},
    {"bishop_ray_order",
     With({{{3, 3}, 'b'}, {{5, 5}, 'P'}, {{1, 1}, 'b'}, {{6, 0}, 'N'}}),
     {3, 3},
     {{4, 4}, {5, 5}, {2, 2}, {4, 2}, {5, 1}, {6, 0}, {2, 4}, {1, 5}, {0, 6}}},
    {"queen_bishop_rays_then_rook_rays",
     With({{{1, 1}, 'Q'}, {{3, 3}, 'p'}, {{1, 4}, 'p'}, {{4, 1}, 'P'}}),
     {1, 1},
     {{2, 2}, {3, 3}, {0, 0}, {2, 0}, {0, 2}, {1, 2}, {1, 3}, {1, 4}, {1, 0}, {2, 1}, {3, 1}, {0, 1}}},
    {"king_order",
     With({{{4, 4}, 'k'}}),
     {4, 4},
     {{3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 5}, {5, 3}, {5, 4}, {5, 5}}},
    {"king_in_corner_next_to_pieces",
     With({{{7, 7}, 'K'}, {{6, 6}, 'P'}, {{7, 6}, 'q'}}),
     {7, 7},
     {{6, 7}, {7, 6}}},
    {"unknown_kind_gets_no_moves", With({{{4, 4}, 'X'}}), {4, 4}, {}},
    {"unknown_kind_blocks_and_is_captured_by_the_other_colour",
     With({{{0, 0}, 'r'}, {{0, 2}, 'X'}, {{2, 0}, 'x'}}),
     {0, 0},
     {{0, 1}, {0, 2}, {1, 0}}},
    {"unknown_colour_takes_both_colours",
     With({{{0, 0}, '3'}, {{0, 2}, 'P'}, {{2, 0}, 'p'}}),
     {0, 0},
     {{0, 1}, {0, 2}, {1, 0}, {2, 0}}},
    {"both_colours_take_unknown_colour",
     With({{{0, 0}, 'R'}, {{0, 2}, '*'}, {{2, 0}, '4'}}),
     {0, 0},
     {{0, 1}, {0, 2}, {1, 0}, {2, 0}}},
    {"unknown_colour_pawn_advances_up_and_takes_both",
     With({{{3, 6}, '5'}, {{2, 5}, 'P'}, {{4, 5}, 'p'}}),
     {3, 6},
     {{3, 5}, {3, 4}, {2, 5}, {4, 5}},
     BitOf(3, 6)},
};

TEST(MoveGenerator, OrdersAndEdgeCases) {
    for (const GeneratorCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TestPosition setup = MakePosition(c.name, c.rows);
        // Clearing comes before setting, so a bit named in both masks ends up set. For the black
        // pawn on (3, 3) the automatic rule sets bit 27, as the pawn is off row 1; clearing it
        // gives back the double step to (3, 5).
        setup.moved = (setup.moved & ~c.clearMoved) | c.setMoved;
        TestBoard board(setup);
        const auto [x, y] = c.piece;
        EXPECT_EQ(FactoryTargets(board, x, y), c.expected);
        EXPECT_EQ(WalkerTargets(board, x, y), c.expected);
    }
}

TEST(MoveFactory, RecordsCarryTilesPiecesAndTheLowestScore) {
    TestBoard board(With({{{3, 1}, 'p'}, {{4, 2}, 'B'}}));
    MoveFactory factory(Board::Instance());
    const std::vector<Move>& moves = factory.GetMoves(board.PieceAt(3, 1), {3, 1});
    // The pawn has its two forward steps, (3, 2) and (3, 3), and then the capture on (4, 2). That
    // order is why index 0 is a quiet move and index 2 the capture.
    ASSERT_EQ(moves.size(), 3u);
    for (const Move& m : moves) {
        EXPECT_EQ(m.firstPosition, board.TileAt(3, 1));
        EXPECT_EQ(m.pieceMoved, board.PieceAt(3, 1));
        // A fresh record starts at the lowest score, so a search can tell that no result has been
        // stored in it yet.
        EXPECT_EQ(m.score, kLowestScore);
    }
    EXPECT_EQ(moves[0].pieceKilled, nullptr);
    EXPECT_EQ(moves[2].secondPosition, board.TileAt(4, 2));
    EXPECT_EQ(moves[2].pieceKilled, board.PieceAt(4, 2));
}

// A grid the caller left with holes: a missing tile is never a target, ends a ray, and a piece
// asked for from a missing tile or with no piece gets no moves.
TEST(MoveFactory, CellsWithoutATileAreNeitherTargetsNorPassable) {
    TestBoard board(With({{{0, 0}, 'R'}, {{4, 4}, 'n'}, {{3, 1}, 'p'}, {{4, 2}, 'B'}, {{7, 7}, 'K'}}));
    // This is a reference to the installed board's own grid, indexed column first, so the resets
    // below change what the factories see.
    Board::Grid& grid = Board::Instance()._board;
    grid[0][3].reset();  // in the rook's file
    grid[6][5].reset();  // a knight target
    grid[4][2].reset();  // the black pawn's capture, with the bishop's tile gone
    grid[3][3].reset();  // the pawn's second step
    // Each call builds its own factory after the tiles are gone, so no target from an earlier call
    // can appear in the list.
    auto targets = [](Piece* piece, Vector2 at) {
        MoveFactory factory(Board::Instance());
        Squares found;
        for (const Move& m : factory.GetMoves(piece, at)) {
            EXPECT_NE(m.firstPosition, nullptr);
            EXPECT_NE(m.secondPosition, nullptr);
            found.emplace_back(static_cast<int>(m.secondPosition->Position().x),
                               static_cast<int>(m.secondPosition->Position().y));
        }
        return found;
    };
    // These pieces are local rather than taken from the board, so a piece can be asked about from
    // a square whose tile no longer exists.
    Piece rook(Piece::pieceType::ROOK, Piece::playerColor::WHITE, true);
    // The hole at (0, 3) ends the file after (0, 2), although the squares beyond it still have
    // tiles. The row is untouched and runs to (7, 0).
    EXPECT_EQ(targets(&rook, {0, 0}),
              (Squares{{0, 1}, {0, 2}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
    Piece knight(Piece::pieceType::KNIGHT, Piece::playerColor::BLACK, true);
    // A knight in the centre has eight targets and (6, 5), the first in order, is missing. The
    // other seven keep their order.
    EXPECT_EQ(targets(&knight, {4, 4}), (Squares{{6, 3}, {2, 5}, {2, 3}, {5, 2}, {5, 6}, {3, 6}, {3, 2}}));
    Piece pawn(Piece::pieceType::PAWN, Piece::playerColor::BLACK, false);
    // Neither (3, 3) nor (4, 2) has a tile, and (2, 2) has no piece to take, which leaves the
    // single step.
    EXPECT_EQ(targets(&pawn, {3, 1}), (Squares{{3, 2}}));
    EXPECT_TRUE(targets(&rook, {0, 3}).empty()) << "standing on a missing tile";
    EXPECT_TRUE(targets(nullptr, {0, 0}).empty());
    EXPECT_TRUE(targets(&rook, {8, 0}).empty()) << "standing off the board";

    // With the whole grid replaced by an empty one, even the rook's own square has no tile.
    grid = Board::Grid{};
    EXPECT_TRUE(targets(&rook, {0, 0}).empty()) << "a grid without tiles";
}

// A knight in the corner has two targets, so a second call on the same factory returns four
// entries: the list is not cleared between calls. Code that wants the moves of one piece must use
// a new factory, as the helpers above do.
TEST(MoveFactory, ResultListGrowsWithEachCall) {
    TestBoard board(With({{{0, 0}, 'n'}}));
    MoveFactory factory(Board::Instance());
    factory.GetMoves(board.PieceAt(0, 0), {0, 0});
    EXPECT_EQ(factory.GetMoves(board.PieceAt(0, 0), {0, 0}).size(), 4u);
}

// The walker against MoveFactory for every piece of every suite, self-play and hand-made position.
TEST(MoveGenerator, WalkerMatchesFactoryEverywhere) {
    std::vector<TestPosition> positions = SelfPlayPositions(60, 99);
    // The temporary list lives until the loop ends, so its elements can be moved out instead of
    // copied.
    for (TestPosition& p : TacticalPositions()) positions.push_back(std::move(p));
    for (const SuitePosition& s : kSuite) {
        std::array<std::string, 8> rows;
        for (int y = 0; y < 8; ++y) rows[y] = std::string(s.rows[y]);
        positions.push_back(MakePosition(std::string(s.name), rows));
    }
    for (const TestPosition& setup : positions) {
        SCOPED_TRACE(setup.name);
        TestBoard board(setup);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (board.PieceAt(x, y) == nullptr) continue;
                // The first difference ends the whole test; the trace then names the position and
                // the message names the square.
                ASSERT_EQ(WalkerTargets(board, x, y), FactoryTargets(board, x, y))
                    << "piece at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace chess_engine::testing
