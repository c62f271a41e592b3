// Fuzzes the reversi position file as `reversi values` reads it: any bytes give either a grid or
// a reason; a grid prints back to text that reads as the same grid, and the computer player
// values its legal cells without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "games/reversi/board_rules.h"
#include "games/reversi/estado_reversi.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/position_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const reversi::ParsedPosition parsed = reversi::ParsePosition(text);
    if (!parsed.grid) {
        FUZZ_CHECK(!parsed.error.empty());
        return 0;
    }
    const reversi::ParsedPosition again = reversi::ParsePosition(reversi::FormatPosition(*parsed.grid));
    FUZZ_CHECK(again.grid && *again.grid == *parsed.grid);

    const reversi::EstadoReversi estado(*parsed.grid);
    for (const int player : {reversi::kPlayer1, reversi::kPlayer2}) {
        const reversi::MoveMask moves = reversi::LegalMoves(estado.matriz, player);
        const auto values = reversi::IA_Reversi::ValorarPosibles(estado, moves, player);
        for (const auto& [cell, valor] : values) {
            FUZZ_CHECK(cell.x >= 0 && cell.x < reversi::kBoardSize && cell.y >= 0 &&
                       cell.y < reversi::kBoardSize);
            FUZZ_CHECK(estado.matriz[cell.x][cell.y] == reversi::kEmpty);
        }
    }
    return 0;
}
