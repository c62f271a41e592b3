// chess-engine bestmove FILE [--depth D | --level L --seed S] [--moved-pawns auto|none]
// Reads a position, runs the engine's search for BLACK and prints the chosen move, its score and
// the number of AB calls, or "no move" (exit status 3) when no BLACK move beats the search's floor:
// BLACK has no move, or every move loses its king within the search.

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "chess_engine/alpha_beta.h"
#include "chess_engine/board.h"
#include "chess_engine/position_text.h"
#include "commands.h"
#include "engine/platform_services.h"
#include "engine/random_source.h"
#include "tool_input.h"

namespace tool {

namespace {

// Turns a command line into a single engine search and one line of result. RunChessEngine checks
// the subcommand word, ParseOptions fills Options from the rest, and Bestmove reads the file, puts
// the parsed grid on the shared Board and has AlphaBeta search it. The board has to be filled
// before the search runs, since the search is given a level or a depth but no position, and it is
// emptied again once the result is printed. Results go to out and messages to err.
constexpr int kDefaultDepth = 4;
constexpr int kMinDepth = 1;
constexpr int kMaxDepth = 8;
// The app's computer levels; the search tells apart 2, 3 and the rest.
constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 5;
constexpr std::uint32_t kDefaultSeed = 1;
// 2 stands for a wrong command line, 1 for a file that cannot be read or parsed, and 3 for a
// readable position in which the search finds no move, so a script can tell them apart without
// reading the text.
constexpr int kUsageError = 2;
constexpr int kInputError = 1;
constexpr int kNoMove = 3;

// depth and level stay empty unless given, which lets ParseOptions refuse clashing options and
// Bestmove pick its kind of search. After a successful parse at most one of them is set.
struct Options {
    std::string file;
    std::optional<int> depth;
    std::optional<int> level;
    std::uint32_t seed = kDefaultSeed;
    // Needed beside seed because `--seed 1` leaves the same value there as the default.
    bool seedGiven = false;
    chess_engine::MovedPawns movedPawns = chess_engine::MovedPawns::kAuto;
};

// Search diagnostics go to the error stream, one per line.
class StreamLog final : public engine::Log {
  public:
    explicit StreamLog(std::ostream& os) : os_(os) {}
    void Write(std::string_view line) override { os_ << "boardgames-tool chess-engine: " << line << "\n"; }

  private:
    // Held by reference, so the stream must outlive the log.
    std::ostream& os_;
};

// Reads the words after "bestmove"; false with a message on a bad or missing argument.
bool ParseOptions(const Args& args, Options& options, std::string& error) {
    std::set<std::string> given;
    // Starts at 1 because args[0] is the word bestmove, already checked by RunChessEngine.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        if (word == "--depth" || word == "--level" || word == "--seed" || word == "--moved-pawns") {
            if (!hasValue) {
                error = word + " needs a value";
                return false;
            }
            // insert reports false for a word already in the set, so a repeated option is an error
            // instead of the last one winning.
            if (!given.insert(word).second) {
                error = word + " is given more than once";
                return false;
            }
            // Steps over the value so the loop does not read it again as a file or an option. The
            // word after an option counts as its value even when it starts with a dash.
            const std::string& value = args[++i];
            if (word == "--moved-pawns") {
                if (value == "auto") {
                    options.movedPawns = chess_engine::MovedPawns::kAuto;
                } else if (value == "none") {
                    options.movedPawns = chess_engine::MovedPawns::kNone;
                } else {
                    error = "--moved-pawns takes auto or none";
                    return false;
                }
                continue;
            }
            // Held as long long so the range checks see the number before it is narrowed:
            // 4294967297 cast straight to 32 bits would pass as seed 1.
            long long number = 0;
            if (!ParseNumber(value, number)) {
                error = word + " takes a whole number, got '" + value + "'";
                return false;
            }
            if (word == "--depth") {
                if (number < kMinDepth || number > kMaxDepth) {
                    error = "--depth must be between " + std::to_string(kMinDepth) + " and " +
                            std::to_string(kMaxDepth) + " (a search of no ply chooses no move)";
                    return false;
                }
                options.depth = static_cast<int>(number);
            } else if (word == "--level") {
                if (number < kMinLevel || number > kMaxLevel) {
                    error = "--level takes the computer levels " + std::to_string(kMinLevel) + " to " +
                            std::to_string(kMaxLevel) +
                            " (3 always searches 4 plies, 2 draws 2, 3 or 4 plies at 30/30/40 in 100, and 1, "
                            "4 and 5 "
                            "alike at 40/40/20)";
                    return false;
                }
                options.level = static_cast<int>(number);
            } else {
                if (number < 0 || number > UINT32_MAX) {
                    error = "--seed must be between 0 and " + std::to_string(UINT32_MAX);
                    return false;
                }
                options.seed = static_cast<std::uint32_t>(number);
                options.seedGiven = true;
            }
        } else if (!word.empty() && word[0] == '-') {
            error = "unknown option '" + word + "'";
            return false;
        } else if (options.file.empty()) {
            // An empty word also lands here and leaves file empty, so with no other FILE it ends
            // in the missing message below.
            options.file = word;
        } else {
            error = "more than one FILE given";
            return false;
        }
    }
    if (options.file.empty()) {
        error = "FILE is missing";
        return false;
    }
    // Checked after the loop so the order of the words does not matter. The two ways exclude each
    // other: a fixed-depth search takes no random source, and a level sets the depth itself.
    if (options.depth && (options.level || options.seedGiven)) {
        error = "--depth cannot be combined with --level or --seed";
        return false;
    }
    // Without a level Bestmove runs a fixed-depth search, which would ignore the seed.
    if (options.seedGiven && !options.level) {
        error = "--seed needs --level";
        return false;
    }
    return true;
}

int Bestmove(const Args& args, std::ostream& out, std::ostream& err) {
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        err << "boardgames-tool chess-engine: " << error << "\n";
        return kUsageError;
    }
    const std::optional<std::string> text = ReadFile(options.file);
    if (!text) {
        err << "boardgames-tool chess-engine: cannot read '" << options.file << "'\n";
        return kInputError;
    }
    std::optional<chess_engine::TextPosition> position =
        chess_engine::ParsePosition(chess_engine::SplitRows(*text), options.movedPawns, error);
    if (!position) {
        err << "boardgames-tool chess-engine: " << options.file << ": " << error << "\n";
        return kInputError;
    }

    chess_engine::Board& board = chess_engine::Board::Instance();
    // Only the grid is handed over; position itself stays in scope to the end of the function,
    // past the search and the printing.
    board._board = std::move(position->grid);
    engine::SeededRandom random(options.seed);
    StreamLog log(err);
    // A level search draws from the seeded source, so the same level and seed repeat the same
    // draws. With neither --level nor --depth the search is fixed at 4 plies. Only the fixed-depth
    // form is given the log.
    chess_engine::AlphaBeta search =
        options.level ? chess_engine::AlphaBeta(*options.level, random)
                      : chess_engine::AlphaBeta(
                            chess_engine::AlphaBeta::FixedDepth{options.depth.value_or(kDefaultDepth)}, &log);
    const chess_engine::Move move = search.GetMove();
    // The pieces go away with this function; leave no grid that refers to them.
    const auto forgetGrid = [&board] { board._board = chess_engine::Board::Grid{}; };
    // Guards the pointer reads in the result line below. A score equal to kLowestScore already
    // counts as no move, hence <= and not <.
    if (move.firstPosition == nullptr || move.secondPosition == nullptr ||
        move.score <= chess_engine::kLowestScore) {
        out << "no move\n";
        // The depth is asked of the search because options.depth is empty when a level was given.
        err << "boardgames-tool chess-engine: no BLACK move scores above " << chess_engine::kLowestScore
            << ": BLACK has no move, or every move loses its king within " << search.MaxDepth() << " plies\n";
        forgetGrid();
        return kNoMove;
    }
    // Printed before the grid is forgotten, while the squares behind the two pointers are still
    // there to read. A move from (2, 1) to (2, 3) starts the line with "move 2 1 2 3"; the casts
    // keep the coordinates whole numbers.
    out << "move " << static_cast<int>(move.firstPosition->Position().x) << " "
        << static_cast<int>(move.firstPosition->Position().y) << " "
        << static_cast<int>(move.secondPosition->Position().x) << " "
        << static_cast<int>(move.secondPosition->Position().y) << " score " << move.score << " nodes "
        << search.NodeCount() << "\n";
    forgetGrid();
    return 0;
}

}  // namespace

int RunChessEngine(const Args& args, std::ostream& out, std::ostream& err) {
    // The empty test comes first so that args[0] is read only when there is one.
    if (args.empty() || args[0] != "bestmove") {
        err << "usage: boardgames-tool chess-engine bestmove FILE [--depth D | --level L --seed S] "
               "[--moved-pawns auto|none]\n";
        return kUsageError;
    }
    return Bestmove(args, out, err);
}

}  // namespace tool
