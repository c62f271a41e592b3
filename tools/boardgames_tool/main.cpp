// boardgames-tool: command-line access to the games' rules, computer players and content checks.
// Everything runs on the headless backend, driving the same classes as the app.
#include <iostream>
#include <string_view>

#include "commands.h"

namespace {

struct Subcommand {
    std::string_view name;
    int (*run)(const tool::Args&, std::ostream&, std::ostream&);
    std::string_view usage;
};

constexpr Subcommand kSubcommands[] = {
    {"texts", tool::RunTexts, "texts check FILE | texts get FILE LANG CODE"},
    {"reversi", tool::RunReversi, "reversi perft N | reversi values FILE"},
    {"selfplay", tool::RunSelfplay, "selfplay reversi|morris --games N --seed S [--levels A,B]"},
    {"chess-engine", tool::RunChessEngine,
     "chess-engine bestmove FILE [--depth D | --level L --seed S] [--moved-pawns auto|none]"},
    {"morris", tool::RunMorris, "morris perft N [FILE] | morris values FILE"},
};

int PrintUsage(std::ostream& os) {
    os << "usage: boardgames-tool COMMAND ...\n";
    for (const auto& sub : kSubcommands) os << "  " << sub.usage << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return PrintUsage(std::cerr);
    const std::string_view name = argv[1];
    for (const auto& sub : kSubcommands) {
        if (sub.name == name) return sub.run(tool::Args(argv + 2, argv + argc), std::cout, std::cerr);
    }
    std::cerr << "boardgames-tool: unknown command '" << name << "'\n";
    return PrintUsage(std::cerr);
}
