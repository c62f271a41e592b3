// A finished reversi match counts in the statistics of its level (or of two players); one left
// unfinished counts nothing until it ends, continued or not.

#include <gtest/gtest.h>

#include "app/match_statistics.h"
#include "reversi_fixture.h"
#include "support/temp_folder.h"

namespace {

using reversi_test::kNobodyCanMove;
using reversi_test::Match;

app::MatchCounts Counts(Match& m, int level) {
    return app::ReadMatchCounts(m.h.App().Services().preferences, juegos::reversi, level);
}

TEST(ReversiStatistics, AMatchCountsForItsLevelWhenItEndsAndOnceAfterContinue) {
    testsupport::TempFolder folder;
    headless::HarnessOptions options;
    options.data = {folder.Path(), true};
    Match m(tipoPartida::vsCpu, reversi_test::kPlayer1Starts, options);
    ASSERT_TRUE(m.ChooseLevel(2));
    // A move, then the app goes: nothing counts yet.
    const reversi::Cell c = reversi::CellOfBit(std::countr_zero(m.Marks()));
    ASSERT_TRUE(m.TapCell(c.x, c.y));
    m.h.Advance(reversi::Ctrl_GameReversi::kPausaTurno + 0.1);
    EXPECT_EQ(Counts(m, 2).played, 0);

    // Continued, it ends (player 1 holds the only disc) and counts once, at level 2, as a win.
    m.Gm().continuarPartida = true;
    m.h.Load(app::kSceneReversi);
    ASSERT_EQ(m.Game().Historial().Moves(), 1u);
    // The computer's turn begins again from a position where nobody can move: it passes, then the
    // match ends.
    reversi::Ctrl_GameReversi::Momento fin;
    fin.tablero = *reversi::ParsePosition(kNobodyCanMove).grid;
    fin.turno = reversi::kPlayer2;
    m.Game().RestaurarMomento(fin);
    m.h.Advance(reversi::Ctrl_GameReversi::kPausaTurno + 0.1);
    ASSERT_TRUE(m.Game().terminado);
    const app::MatchCounts counts = Counts(m, 2);
    EXPECT_EQ(counts.played, 1);
    EXPECT_EQ(counts.won, 1);
    EXPECT_EQ(counts.lost, 0);
    EXPECT_EQ(Counts(m, 1).played + Counts(m, 3).played + Counts(m, 0).played, 0);
    // The finished match is no longer saved.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "saved-reversi.pgn"));
}

}  // namespace
