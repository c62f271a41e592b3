// Fuzzes the chess-engine board file as `chess-engine bestmove` reads it: any bytes give either a
// position or a reason. A position is searched two plies deep by the engine and by the literal
// reference search, which must agree on the move, its score and the node count, and the board must
// come back as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/board.h"
#include "chess_engine/position_text.h"
#include "chess_engine/reference_search.h"
#include "fuzz_check.h"

namespace {

using chess_engine::Board;

constexpr int kDepth = 2;

std::array<chess_engine::Piece*, 64> Occupants() {
    std::array<chess_engine::Piece*, 64> pieces{};
    for (int x = 0; x < Board::kSize; ++x) {
        for (int y = 0; y < Board::kSize; ++y)
            pieces[y * Board::kSize + x] = Board::Instance()._board[x][y]->CurrentPiece();
    }
    return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the has-moved rule, the rest is the file.
    const auto movedPawns =
        (data[0] & 1) != 0 ? chess_engine::MovedPawns::kNone : chess_engine::MovedPawns::kAuto;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string error;
    std::optional<chess_engine::TextPosition> position =
        chess_engine::ParsePosition(chess_engine::SplitRows(text), movedPawns, error);
    if (!position) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    Board& board = Board::Instance();
    board._board = std::move(position->grid);
    const auto before = Occupants();

    chess_engine::AlphaBeta engine(chess_engine::AlphaBeta::FixedDepth{kDepth});
    const chess_engine::Move fast = engine.GetMove();
    FUZZ_CHECK(Occupants() == before);
    chess_engine::reference::ReferenceAlphaBeta reference(kDepth);
    const chess_engine::Move literal = reference.GetMove();
    FUZZ_CHECK(Occupants() == before);
    FUZZ_CHECK(reference.MoveStackSize() == 0);

    FUZZ_CHECK(fast.firstPosition == literal.firstPosition);
    FUZZ_CHECK(fast.secondPosition == literal.secondPosition);
    FUZZ_CHECK(fast.pieceMoved == literal.pieceMoved);
    FUZZ_CHECK(fast.pieceKilled == literal.pieceKilled);
    FUZZ_CHECK(fast.score == literal.score);
    FUZZ_CHECK(engine.NodeCount() == reference.NodeCount());

    board._board = Board::Grid{};
    return 0;
}
