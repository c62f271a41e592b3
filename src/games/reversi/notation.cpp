/*
 * Converts moves and positions to and from text, and replays saved matches through the same rules.
 * LegalMovimientos is the reference for what may be played: ReadMoveText accepts a move only if it
 * is in that list, and ReplayMatch sends each recorded move through ReadMoveText before Play
 * applies it. Faults come back as text in the result.
 */
#include "games/reversi/notation.h"

#include <bit>
#include <cctype>

#include "games/common/turn_line.h"
#include "games/reversi/estado_reversi.h"
#include "games/reversi/position_text.h"

namespace reversi {

namespace {

std::optional<Cell> CellOfText(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    // The cast matters because tolower is undefined for negative char values. "F5" gives x = 5 and
    // y = 4; other characters land outside the board and OnBoard refuses them.
    const int x = std::tolower(static_cast<unsigned char>(text[0])) - 'a';
    const int y = text[1] - '1';
    if (!OnBoard(x, y)) return std::nullopt;
    return Cell{x, y};
}

}  // namespace

std::string MoveText(const Movimiento& mov) {
    if (mov.pase) return std::string(kPassText);
    return {static_cast<char>('a' + mov.cell.x), static_cast<char>('1' + mov.cell.y)};
}

std::vector<Movimiento> LegalMovimientos(const Grid& grid, int player) {
    std::vector<Movimiento> out;
    for (MoveMask m = LegalMoves(grid, player); m != 0; m &= m - 1)
        out.push_back({false, CellOfBit(std::countr_zero(m))});
    if (out.empty() && LegalMoves(grid, Opponent(player)) != 0) out.push_back({true, {}});
    return out;
}

ReadMovimiento ReadMoveText(std::string_view text, const Grid& grid, int player) {
    Movimiento mov;
    if (text == kPassText) {
        mov.pase = true;
    } else if (const auto cell = CellOfText(text)) {
        mov.cell = *cell;
    } else {
        return {std::nullopt, "not a move: a cell is a-h and 1-8 (\"f5\"), a pass is --"};
    }
    const std::vector<Movimiento> legal = LegalMovimientos(grid, player);
    // Must come before legal.front() below, which needs a non-empty list.
    if (legal.empty()) return {std::nullopt, "the match is over"};
    for (const Movimiento& m : legal) {
        // Equality compares the cell too, so a pass matches only because both sides leave it at
        // its default.
        if (m == mov) return {mov, {}};
    }
    if (mov.pase) return {std::nullopt, "illegal move: a pass while a move is possible"};
    // A pass is listed only when it is the sole choice, so looking at the first entry is enough.
    if (legal.front().pase)
        return {std::nullopt, "illegal move: no move is possible, the player passes (--)"};
    return {std::nullopt, "illegal move"};
}

Grid Play(const Grid& grid, const Movimiento& mov, int player) {
    if (mov.pase) return grid;
    // Legality is not tested here; ReplayMatch calls this only with moves ReadMoveText has
    // accepted.
    return EstadoReversi(grid).ObtEstadoMov(mov.cell.x, mov.cell.y, player).matriz;
}

bool MatchOver(const Grid& grid) {
    return LegalMoves(grid, kPlayer1) == 0 && LegalMoves(grid, kPlayer2) == 0;
}

std::string PositionText(const Grid& grid, int turn) {
    // FormatPosition ends its last row with a line break, so the turn starts on a line of its own.
    return FormatPosition(grid) + games::TurnLine(turn);
}

ReadPosition ReadPositionText(std::string_view text) {
    const games::SplitPosition split = games::SplitTurnLine(text);
    // A turn of 0 marks a failed split; the board is not parsed then.
    if (split.turn == 0) return {std::nullopt, 0, split.error};
    ParsedPosition parsed = ParsePosition(split.board);
    if (!parsed.grid) return {std::nullopt, 0, parsed.error};
    return {parsed.grid, split.turn, {}};
}

Replay ReplayMatch(const games::MatchRecord& record) {
    Replay replay;
    games::HeaderRead read = games::ReadMatchHeader(record, games::kGameReversi, true);
    if (!read.header) {
        replay.problem = read.problem;
        return replay;
    }
    replay.header = read.header;
    replay.grid = StartGrid();
    replay.turn = read.header->firstPlayer;
    for (const games::RecordedMove& move : record.moves) {
        const ReadMovimiento mov = ReadMoveText(move.text, replay.grid, replay.turn);
        if (!mov.mov) {
            // The grid, turn and moves stay as they were just before the faulty move, and `over`
            // stays false.
            replay.problem = games::ReplayProblem{move.line, move.text, mov.error};
            return replay;
        }
        replay.grid = Play(replay.grid, *mov.mov, replay.turn);
        replay.moves.push_back(*mov.mov);
        // The turn passes on after every entry, so a match record must write its passes out as
        // moves.
        replay.turn = Opponent(replay.turn);
    }
    replay.over = MatchOver(replay.grid);
    return replay;
}

}  // namespace reversi
