// A match saved after every move, in a child process killed at random moments while it plays:
// the saved file is always one whole save that a rebuilt app continues, with every move but at
// most the one whose save the kill cut short.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <random>

#include "app/game_manager.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/scene.h"
#include "support/scene_match.h"
#include "support/temp_folder.h"

namespace {

constexpr int kRounds = 20;
constexpr int kMaxMovesBeforeKill = 16;
constexpr std::uint32_t kSeed = 20261225;
constexpr double kTurnGap = reversi::Ctrl_GameReversi::kPausaTurno + 0.1;

class ReversiMatch : public testsupport::SceneMatch {
  public:
    explicit ReversiMatch(headless::HarnessOptions options)
        : SceneMatch(tipoPartida::vsCpu, juegos::reversi, app::kSceneReversi, testsupport::kPlayer1Starts,
                     std::move(options)) {}
    reversi::Ctrl_GameReversi& Game() {
        return *h.Get(reversi::objetos::kJuego).GetComponent<reversi::Ctrl_GameReversi>();
    }
    // A two-player match goes on with the saved one, as the menu's Continue does.
    void Continue() {
        Gm().tipoAct = tipoPartida::multiLocal;
        Gm().continuarPartida = true;
        h.Load(app::kSceneReversi);
    }
};

// The child: a new two-player match, played move after move, one byte on `ready` after each
// move's turn has begun (and its save is written).
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, int ready) {
    headless::HarnessOptions options;
    options.data = {folder, true};
    ReversiMatch m(std::move(options));
    m.Continue();  // nothing saved yet: a new match
    for (;;) {
        const reversi::MoveMask marks = m.Game().Marcadas();
        if (marks == 0) ::_exit(3);
        const reversi::Cell c = reversi::CellOfBit(std::countr_zero(marks));
        m.h.Tap(m.Game().mFichas[c.x][c.y]->GetNode());
        m.h.Advance(kTurnGap);
        const char byte = 1;
        if (::write(ready, &byte, 1) != 1) ::_exit(4);
    }
}

TEST(SavedMatchKill, AKillMidMatchLeavesAFileThatContinues) {
    testsupport::TempFolder folder{"bg-matchkill"};
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> movesBeforeKill(1, kMaxMovesBeforeKill);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(folder.Path() / "saved-reversi.pgn");
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            PlayUntilKilled(folder.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        const int wanted = movesBeforeKill(random);
        int played = 0;
        char byte = 0;
        while (played < wanted && ::read(pipeFds[0], &byte, 1) == 1) ++played;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        while (::read(pipeFds[0], &byte, 1) == 1) ++played;
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped, status " << status;

        headless::HarnessOptions options;
        options.data = {folder.Path(), true};
        ReversiMatch m(std::move(options));
        m.Continue();
        const auto moves = static_cast<int>(m.Game().Historial().Moves());
        // The move after the last reported one may have been saved too, or cut short.
        EXPECT_TRUE(moves == played || moves == played + 1)
            << moves << " moves continued, " << played << " played";
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "saved-reversi.pgn.bad"));
        EXPECT_EQ(m.Game().ConsistencyProblem(), "");
    }
}

}  // namespace
