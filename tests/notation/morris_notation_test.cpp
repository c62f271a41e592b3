// Morris points, turns with their removals, and positions as players write them.
#include <gtest/gtest.h>

#include <cctype>
#include <random>

#include "games/morris/notation.h"
#include "games/morris/position_text.h"

namespace {

using morris::EstadoPartida;

// A text that does not parse marks the test as failed and gives a default state, as a function
// that returns a value cannot use ASSERT.
EstadoPartida Position(const char* text) {
    const morris::ParsedPosition parsed = morris::ParsePosition(text);
    EXPECT_TRUE(parsed.posicion) << parsed.error;
    return parsed.posicion ? parsed.posicion->estado : EstadoPartida{};
}

// Builds a state by reading and playing each text in turn, the two players alternating from first.
// A text that is refused marks the test as failed and is skipped, so the later ones are then read
// for the wrong player.
EstadoPartida Played(std::initializer_list<const char*> turns, int first = morris::kJugador1) {
    EstadoPartida e;
    e.turno = first;
    for (const char* t : turns) {
        const morris::ReadTurno read = morris::ReadTurnText(t, e);
        EXPECT_TRUE(read.turno) << t << ": " << read.error;
        if (read.turno) e = morris::Play(e, *read.turno);
    }
    return e;
}

// The first index picks the square from the outer to the inner one; the second runs clockwise from
// its top left corner, with even values on corners and odd ones on the middles of sides. So {0, 4}
// is the bottom right corner g1, and {2, 7} the middle of the inner left side, c4.
TEST(MorrisNotation, PointsAreColumnsFromTheLeftAndRowsFromTheBottom) {
    struct Case {
        int square;
        int ring;
        const char* text;
    };
    const Case cases[] = {{0, 0, "a7"}, {0, 1, "d7"}, {0, 4, "g1"}, {0, 6, "a1"},
                          {1, 0, "b6"}, {1, 3, "f4"}, {2, 4, "e3"}, {2, 7, "c4"}};
    for (const Case& c : cases) {
        EXPECT_EQ(morris::PointText(morris::Celda(c.square, c.ring)), c.text);
        EXPECT_EQ(morris::CellOfPoint(c.text), morris::Celda(c.square, c.ring)) << c.text;
    }
    EXPECT_FALSE(morris::CellOfPoint("d4")) << "the centre is no point";
    // Column b and row 7 both exist, but no point lies where they cross, so checking the two
    // ranges separately would not be enough.
    EXPECT_FALSE(morris::CellOfPoint("b7"));
}

TEST(MorrisNotation, TurnsAndRefusals) {
    // Player 1 has a7 and d7 and may close the top line at g7; player 2 has a1 and d1.
    const EstadoPartida mill = Played({"a7", "a1", "d7", "d1"});
    // The same line for player 1, and player 2 holds the bottom line a1-d1-g1 and a loose b2.
    const EstadoPartida guarded = Played({"a7", "a1", "d7", "d1", "b6", "g1xb6", "f6", "b2"});
    // Player 1 with three pieces flies; player 2 still steps.
    const EstadoPartida flying = Position("1.1.1...\n22.2.2..\n........\ntoplace 0 0\nturn 1\n");
    // The same pieces with the other player to move. Player 2 has four, so b6-b4 is allowed as a
    // step along the middle square, while b6-e3 would be a flight.
    const EstadoPartida stepping = Position("1.1.1...\n22.2.2..\n........\ntoplace 0 0\nturn 2\n");
    struct Case {
        const char* what;
        EstadoPartida e;
        const char* input;
        const char* error;
    };
    // Both ways of getting a removal wrong are covered: leaving it out after a mill, and adding it
    // without one. In the guarded state a1 belongs to the mill a1-d1-g1, so only the loose b2 may
    // be taken. The phase is checked as well, with a separate message for moving too early and for
    // placing too late.
    const Case cases[] = {
        {"a placement", EstadoPartida{}, "d6", ""},
        {"a mill and its removal", mill, "g7xa1", ""},
        {"typed in capitals", mill, "G7XA1", ""},
        {"a mill without its removal", mill, "g7", "mill: name the piece to remove (\"xa1\")"},
        {"a removal without a mill", mill, "b6xa1", "illegal move: no mill, nothing to remove"},
        {"a removal of one's own piece", mill, "g7xa7", "illegal move: that piece cannot be removed"},
        {"a piece in a mill is safe while another is not", guarded, "g7xa1",
         "illegal move: that piece cannot be removed"},
        {"the loose piece may go", guarded, "g7xb2", ""},
        {"a move while pieces are to be placed", mill, "a7-b6",
         "illegal move: pieces are still to be placed"},
        {"a placement on a taken point", mill, "a1", "illegal move"},
        {"a flying move is written as a move", flying, "a7-e3", ""},
        {"a placement once all are placed", flying, "e3", "illegal move: every piece is placed"},
        {"a step to a neighbour", stepping, "b6-b4", ""},
        {"no flying with more than three", stepping, "b6-e3", "illegal move"},
        {"no such point", EstadoPartida{}, "d4",
         "not a move: write a placement \"d6\", a move \"d6-d5\", a removal after either (\"d6xa1\")"},
        {"half a move", flying, "a7-",
         "not a move: write a placement \"d6\", a move \"d6-d5\", a removal after either (\"d6xa1\")"},
    };
    for (const Case& c : cases) {
        const morris::ReadTurno read = morris::ReadTurnText(c.input, c.e);
        EXPECT_EQ(read.error, c.error) << c.what;
        if (std::string(c.error).empty() && read.turno) {
            // Turns are written in lower case, so the input is lowered before comparing and
            // "G7XA1" is expected back as "g7xa1". The cast to unsigned char is needed because
            // tolower is undefined for negative values.
            std::string written(c.input);
            for (char& ch : written) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_EQ(morris::TurnText(*read.turno), written) << c.what;
        }
    }
}

// The middles of neighbouring squares are joined, so d6-d5 is an ordinary step inwards. The
// removal is judged after the move, when the mill exists; a7 may go because player 2 has nothing
// on d7 and so no mill there.
TEST(MorrisNotation, AMoveThatClosesAMillRemovesInTheSameText) {
    // Player 1 moves d6 to d5 and closes the inner square's top line c5-d5-e5.
    const EstadoPartida e = Position("2.2.2...\n.1......\n1.1.....\ntoplace 0 0\nturn 1\n");
    const morris::ReadTurno read = morris::ReadTurnText("d6-d5xa7", e);
    ASSERT_TRUE(read.turno) << read.error;
    const EstadoPartida after = morris::Play(e, *read.turno);
    // In the expected text the third row is the inner square with its new mill, a7 is empty in the
    // first row, and the turn has passed to player 2.
    EXPECT_EQ(morris::PositionText(after), "..2.2...\n........\n111.....\ntoplace 0 0\nturn 2\n");
}

// Seeded random walks from either first player through placing, moving, flying and removals:
// every position and every legal turn's text read back, and the saved match replays to the end.
TEST(MorrisNotation, RandomWalksRoundTrip) {
    std::mt19937 random(11);
    int removals = 0;
    int flights = 0;
    for (int game = 0; game < 40; ++game) {
        const int first = game % 2 == 0 ? morris::kJugador1 : morris::kJugador2;
        // A default state is the empty board with all pieces still to be placed; only the player
        // who begins has to be set.
        EstadoPartida e;
        e.turno = first;
        games::MatchRecord record = games::NewMatchRecord({.game = "morris", .firstPlayer = first}, true);
        for (int turn = 0; turn < 200; ++turn) {
            const std::vector<morris::TurnoMolino> legal = morris::LegalTurnos(e);
            if (legal.empty()) break;
            const morris::ParsedPosition back = morris::ParsePosition(morris::PositionText(e));
            ASSERT_TRUE(back.posicion) << back.error;
            EXPECT_EQ(back.posicion->estado.t, e.t);
            EXPECT_EQ(back.posicion->estado.faltan, e.faltan);
            EXPECT_EQ(back.posicion->estado.turno, e.turno);
            // A turn with a removal is listed once for each piece that can be taken, so reading
            // back has to recover the removed piece as well as the move.
            for (const morris::TurnoMolino& t : legal) {
                const morris::ReadTurno read = morris::ReadTurnText(morris::TurnText(t), e);
                ASSERT_TRUE(read.turno) << morris::TurnText(t) << ": " << read.error;
                EXPECT_EQ(*read.turno, t);
            }
            const morris::TurnoMolino t =
                legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
            removals += t.quitada ? 1 : 0;
            // Counted before the turn is played, while the state still belongs to the player who
            // moves. Placements have no starting point and do not count; a flying player's move to
            // a neighbouring point does.
            flights += t.desde && e.Vuela(e.turno) ? 1 : 0;
            record.AddMove(morris::TurnText(t));
            e = morris::Play(e, t);
        }
        const games::ParsedRecord parsed = games::ParseMatchRecord(games::FormatMatchRecord(record));
        ASSERT_TRUE(parsed.record) << parsed.error;
        const morris::Replay replay = morris::ReplayMatch(*parsed.record);
        ASSERT_FALSE(replay.problem) << replay.problem->Text();
        // Compared as text, which covers the pieces, the numbers still to place and the turn
        // together.
        EXPECT_EQ(morris::PositionText(replay.estado), morris::PositionText(e));
    }
    // Without these, walks that never closed a mill or reached the flying phase would pass
    // unnoticed.
    EXPECT_GT(removals, 0);
    EXPECT_GT(flights, 0);
}

}  // namespace
