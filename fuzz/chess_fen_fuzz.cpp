// Fuzzes the chess position reader with arbitrary bytes: it must never crash, hang or read out of
// bounds, and every position it accepts must be one the board's own checks agree with and on
// which the move lists can be computed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "games/chess/fen.h"
#include "games/chess/perft.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto tablero = chess::ParseFen(text, error);
    if (!tablero) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!tablero->ConsistencyProblem().empty()) std::abort();
    (void)chess::Perft(*tablero, 1);
    return 0;
}
