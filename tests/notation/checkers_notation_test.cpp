// Checkers squares 1-32, steps, captures and chains on the bare board the tools use.
#include <gtest/gtest.h>

#include <random>

#include "checkers/checkers_fixture.h"
#include "games/checkers/bare_board.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/notation.h"
#include "games/checkers/position_text.h"

namespace {

using checkers::Casilla;
using checkers::kPlayer1;
using checkers::kPlayer2;
using checkers_test::Pieces;

// Registration and loading both use this one name. Each BareBoard has its own harness, so the two
// boards of the random walk can share it.
constexpr const char* kScene = "Test/CheckersNotationBoard";

// Keeps one loaded checkers scene for a whole test, so that Set can give the same board many
// positions in turn without loading the scene again.
class BareBoard {
  public:
    BareBoard() {
        h.App().RegisterScene(kScene, checkers::BuildBareBoard);
        h.Load(kScene);
        // Has to come after Load, because Game() finds the board in the loaded scene.
        Game().registrarOpciones = false;
    }
    checkers::Ctrl_GameDamas& Game() { return *checkers::FindBareBoard(h.App().SceneRoot()); }
    // ASSERT_TRUE leaves only this method, and only because it returns void. If the position does
    // not parse, the board keeps what it had and the calling test runs on, already marked as
    // failed.
    void Set(const std::string& position, int turn) {
        const checkers::ParsedPosition parsed = checkers::ParsePosition(position);
        ASSERT_TRUE(parsed.board) << parsed.error;
        Game().ColocarPosicion(*parsed.board, turn);
    }
    headless::Harness h;
};

// Each row has four dark squares, so the number is y * 4 + x / 2 + 1 in whole numbers: {1, 7}
// gives 28 + 0 + 1 = 29, and {6, 0} gives 0 + 3 + 1 = 4. The cases sit at row ends, on even rows
// (dark squares from x = 0) and odd rows (from x = 1), where a wrong row offset would show.
TEST(CheckersNotation, SquaresAreNumberedInReadingOrderFromTheTop) {
    struct Case {
        int number;
        Casilla square;
    };
    const Case cases[] = {{1, {0, 0}}, {4, {6, 0}},  {5, {1, 1}}, {8, {7, 1}},
                          {9, {0, 2}}, {29, {1, 7}}, {32, {7, 7}}};
    for (const Case& c : cases) {
        EXPECT_EQ(checkers::SquareOfNumber(c.number), c.square) << c.number;
        EXPECT_EQ(checkers::SquareNumber(c.square), c.number) << c.number;
    }
    // The two directions refuse differently: SquareNumber answers 0, which is no square's number,
    // while SquareOfNumber gives a result that tests false. 0 and 33 are the values just outside
    // the range.
    EXPECT_EQ(checkers::SquareNumber({1, 0}), 0) << "a light square has no number";
    EXPECT_FALSE(checkers::SquareOfNumber(0));
    EXPECT_FALSE(checkers::SquareOfNumber(33));
}

TEST(CheckersNotation, StepsCapturesChainsAndRefusals) {
    struct Case {
        const char* what;
        std::string position;
        int turn;
        const char* input;
        const char* error;   // "" when legal
        const char* played;  // the text of the turn read, when legal
    };
    // Written by FormatPosition itself, because the loop below compares the board with this same
    // string after reading; a position in another spelling would fail there even with the board
    // untouched.
    const std::string start = checkers::FormatPosition(checkers::StartBoard());
    // Player 1's man on 29 takes 26 and then either 19 (landing on 15) or 18 (landing on 13).
    const std::string fork = Pieces("1@1,7 2@2,6 2@4,4 2@2,4 1@7,7 2@0,0");
    // Player 1's king on 32 takes the man on 23 from afar, landing right behind it on 14.
    const std::string king = Pieces("A@7,7 2@4,4 2@0,0");
    // Player 1 moves towards row 0: 21-17 goes from {1, 5} to {0, 4}, while 21-22 stays in its
    // row. In the fork, 29x13 fits only the chain through 22, so the text comes back with that
    // landing filled in. 32-28 would be an ordinary step from {7, 7} to {6, 6} if the man on 29
    // had nothing to take. In the last case player 2 has no piece, and that message takes
    // precedence over anything the text says.
    const Case cases[] = {
        {"an opening step", start, kPlayer1, "21-17", "", "21-17"},
        {"player 2's opening step", start, kPlayer2, "9-13", "", "9-13"},
        {"a step that is not one", start, kPlayer1, "21-22", "illegal move", ""},
        {"the other player's man", start, kPlayer1, "9-13", "illegal move", ""},
        {"a chain with every landing square", fork, kPlayer1, "29x22x15", "", "29x22x15"},
        {"a chain by its ends when that names one", fork, kPlayer1, "29x13", "", "29x22x13"},
        {"half a chain", fork, kPlayer1, "29x22", "illegal move", ""},
        {"a step while a capture is forced", fork, kPlayer1, "32-28", "illegal move: a capture is forced",
         ""},
        {"a king's long capture", king, kPlayer1, "32x14", "", "32x14"},
        {"a king may not stop short", king, kPlayer1, "32x28", "illegal move", ""},
        {"mixed separators", fork, kPlayer1, "29x22-15",
         "not a move: squares 1-32, a step \"11-15\", a capture \"15x24\" or \"15x24x31\"", ""},
        {"a step of three squares", start, kPlayer1, "21-17-14",
         "not a move: squares 1-32, a step \"11-15\", a capture \"15x24\" or \"15x24x31\"", ""},
        {"no such square", start, kPlayer1, "33-29",
         "not a move: squares 1-32, a step \"11-15\", a capture \"15x24\" or \"15x24x31\"", ""},
        {"nothing left to move", Pieces("1@1,7"), kPlayer2, "1-5", "the match is over", ""},
    };
    BareBoard b;
    for (const Case& c : cases) {
        b.Set(c.position, c.turn);
        const checkers::ReadTurno read = checkers::ReadTurnText(c.input, b.Game());
        // Compared in every case, so a legal text that yields no turn is caught here, although the
        // check on the played text is then skipped.
        EXPECT_EQ(read.error, c.error) << c.what;
        if (read.turno) {
            EXPECT_EQ(checkers::TurnText(*read.turno), c.played) << c.what;
        }
        EXPECT_EQ(checkers::FormatPosition(b.Game().ObtTablero()), c.position)
            << c.what << ": the board is left as it was";
    }
}

// The man goes from {1, 7} over {2, 6} to {3, 5} and over {4, 4} to {5, 3}. Both captured men must
// be gone and the turn must pass to player 2 once, after the whole chain and not after its first
// capture.
TEST(CheckersNotation, AChainIsPlayedAsOneTurn) {
    BareBoard b;
    b.Set(Pieces("1@1,7 2@2,6 2@4,4 2@2,4 1@7,7 2@0,0"), kPlayer1);
    checkers::Play(b.Game(), *checkers::ReadTurnText("29x22x15", b.Game()).turno);
    EXPECT_EQ(checkers::PositionText(b.Game().ObtTablero(), b.Game().turnoAct),
              Pieces("2@2,4 1@5,3 1@7,7 2@0,0") + "turn 2\n");
    EXPECT_EQ(b.Game().ConsistencyProblem(), "");
}

// Seeded random walks from either first player: every position and every legal turn's text read
// back, and the saved match replays on a fresh board to the same end.
TEST(CheckersNotation, RandomWalksRoundTrip) {
    // The fixed seed repeats the same walks on each run with one standard library;
    // uniform_int_distribution may pick differently in another, so nothing below relies on a
    // particular game.
    std::mt19937 random(3);
    BareBoard b;
    // Shared by all the games, so ReplayMatch also has to clear away the end of the previous game
    // before it replays the next one.
    BareBoard replayBoard;
    int chains = 0;
    int kingMoves = 0;
    for (int game = 0; game < 16; ++game) {
        const int first = game % 2 == 0 ? kPlayer1 : kPlayer2;
        b.Game().ColocarPosicion(checkers::StartBoard(), first);
        games::MatchRecord record = games::NewMatchRecord({.game = "checkers", .firstPlayer = first}, true);
        for (int turn = 0; turn < 150; ++turn) {
            const std::vector<checkers::TurnoDamas> legal = checkers::LegalTurnos(b.Game());
            if (legal.empty()) break;
            // Taken before the turn is played, because the king count below looks up the piece on
            // its starting square.
            const checkers::Board board = b.Game().ObtTablero();
            const checkers::ReadPosition back =
                checkers::ReadPositionText(checkers::PositionText(board, b.Game().turnoAct));
            ASSERT_TRUE(back.board) << back.error;
            EXPECT_EQ(*back.board, board);
            EXPECT_EQ(back.turn, b.Game().turnoAct);
            for (const checkers::TurnoDamas& t : legal) {
                const checkers::ReadTurno read = checkers::ReadTurnText(checkers::TurnText(t), b.Game());
                ASSERT_TRUE(read.turno) << checkers::TurnText(t) << ": " << read.error;
                EXPECT_EQ(*read.turno, t);
            }
            const checkers::TurnoDamas t =
                legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
            // The path includes the starting square: a step or a single capture has two entries,
            // and three or more mean a chain.
            chains += t.camino.size() > 2 ? 1 : 0;
            kingMoves += board[t.camino[0].x][t.camino[0].y].king ? 1 : 0;
            record.AddMove(checkers::TurnText(t));
            checkers::Play(b.Game(), t);
            ASSERT_EQ(b.Game().ConsistencyProblem(), "");
        }
        // The record goes through its text form first, so the replay depends only on what a saved
        // file would hold.
        const games::ParsedRecord parsed = games::ParseMatchRecord(games::FormatMatchRecord(record));
        ASSERT_TRUE(parsed.record) << parsed.error;
        const checkers::Replay replay = checkers::ReplayMatch(*parsed.record, replayBoard.Game());
        ASSERT_FALSE(replay.problem) << replay.problem->Text();
        EXPECT_EQ(replay.board, b.Game().ObtTablero());
        EXPECT_EQ(replay.turn, b.Game().turnoAct);
        EXPECT_EQ(replay.over, b.Game().terminado);
    }
    // These guard the test itself: walks that never met a chain or a king would pass without
    // having checked either.
    EXPECT_GT(chains, 0);
    EXPECT_GT(kingMoves, 0);
}

}  // namespace

namespace {

// On the match screen a typed turn is found without changing what the player sees, and played
// through the controller as taps would.
TEST(CheckersNotation, TheMatchScreenKeepsItsMarkersAndPlaysATypedChain) {
    // Both chains open to the man on 29 start by taking the man at 2,6, so that is the one capture
    // marked. Reading a text has to try turns out, and comparing the markers before and after
    // shows that none of it stays on the screen. Playing 29x22x13 then takes 2,6 and 2,4, which
    // makes two points and leaves 4,4 standing.
    checkers_test::Match m(tipoPartida::multiLocal, 0);
    m.Set(Pieces("1@1,7 2@2,6 2@4,4 2@2,4 1@7,7 2@0,0"), kPlayer1);
    const std::string marked = m.Shown(&checkers::Ctrl_CasillaDamas::imgComer);
    ASSERT_EQ(marked, "2,6");
    const checkers::ReadTurno read = checkers::ReadTurnText("29x22x13", m.Game());
    ASSERT_TRUE(read.turno) << read.error;
    EXPECT_EQ(m.Shown(&checkers::Ctrl_CasillaDamas::imgComer), marked);
    checkers::Play(m.Game(), *read.turno);
    EXPECT_EQ(m.Board(), Pieces("2@4,4 1@1,3 1@7,7 2@0,0"));
    EXPECT_EQ(m.Game().turnoAct, kPlayer2);
    EXPECT_EQ(m.Game().PuntosP1(), 2);
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

}  // namespace
