#pragma once

#include <atomic>
#include <condition_variable>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>

#include "games/chess/expert/position.h"
#include "games/chess/expert/search.h"

namespace chess::expert {

// The expert as a UCI engine playing standard chess: reads commands line by line (uci, isready,
// ucinewgame, position, go, stop, quit) and answers on `out`. A "go" searches on a thread of its
// own, so that "stop" and "isready" are read meanwhile; every "go" is answered by one "bestmove",
// also when it was stopped. Malformed commands are answered by an "info string" line and
// change nothing.
class UciSession {
  public:
    explicit UciSession(std::ostream& out);
    ~UciSession();
    UciSession(const UciSession&) = delete;
    UciSession& operator=(const UciSession&) = delete;

    // Handles one line; false after "quit".
    bool Handle(const std::string& line);
    // Reads `in` to its end or "quit", then waits for the search running, if any.
    void Run(std::istream& in);
    // Waits for the running search's "bestmove" (tests use it; the session itself does too).
    void Wait();

  private:
    void Write(const std::string& line);
    void SetPosition(const std::string& args);
    void Go(const std::string& args);
    void StopSearch();

    std::ostream& out_;
    std::mutex outMutex_;
    Position position_;
    Searcher searcher_;
    std::atomic<bool> stop_{false};
    // Wakes an infinite search that has finished and waits for "stop" to answer.
    std::mutex stopMutex_;
    std::condition_variable stopped_;
    std::thread worker_;
    // The running search waits for "stop" (go infinite).
    bool infinite_ = false;
};

// The time one move may take, in milliseconds, from the clock of the side to move, its
// increment and the moves left to the next time control (0 when unknown).
int MoveBudget(int timeLeft, int increment, int movesToGo);

}  // namespace chess::expert
