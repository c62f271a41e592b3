// boardgames-tool chess uci: the chess expert as a UCI engine over standard input and output,
// playing standard chess.
#include <iostream>

#include "commands.h"
#include "games/chess/expert/uci_session.h"

namespace tool {

int RunChessUci(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: boardgames-tool chess uci (then UCI commands on standard input)\n";
        return 2;
    }
    chess::expert::UciSession session(out);
    session.Run(std::cin);
    return 0;
}

}  // namespace tool
