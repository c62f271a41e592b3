#include <ostream>

#include "commands.h"

namespace tool {

// Filled in when this command's subsystem lands.
int RunChessEngine(const Args&, std::ostream&, std::ostream& err) {
    err << "boardgames-tool: this command is not available yet\n";
    return 2;
}

}  // namespace tool
