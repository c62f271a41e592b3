// The expert's UCI engine as a GUI or match runner talks to it: the handshake, positions with
// moves, searches to a depth, an infinite search ended by "stop", the mate announced as a mate,
// bad commands answered without harm, and the time budget taken from the clocks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "games/chess/expert/position.h"
#include "games/chess/expert/uci_session.h"
#include "games/chess/expert/uci_text.h"

namespace {

using chess::expert::UciSession;

std::vector<std::string> Lines(const std::ostringstream& out) {
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The move of the last "bestmove" line, checked to be legal in `fen`.
std::string BestMove(const std::ostringstream& out, const std::string& fen) {
    const std::vector<std::string> lines = Lines(out);
    EXPECT_FALSE(lines.empty());
    if (lines.empty()) return "";
    const std::string& last = lines.back();
    EXPECT_EQ(last.rfind("bestmove ", 0), 0u) << last;
    const std::string move = last.substr(9);
    std::string error;
    auto pos = chess::expert::Position::FromFen(fen, error);
    EXPECT_TRUE(pos && chess::expert::ParseMove(*pos, move)) << move << " in " << fen;
    return move;
}

bool Contains(const std::ostringstream& out, const std::string& text) {
    return out.str().find(text) != std::string::npos;
}

TEST(ExpertUci, AnswersTheHandshakeAndSearchesThePositionGiven) {
    std::ostringstream out;
    UciSession uci(out);
    uci.Handle("uci");
    uci.Handle("isready");
    EXPECT_TRUE(Contains(out, "id name Expert\n"));
    EXPECT_TRUE(Contains(out, "uciok\nreadyok\n"));

    uci.Handle("ucinewgame");
    uci.Handle("position startpos moves e2e4 e7e5 g1f3");
    uci.Handle("go depth 3");
    uci.Wait();
    EXPECT_TRUE(Contains(out, "info depth 3 score cp "));
    BestMove(out, "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
    EXPECT_FALSE(uci.Handle("quit"));
}

TEST(ExpertUci, StopEndsAnInfiniteSearchWithABestMove) {
    std::ostringstream out;
    UciSession uci(out);
    uci.Handle("position fen r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1");
    uci.Handle("go infinite");
    uci.Handle("stop");
    BestMove(out, "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1");
    // A mate in one settles the search at once; an infinite one answers at "stop" all the same.
    uci.Handle("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    uci.Handle("go infinite");
    EXPECT_TRUE(uci.Handle("isready"));
    uci.Handle("stop");
    EXPECT_EQ(BestMove(out, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"), "a1a8");
    // A bounded "go" with nothing after it is answered too, when the input ends.
    std::ostringstream out2;
    {
        UciSession second(out2);
        std::istringstream in("position startpos\ngo movetime 30\n");
        second.Run(in);
    }
    BestMove(out2, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    // An infinite one is stopped then.
    std::ostringstream out3;
    {
        UciSession third(out3);
        std::istringstream in("position startpos\ngo infinite\n");
        third.Run(in);
    }
    BestMove(out3, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

TEST(ExpertUci, AnnouncesAMateAsAMate) {
    std::ostringstream out;
    UciSession uci(out);
    uci.Handle("position fen 7k/8/8/8/8/8/R7/1R5K w - - 0 1");
    uci.Handle("go depth 5");
    uci.Wait();
    EXPECT_TRUE(Contains(out, "score mate 2 "));
    uci.Handle("position fen 7k/8/8/8/8/8/R7/1R5K w - - 0 1 moves a2a7 h8g8");
    uci.Handle("go depth 5");
    uci.Wait();
    EXPECT_EQ(BestMove(out, "6k1/R7/8/8/8/8/8/1R5K w - - 2 2"), "b1b8");
}

TEST(ExpertUci, BadCommandsAreAnsweredAndChangeNothing) {
    std::ostringstream out;
    UciSession uci(out);
    uci.Handle("position startpos moves e2e4");
    uci.Handle("position startpos moves e2e4 e7e6 e4e6");
    EXPECT_TRUE(Contains(out, "info string illegal move e4e6"));
    uci.Handle("position fen rnbqkbnr/pppppppp/8/8/8 w - - 0 1");
    EXPECT_TRUE(Contains(out, "info string bad fen: "));
    uci.Handle("position somewhere");
    EXPECT_TRUE(Contains(out, "info string position needs startpos or fen"));
    uci.Handle("fly");
    EXPECT_TRUE(Contains(out, "info string unknown command fly"));
    // The position is still the one after e2e4.
    uci.Handle("go depth 2");
    uci.Wait();
    BestMove(out, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

TEST(ExpertUci, TakesItsShareOfTheClock) {
    // A thirtieth of the time left plus most of the increment, never more than a third of it.
    EXPECT_EQ(chess::expert::MoveBudget(60000, 0, 0), 60000 / 30 - 15);
    EXPECT_EQ(chess::expert::MoveBudget(60000, 1000, 0), 2000 + 750 - 15);
    EXPECT_EQ(chess::expert::MoveBudget(3000, 0, 1), 1000 - 15);
    EXPECT_EQ(chess::expert::MoveBudget(10, 0, 0), 1);
}

}  // namespace
