// Chess moves in SAN and coordinates on the playable board's rules, and FEN written and read back.
#include <gtest/gtest.h>

#include <random>

#include "games/chess/fen_writer.h"
#include "games/chess/notation.h"

namespace {

using chess::MovimientoAjedrez;
using chess::PosicionAjedrez;

// Returns a value, so it cannot use ASSERT: a FEN that does not read marks the test as failed and
// gives an empty position, and the caller carries on with that. Tests that need a move therefore
// still check for it before using it.
PosicionAjedrez Fen(const std::string& fen) {
    std::string error;
    auto pos = chess::ReadFen(fen, error);
    EXPECT_TRUE(pos) << fen << ": " << error;
    return pos ? *pos : PosicionAjedrez{};
}

// The same move on two boards whose pieces may be numbered differently.
bool SameMove(const MovimientoAjedrez& a, const MovimientoAjedrez& b) {
    // The promotion has to be compared too: a7a8q and a7a8n share both squares and are different
    // moves.
    return a.origen == b.origen && a.destino == b.destino && a.promocion == b.promocion;
}

// Each text is read against the position and the move found is written back as SAN, so one case
// checks the reader's tolerance and the writer's exact form together. Input and output differ
// where the reader accepts more than the writer produces, such as zeros for castling or
// coordinates.
TEST(ChessNotation, KnownTextsReadToTheirSan) {
    struct Case {
        const char* what;
        const char* fen;
        const char* input;
        const char* san;
    };
    // The three queens on a3, a1 and c1 all reach b2 and cover each way of telling pieces apart.
    // The file is tried first: c is unique, giving Qcb2. The a-file is shared, so a3 falls back on
    // its rank, giving Q3b2. The queen on a1 shares its file with a3 and its rank with c1, so it
    // needs both: Qa1b2. In the lower-case cases, "nf3" can only mean a knight because there is no
    // n-file, while "bxc3" has to stay a pawn move although White also has a bishop.
    const Case cases[] = {
        {"pawn push", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e4", "e4"},
        {"coordinates", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", "Nf3"},
        {"file tells two knights apart", "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nbd2", "Nbd2"},
        {"rank tells two rooks apart", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "R1a3", "R1a3"},
        {"both when file and rank are shared", "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "a1b2", "Qa1b2"},
        {"rank when the file is shared", "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "Q3b2", "Q3b2"},
        {"file when only the rank is shared", "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "Qcb2", "Qcb2"},
        {"check", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "Ra8", "Ra8+"},
        {"mate", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "Ra8#"},
        {"promotion", "8/P6k/8/8/8/8/8/K7 w - - 0 1", "a8=Q", "a8=Q"},
        {"under-promotion in coordinates", "8/P6k/8/8/8/8/8/K7 w - - 0 1", "a7a8n", "a8=N"},
        {"capture, promotion and check", "1n5k/P7/8/8/8/8/8/K7 w - - 0 1", "axb8=Q", "axb8=Q+"},
        {"short castling", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "0-0", "O-O"},
        {"long castling in coordinates", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1", "O-O-O"},
        {"black castles long", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "O-O-O", "O-O-O"},
        {"black castles short in coordinates", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8g8", "O-O"},
        {"the house rule castles out of check", "r3k2r/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", "O-O", "O-O"},
        {"en passant", "4k3/8/8/3Pp3/8/8/8/4K3 w - e6 0 1", "d5e6", "dxe6"},
        {"pawn capture names its file", "4k3/8/8/3p4/2P1P3/8/8/4K3 w - - 0 1", "cxd5", "cxd5"},
        {"a piece letter typed in lower case", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "nf3", "Nf3"},
        {"a lower-case b is the b-file", "4k3/8/8/8/8/2p5/1P6/4KB2 w - - 0 1", "bxc3", "bxc3"},
        {"annotations are dropped", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Nc3!?",
         "Nc3"},
    };
    for (const Case& c : cases) {
        const PosicionAjedrez pos = Fen(c.fen);
        const chess::ReadMovimiento read = chess::ReadMoveText(c.input, pos.tablero);
        // Fatal, because the next line dereferences the move; the first text that does not read
        // ends the whole test.
        ASSERT_TRUE(read.mov) << c.what << ": " << read.error;
        EXPECT_EQ(chess::San(pos.tablero, *read.mov), c.san) << c.what;
    }
}

// Three kinds of refusal are kept apart: text that has no move's form, text that is well formed
// but fits no legal move, and text that fits several. The last one lists the candidates in SAN, so
// the player can copy one of them.
TEST(ChessNotation, RefusalsSayWhy) {
    struct Case {
        const char* fen;
        const char* input;
        const char* error;
    };
    // "d5" is refused although two pawns could capture there, because a pawn capture must name its
    // file. "a7a8k" counts as badly formed and not as illegal, since a king is no promotion piece.
    // In the last case Black is already mated by the rook on a8, so the end of the match is
    // reported instead of an illegal move.
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Ke2", "illegal move"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e5", "illegal move"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "O-O", "illegal move"},
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nd2", "ambiguous: Nbd2 or Nfd2"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "Ra3", "ambiguous: R5a3 or R1a3"},
        {"4k3/8/8/3p4/2P1P3/8/8/4K3 w - - 0 1", "d5", "illegal move"},
        {"8/P6k/8/8/8/8/8/K7 w - - 0 1", "a8", "a promotion needs its piece (e8=Q or e7e8q)"},
        {"8/P6k/8/8/8/8/8/K7 w - - 0 1", "a7a8k",
         "not a move: write SAN (\"Nf3\", \"exd5\", \"O-O\") or coordinates (\"e2e4\")"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "Kz9",
         "not a move: write SAN (\"Nf3\", \"exd5\", \"O-O\") or coordinates (\"e2e4\")"},
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "Kh8", "the match is over"},
    };
    for (const Case& c : cases) {
        const chess::ReadMovimiento read = chess::ReadMoveText(c.input, Fen(c.fen).tablero);
        EXPECT_FALSE(read.mov) << c.input;
        EXPECT_EQ(read.error, c.error) << c.fen << " " << c.input;
    }
}

// Follows the FEN fields through five moves. The half-move counter returns to 0 on a pawn move and
// otherwise grows, and the move number grows only after Black has moved.
TEST(ChessNotation, FenCarriesCastlingEnPassantAndCounters) {
    PosicionAjedrez pos = Fen(std::string(chess::kFenInicial));
    for (const char* san : {"e4", "e5", "Nf3"}) {
        const chess::ReadMovimiento read = chess::ReadMoveText(san, pos.tablero);
        ASSERT_TRUE(read.mov) << san;
        // Takes the whole position, whereas reading a move needs only its board. The next text
        // must be read from the board this call has updated.
        chess::Play(pos, *read.mov);
    }
    // The knight move makes the half-move counter 1 and clears the en passant square left by e5.
    // One reply by Black makes the move number 2.
    EXPECT_EQ(chess::FormatFen(pos), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
    chess::Play(pos, *chess::ReadMoveText("d5", pos.tablero).mov);
    // The square d6 is written after the double step although no white pawn stands where it could
    // capture there, so the field records the step and not an available capture.
    EXPECT_EQ(chess::FormatFen(pos), "rnbqkbnr/ppp2ppp/8/3pp3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq d6 0 3");
    chess::Play(pos, *chess::ReadMoveText("Rg1", pos.tablero).mov);
    // Only White's K disappears, as the rook left h1. The number stays 3 because Black has not
    // replied yet.
    EXPECT_EQ(chess::FormatFen(pos), "rnbqkbnr/ppp2ppp/8/3pp3/4P3/5N2/PPPP1PPP/RNBQKBR1 b Qkq - 1 3")
        << "a rook that moved loses its side's castling";
}

// Seeded random walks: every position's FEN reads back to the same position with the same legal
// moves, and every legal move's SAN and coordinates read back to that move.
TEST(ChessNotation, RandomWalksRoundTrip) {
    // Fixed so that a failure can be repeated; the FEN and the text in the messages are enough to
    // rebuild the failing case alone.
    std::mt19937 random(20261225);
    for (int game = 0; game < 6; ++game) {
        PosicionAjedrez pos = Fen(std::string(chess::kFenInicial));
        games::MatchRecord record = games::NewMatchRecord({.game = "chess"}, false);
        for (int ply = 0; ply < 90; ++ply) {
            const std::vector<MovimientoAjedrez> legal = chess::LegalMovimientos(pos.tablero);
            if (legal.empty()) break;
            const std::string fen = chess::FormatFen(pos);
            const PosicionAjedrez back = Fen(fen);
            // Comparing the text covers all the FEN fields at once. The legal moves are compared
            // as well, because a board could write the same FEN and still be set up wrongly
            // inside.
            ASSERT_EQ(chess::FormatFen(back), fen);
            const std::vector<MovimientoAjedrez> legalBack = chess::LegalMovimientos(back.tablero);
            ASSERT_EQ(legalBack.size(), legal.size()) << fen;
            for (const MovimientoAjedrez& m : legal) {
                const std::string san = chess::San(pos.tablero, m);
                // SAN is read on the original board and coordinates, further down, on the one
                // rebuilt from FEN, so the second check also shows that the rebuilt board accepts
                // each of the moves.
                const chess::ReadMovimiento bySan = chess::ReadMoveText(san, pos.tablero);
                ASSERT_TRUE(bySan.mov) << fen << " " << san << ": " << bySan.error;
                EXPECT_TRUE(SameMove(*bySan.mov, m)) << fen << " " << san;
                const chess::ReadMovimiento byCoordinates =
                    chess::ReadMoveText(chess::Coordinates(m), back.tablero);
                ASSERT_TRUE(byCoordinates.mov) << fen << " " << chess::Coordinates(m);
                EXPECT_TRUE(SameMove(*byCoordinates.mov, m)) << fen << " " << chess::Coordinates(m);
            }
            const MovimientoAjedrez m =
                legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
            // SAN has to be written before the move is played, since the piece, the capture and
            // any disambiguation are worked out from the board as it stood.
            record.AddMove(chess::San(pos.tablero, m));
            chess::Play(pos, m);
        }
        const games::ParsedRecord parsed = games::ParseMatchRecord(games::FormatMatchRecord(record));
        ASSERT_TRUE(parsed.record) << parsed.error;
        const chess::Replay replay = chess::ReplayMatch(*parsed.record);
        ASSERT_FALSE(replay.problem) << replay.problem->Text();
        // The full FEN is compared, so a replay that reached the right squares with wrong counters
        // or castling rights would fail too.
        EXPECT_EQ(chess::FormatFen(replay.posicion), chess::FormatFen(pos)) << "game " << game;
    }
}

}  // namespace
