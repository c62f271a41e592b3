// boardgames-tool: command-line access to the games' rules, computer players and content checks.
// Everything runs on the headless backend, driving the same classes as the app.
#include <iostream>
#include <string_view>

#include "commands.h"

namespace {

// Picks a command by the first word of the command line and hands it the remaining words. One
// table, kSubcommands, ties each name to its function and usage line: main searches it to
// dispatch, PrintCommands lists its usage lines, and the unknown-command message lists its names.
// Help and version are answered before the table is searched. The chosen function's return value
// becomes the exit status of the process, while a missing or unknown command is answered on the
// error stream with status 2.
struct Subcommand {
    std::string_view name;
    // A plain function pointer, which lets the table be constexpr; a command's function must have
    // exactly this signature, as those in commands.h do.
    int (*run)(const tool::Args&, std::ostream&, std::ostream&);
    // Leaves out the program's name, which PrintCommands puts in its heading. The forms of one
    // command share a single line, parted by a bar.
    std::string_view usage;
};

// A new row is enough for the dispatch, the usage list and the unknown-command message, but
// kDetails is separate text and has to be extended by hand. Names must differ, since main takes
// the first match, and the rows are printed in this order. The views point at string literals,
// which live as long as the program.
constexpr Subcommand kSubcommands[] = {
    {"texts", tool::RunTexts, "texts check FILE | texts get FILE LANG CODE"},
    {"reversi", tool::RunReversi,
     "reversi perft N | reversi values FILE | reversi think FILE [--millis M | --depth D]"},
    {"checkers", tool::RunCheckers,
     "checkers perft N | checkers values FILE | checkers think FILE [--millis M | --depth D]"},
    {"chess", tool::RunChess, "chess perft N [FEN] | chess think FILE [--millis M | --depth D] | chess uci"},
    {"selfplay", tool::RunSelfplay,
     "selfplay reversi|checkers|morris --games N --seed S [--levels A,B] [--millis M] [--every-frame] | "
     "selfplay chess --games N --seed S [--level B | --levels A,B] [--millis M] [--every-frame]"},
    {"chess-engine", tool::RunChessEngine,
     "chess-engine bestmove FILE [--depth D | --level L --seed S] [--moved-pawns auto|none]"},
    {"morris", tool::RunMorris,
     "morris perft N [FILE] | morris values FILE | morris think FILE [--millis M | --depth D]"},
    {"match", tool::RunMatch, "match check FILE"},
};

// What each command takes, for --help.
constexpr std::string_view kDetails =
    "  texts check FILE         report every problem of a translation table as FILE:LINE:COLUMN (from 1)\n"
    "  texts get FILE LANG CODE print one text; LANG is one of EN ES FR PT RU DE IT ID\n"
    "  reversi perft N          count the move sequences of N plies from the start, N from 0 to 12\n"
    "  reversi values FILE      the computer player's value of each legal move of player 2\n"
    "  reversi think FILE       the expert's move for the player to move in FILE (a position followed by\n"
    "                           `turn P`, as match check prints it): the move first (\"--\" a pass), then\n"
    "                           its score in hundredths of a disc (\"exact\": the final margin with best\n"
    "                           play), depth, nodes and time; --millis M (default 1000) or --depth D\n"
    "  selfplay reversi         whole matches of the computer against itself through the real scene:\n"
    "                           --games N (1 or more), --seed S (0 to 4294967295),\n"
    "                           --levels A,B (player 1's level A from 1 to 5, player 2's B from 1 to 4;\n"
    "                           4 is the expert for either player), --millis M (the expert's budget per\n"
    "                           move, default 1000)\n"
    "  selfplay checkers        the same for checkers, with the same options; a match over 400 turns is "
    "undecided\n"
    "  selfplay chess           the same for chess: --games N, --seed S, --level B (the computer's level, 1 "
    "to 4);\n"
    "                           player 1 plays random legal moves; a match over 300 plies is undecided;\n"
    "                           --levels A,B with A 4 makes player 1 the Expert; --millis M is the\n"
    "                           Expert's budget per move (default 1000)\n"
    "  selfplay morris          the same for nine men's morris, with the same options (moves are drags)\n"
    "  morris perft N [FILE]    count the sequences of N complete turns from FILE (default: the empty "
    "board)\n"
    "  morris values FILE       the computer player's exact value of each candidate of player 2\n"
    "  morris think FILE        the expert's turn for the player to move in FILE (a position as match\n"
    "                           check prints it): the turn in notation, then its score, depth, nodes and\n"
    "                           time; --millis M (default 1000) or --depth D (1 to 60); exit status 3 and\n"
    "                           \"no move\" when the player to move has lost\n"
    "  checkers perft N         count the sequences of N complete turns from the start, N from 0 to 11\n"
    "  checkers values FILE     the computer player's value of each candidate move of player 2\n"
    "  checkers think FILE      the same as morris think, for checkers\n"
    "  chess perft N [FEN]      count the move sequences of N plies from FEN (default: the start), N 0 to 6\n"
    "  chess think FILE         the expert's move for the side to move in FILE (one FEN line, as match\n"
    "                           check prints it) under the app's rules: the move in SAN first, then its\n"
    "                           score (cp N in centipawns, or mate N in moves), depth, nodes and time;\n"
    "                           --millis M (default 1000) or --depth D\n"
    "  chess uci                the chess expert as a UCI engine on standard input and output, playing\n"
    "                           standard chess (castling not out of, through or into check; draws)\n"
    "  chess-engine bestmove FILE  the engine's move for black: --depth D (0 to 8), or --level L with\n"
    "                           --seed S (0 to 4294967295) as the app plays; --moved-pawns auto (pawns off\n"
    "                           their first row count as moved, the default) or none\n"
    "A reversi FILE is 8 lines of 8 cells: '.' empty, '1' and '2' the players' discs, row 1 at the top.\n"
    "A checkers FILE is 8 lines of 8 squares: '.' empty, '1' '2' the players' men, 'A' 'B' their kings.\n"
    "A morris FILE is 3 lines of 8 points (squares 0-2 by ring index: '.', '1', '2'), then\n"
    "'toplace A B', 'turn P' and, for values, 'decide place|move|remove'.\n"
    "A chess FILE is 8 lines of 8 squares: '.' empty, KQRBNP white and kqrbnp black, black's side first.\n"
    "  match check FILE         replay a saved match (PGN tags and moves) through its game's rules and\n"
    "                           print the final position and 'turn P', or the first line that does not\n"
    "                           replay\n"
    "A chess position is printed as FEN; the other games' positions in their FILE formats.\n"
    "  --help                   this text;  --version  the tool's version\n";

// Takes the stream as a parameter because the same list is a requested answer on standard output
// for --help and part of an error message on standard error otherwise.
void PrintCommands(std::ostream& os) {
    os << "usage: boardgames-tool COMMAND ...\n";
    for (const auto& sub : kSubcommands) os << "  " << sub.usage << "\n";
}

// Returns the exit status for a wrong command line, so main can print and leave in one statement.
// It is the same 2 that the commands return for their own usage errors.
int PrintUsage(std::ostream& os) {
    PrintCommands(os);
    os << "(boardgames-tool --help tells more)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before argv[1] is read: with no command word there is nothing there to make a
    // name from.
    if (argc < 2) return PrintUsage(std::cerr);
    // As a string_view the word is compared by its characters; comparing the char pointers with ==
    // would compare addresses. The text belongs to argv, which lasts as long as main runs.
    const std::string_view name = argv[1];
    // Only the first word is tested, so `boardgames-tool chess --help` is passed on to RunChess
    // with --help as its argument.
    if (name == "--help" || name == "-h") {
        // Help that was asked for is a success: it goes to standard output and ends with status 0,
        // unlike PrintUsage. The short list comes first, then the details after a blank line.
        PrintCommands(std::cout);
        std::cout << "\n" << kDetails;
        return 0;
    }
    if (name == "--version") {
        std::cout << "boardgames-tool " << BOARDGAMES_APP_VERSION << "\n";
        return 0;
    }
    for (const auto& sub : kSubcommands) {
        // Skips the program's name and the command's. For `boardgames-tool chess perft 3` argc is
        // 4 and the command gets "perft" and "3"; for `boardgames-tool chess` both ends of the
        // range are argv + 2 and it gets an empty list, so a command must check the size before it
        // reads args[0].
        if (sub.name == name) return sub.run(tool::Args(argv + 2, argv + argc), std::cout, std::cerr);
    }
    // Reached only when no row matched, since a match returns from inside the loop.
    std::cerr << "boardgames-tool: unknown command '" << name << "'; the commands are";
    // The space goes before each name, so the list follows on from "are" and leaves no trailing
    // blank ahead of the closing bracketed hint.
    for (const auto& sub : kSubcommands) std::cerr << ' ' << sub.name;
    std::cerr << " (or --help, --version)\n";
    return PrintUsage(std::cerr);
}
