// Fuzzes the checkers position-file reader with arbitrary bytes. A text that reads as a position
// is set up on the bare board, which must then be consistent, and the computer player's values
// and a one-turn perft for each side are computed on it, as the tool does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/checkers/bare_board.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/checkers/perft.h"
#include "games/checkers/position_text.h"
#include "platform/headless/harness.h"

namespace {

constexpr const char* kScene = "Fuzz/CheckersBareBoard";

// One bare board for the whole run: building a harness per input would measure the harness.
checkers::Ctrl_GameDamas& Board(headless::Harness& h) {
    static checkers::Ctrl_GameDamas* game = [&h] {
        h.App().RegisterScene(kScene, checkers::BuildBareBoard);
        h.Load(kScene);
        return checkers::FindBareBoard(h.App().SceneRoot());
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const checkers::ParsedPosition parsed = checkers::ParsePosition(text);
    if (!parsed.board) return 0;

    static headless::Harness h;
    checkers::Ctrl_GameDamas& game = Board(h);
    for (const int player : {checkers::kPlayer2, checkers::kPlayer1}) {
        game.ColocarPosicion(*parsed.board, player);
        if (!game.ConsistencyProblem().empty()) std::abort();
        const auto values = game.iaDamas->ValorarCandidatos(player);
        (void)values;
        if (!game.terminado) (void)checkers::Perft(game, 1);
        if (!game.ConsistencyProblem().empty()) std::abort();
    }
    h.Log().Clear();
    return 0;
}
