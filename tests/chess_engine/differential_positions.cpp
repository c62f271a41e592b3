/*
 * Supplies chess positions in two ways: sampled from games played out from the start with a seeded
 * random source, and drawn by hand for special cases. A position is text, eight rows of letters,
 * with a 64-bit mask of the squares whose piece has moved. That text carries a game from ply to
 * ply: each ply sets it up as a TestBoard, lists the moves through MoveFactory, chooses one at
 * random or with a shallow AlphaBeta search, and then edits the text. The order of the random
 * draws is part of the result, so an added or moved draw changes the sampled positions.
 */
#include "chess_engine/differential_positions.h"

#include <cctype>
#include <optional>
#include <string>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/move_factory.h"
#include "engine/random_source.h"

namespace chess_engine::testing {

namespace {

using Color = Piece::playerColor;
using Type = Piece::pieceType;

constexpr int kMaxPlies = 120;
// Plies count from 0 and WHITE plays the even ones. Recording after plies 2, 4, 6 and so on
// therefore leaves BLACK to move in each recorded position; an odd step would mix the sides. One
// game gives at most 59 positions, from ply 2 to ply 118.
constexpr int kFirstRecordedPly = 2;
constexpr int kRecordEvery = 2;
constexpr int kEnginePlyChance = 50;  // in 100, for BLACK
constexpr int kEngineDepth = 2;

// Row 0 is BLACK's back row. A constexpr string cannot keep heap memory, so the rows rely on eight
// characters fitting inside the string object.
constexpr std::array<std::string, 8> kStart = {"rnbqkbnr", "pppppppp", "........", "........",
                                               "........", "........", "PPPPPPPP", "RNBQKBNR"};

// Plain coordinates, because a Move points at tiles of a board that is gone by the time the move
// is played.
struct PlyMove {
    int fromX, fromY, toX, toY;
};

// The pseudo-legal moves of one side in the search's order.
std::vector<PlyMove> SideMoves(const TestBoard& board, bool black) {
    std::vector<PlyMove> moves;
    // Row by row, then by column. The random choice is an index into this list, so another order
    // would give other games from the same seed.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            Piece* piece = board.PieceAt(x, y);
            if (piece == nullptr || piece->Type() == Type::UNKNOWN) continue;
            // Only BLACK is tested for, so any other colour counts as WHITE here. Games begin from
            // kStart and hold just the two colours.
            if ((piece->Player() == Color::BLACK) != black) continue;
            MoveFactory factory(Board::Instance());
            for (const Move& m : factory.GetMoves(piece, board.TileAt(x, y)->Position())) {
                moves.push_back({x, y, static_cast<int>(m.secondPosition->Position().x),
                                 static_cast<int>(m.secondPosition->Position().y)});
            }
        }
    }
    return moves;
}

// Plays `move` on the setup; returns whether it took a king.
bool Play(TestPosition& setup, const PlyMove& move) {
    char& from = setup.rows[move.fromY][move.fromX];
    char& to = setup.rows[move.toY][move.toX];
    // Must be read before the target letter is overwritten. The cast is needed because tolower is
    // undefined for negative char values.
    const bool kingTaken = std::tolower(static_cast<unsigned char>(to)) == 'k';
    to = from;
    from = '.';
    // A pawn reaching the far row becomes a queen, with no other choice offered: row 0 for WHITE,
    // row 7 for BLACK.
    if (to == 'P' && move.toY == 0) to = 'Q';
    if (to == 'p' && move.toY == 7) to = 'q';
    // The bit of a square is y * 8 + x. A pawn going from (4, 6) to (4, 4) clears bit 52 and sets
    // bit 36, so the flag travels with the piece and replaces that of a captured one.
    setup.moved &= ~(std::uint64_t{1} << (move.fromY * 8 + move.fromX));
    setup.moved |= std::uint64_t{1} << (move.toY * 8 + move.toX);
    return kingTaken;
}

}  // namespace

// Plays as many games as it takes to collect `count` positions and stops in mid-game once it has
// them; a count of zero or less gives an empty list. The outer loop ends because no king can fall
// before ply 2, so each game adds at least one position.
std::vector<TestPosition> SelfPlayPositions(int count, unsigned seed) {
    std::vector<TestPosition> positions;
    engine::SeededRandom random(seed);
    for (int game = 0; static_cast<int>(positions.size()) < count; ++game) {
        // No piece has moved at the start, hence the zero mask. The name is filled in on the
        // recorded copies only.
        TestPosition setup{"", kStart, 0};
        bool black = false;
        for (int ply = 0; ply < kMaxPlies && static_cast<int>(positions.size()) < count; ++ply) {
            std::vector<PlyMove> moves;
            std::optional<PlyMove> chosen;
            {
                // The board lives only within this block. SideMoves and the search both read it,
                // and it is gone before Play changes the text it was built from.
                TestBoard board(setup);
                moves = SideMoves(board, black);
                if (moves.empty()) break;
                // The chance is drawn only on BLACK's turn, as the search answers for BLACK. Draws
                // run from 0 to 99, so 50 of the 100 values lead to the engine.
                if (black && random.Range(0, 100) < kEnginePlyChance) {
                    const Move best = AlphaBeta(AlphaBeta::FixedDepth{kEngineDepth}).GetMove();
                    // When no move beats the floor the search answers with the same tile twice.
                    // Such an answer is dropped and the random choice below takes over.
                    if (best.pieceMoved != nullptr && best.firstPosition != best.secondPosition) {
                        chosen = PlyMove{static_cast<int>(best.firstPosition->Position().x),
                                         static_cast<int>(best.firstPosition->Position().y),
                                         static_cast<int>(best.secondPosition->Position().x),
                                         static_cast<int>(best.secondPosition->Position().y)};
                    }
                }
            }
            // The list is not empty here, since an empty one ended the game above. The upper bound
            // is exclusive, so the index stays in range.
            if (!chosen) chosen = moves[random.Range(0, static_cast<int>(moves.size()))];
            const bool kingTaken = Play(setup, *chosen);
            black = !black;
            if (ply >= kFirstRecordedPly && ply % kRecordEvery == 0) {
                TestPosition recorded = setup;
                // The ply in the name counts from 0: the first position of the first game is
                // selfplay_g0_p2, taken after three moves.
                recorded.name = "selfplay_g" + std::to_string(game) + "_p" + std::to_string(ply);
                positions.push_back(recorded);
            }
            // Comes after the recording, so a position whose king was just taken can be in the
            // list, as the last of its game.
            if (kingTaken) break;
        }
    }
    return positions;
}

std::vector<TestPosition> TacticalPositions() {
    // Besides ordinary tactics the list holds boards that play would not reach: a side without
    // pieces, eight kings each, unknown kinds and colours, and pawns standing on the row where
    // they would promote.
    std::vector<TestPosition> positions = {
        MakePosition("pawn_takes_queen", {"....k...", "........", "...p....", "....Q...", "........",
                                          "........", "........", "....K..."}),
        MakePosition("fork_knight", {"....k...", "........", "..n.....", "........", ".R...Q..", "........",
                                     "........", "....K..."}),
        MakePosition("king_en_prise_black", {"........", "....k...", "........", "....R...", "........",
                                             "........", "........", "K......."}),
        MakePosition("king_en_prise_white", {"....k...", "........", "........", "........", "....r...",
                                             "........", "........", "....K..."}),
        MakePosition("mutual_queens", {"...qk...", "........", "........", "........", "........", "........",
                                       "........", "...QK..."}),
        MakePosition("back_rank", {"......k.", ".....ppp", "........", "........", "........", "........",
                                   ".....PPP", "R.....K."}),
        MakePosition("no_black_pieces", {"........", "........", "........", "...K....", "........",
                                         "....Q...", "........", "........"}),
        MakePosition("black_blocked", {"k.......", "P.......", "KP......", "........", "........", "........",
                                       "........", "........"}),
        MakePosition("only_kings", {"....k...", "........", "........", "........", "........", "........",
                                    "........", "....K..."}),
        MakePosition("equal_trades", {"....k...", "........", "..r...r.", "........", "..R...R.", "........",
                                      "........", "....K..."}),
        MakePosition("promotion_row", {"....k...", "P.......", "........", "........", "........", "........",
                                       ".......p", "....K..."}),
        MakePosition("unknown_kinds", {"r...k..r", "pp.x.ppp", "..X.*...", "...pP...", ".*..X...", "..x..N..",
                                       "PP...PPP", "R...K..R"}),
        MakePosition("unknown_colours", {"r...k..r", "ppp..ppp", "..2.....", "...pP...", "...4....",
                                         "..N..3..", "PPP..PPP", "R...K..5"}),
        MakePosition("crowded_queens", {"qqqqkqqq", "........", "........", "........", "........",
                                        "........", "........", "QQQQKQQQ"}),
        MakePosition("many_kings", {"kkkk....", "....kkkk", "........", "........", "........", "........",
                                    "KKKK....", "....KKKK"}),
        MakePosition("pawn_walls", {"....k...", "pppppppp", "PPPPPPPP", "........", "........", "pppppppp",
                                    "PPPPPPPP", "....K..."}),
        MakePosition("sliders_stop", {"r..bk..r", ".....ppp", "........", "R..q....", "........", "..B.....",
                                      ".....PPP", "....K..R"}),
        MakePosition("knights_corners", {"n......n", "....k...", "........", "........", "........",
                                         "........", "....K...", "N......N"}),
        MakePosition("queen_trap", {"rn..k.nr", "ppp..ppp", "...p....", "....p...", "..B.P.q.", "........",
                                    "PPPP.PPP", "RNBQK..R"}),
        MakePosition("discovered", {"...rk...", "........", "...n....", "........", "........", "...Q....",
                                    "........", "...K...."}),
    };
    // Pawns whose flags contradict their rows: unmoved ones far up the board, moved ones at home.
    TestPosition odd = MakePosition("pawn_flags", {"....k...", "p..p....", "........", ".p...P..", "..P.p...",
                                                   "........", ".P....P.", "....K..."});
    // The shifts are y * 8 + x, so these four lines touch bits 25, 34, 11 and 54. The other pawns
    // keep the flags MakePosition gave them.
    odd.moved &= ~(std::uint64_t{1} << (3 * 8 + 1));  // BLACK pawn on (1, 3) may still go two squares
    odd.moved &= ~(std::uint64_t{1} << (4 * 8 + 2));  // WHITE pawn on (2, 4) likewise
    odd.moved |= std::uint64_t{1} << (1 * 8 + 3);     // BLACK pawn on (3, 1) has moved
    odd.moved |= std::uint64_t{1} << (6 * 8 + 6);     // WHITE pawn on (6, 6) has moved
    positions.push_back(odd);
    TestPosition none = MakePosition("pawns_never_moved", {"....k...", "........", "p.p.p.p.", ".P.P.P.P",
                                                           "p.p.p.p.", ".P.P.P.P", "........", "....K..."});
    // Clears the flags of the whole board, though no pawn stands on its home row. The front pawns
    // have two free squares ahead, such as (0, 5) and (0, 6) for the one on (0, 4), while the rear
    // ones have a pawn of their own on the second square.
    none.moved = 0;
    positions.push_back(none);
    return positions;
}

}  // namespace chess_engine::testing
