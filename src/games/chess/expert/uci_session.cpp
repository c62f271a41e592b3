/*
 * Reads UCI commands on the calling thread and runs each search on a worker thread, which prints
 * its progress and the final bestmove itself. Commands that replace the position, clear the table
 * or start a search go through StopSearch first, which sets stop_ and joins the worker. That join
 * is what lets the worker read position_ and use searcher_ without a lock; mutexes guard only the
 * output and the wait of an infinite search.
 */
#include "games/chess/expert/uci_session.h"

#include <algorithm>
#include <condition_variable>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "games/chess/expert/uci_text.h"

namespace chess::expert {

namespace {

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Moves expected in the rest of a game when the clock does not say.
constexpr int kDefaultMovesToGo = 30;
// Kept back from every budget for the answer to get out in time.
constexpr int kSafetyMillis = 15;

}  // namespace

// The clock is shared over the moves left, plus three quarters of the increment, and capped at a
// third of the clock: 60000 ms with a 1000 ms increment and no move count gives 2000 + 750 - 15 =
// 2735. The floor of 1 matters because a limit of 0 means no limit.
int MoveBudget(int timeLeft, int increment, int movesToGo) {
    const int togo = movesToGo > 0 ? movesToGo : kDefaultMovesToGo;
    int budget = timeLeft / togo + increment * 3 / 4;
    budget = std::min(budget, timeLeft / 3);
    return std::max(1, budget - kSafetyMillis);
}

UciSession::UciSession(std::ostream& out) : out_(out) {
    std::string error;
    position_ = *Position::FromFen(kStartFen, error);
}

// A std::thread must not be destroyed while joinable, so the worker is joined here.
UciSession::~UciSession() {
    StopSearch();
}

void UciSession::Write(const std::string& line) {
    std::lock_guard<std::mutex> lock(outMutex_);
    out_ << line << '\n';
    out_.flush();
}

// After an infinite go this returns only once stop_ is set, since the worker holds back its answer
// until then.
void UciSession::Wait() {
    if (worker_.joinable()) worker_.join();
}

void UciSession::StopSearch() {
    {
        // Setting stop_ under the mutex keeps the change from falling between the worker's test of
        // it and its sleep, where the wakeup would be lost.
        std::lock_guard<std::mutex> lock(stopMutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    Wait();
}

void UciSession::Run(std::istream& in) {
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!Handle(line)) break;
    }
    // When the input ends, a last search still answers: a bounded one when it is done, an infinite
    // one at once, as if stopped.
    if (infinite_) StopSearch();
    Wait();
}

bool UciSession::Handle(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::string rest;
    std::getline(words, rest);
    if (command.empty()) return true;
    if (command == "uci") {
        Write("id name Expert");
        Write("id author the board-games team");
        Write("uciok");
    } else if (command == "isready") {
        Write("readyok");
    } else if (command == "ucinewgame") {
        StopSearch();
        searcher_.Clear();
        SetPosition("startpos");
    } else if (command == "position") {
        StopSearch();
        SetPosition(rest);
    } else if (command == "go") {
        StopSearch();
        Go(rest);
    } else if (command == "stop") {
        StopSearch();
    } else if (command == "quit") {
        StopSearch();
        return false;
    } else if (command != "setoption" && command != "debug" && command != "ponderhit" &&
               command != "register") {
        Write("info string unknown command " + command);
    }
    return true;
}

// Works on a local position and assigns position_ only at the end, so a bad FEN or an illegal move
// halfway through the list leaves the old position in place.
void UciSession::SetPosition(const std::string& args) {
    std::istringstream words(args);
    std::string kind;
    words >> kind;
    std::string fen;
    std::string word;
    if (kind == "startpos") {
        fen = kStartFen;
        if (words >> word && word != "moves") {
            Write("info string expected moves after the position, not " + word);
            return;
        }
    } else if (kind == "fen") {
        while (words >> word && word != "moves") fen += (fen.empty() ? "" : " ") + word;
    } else {
        Write("info string position needs startpos or fen");
        return;
    }
    std::string error;
    std::optional<Position> pos = Position::FromFen(fen, error);
    if (!pos) {
        Write("info string bad fen: " + error);
        return;
    }
    while (words >> word) {
        const std::optional<Move> m = ParseMove(*pos, word);
        if (!m) {
            Write("info string illegal move " + word + " in " + pos->Fen());
            return;
        }
        Undo u;
        pos->Make(*m, u);
    }
    position_ = *pos;
}

void UciSession::Go(const std::string& args) {
    std::istringstream words(args);
    SearchLimits limits;
    limits.millis = 0;
    // -1 marks a clock that was not given, as 0 is a real reading.
    int times[2] = {-1, -1};
    int increments[2] = {0, 0};
    int movesToGo = 0;
    bool infinite = false;
    for (std::string word; words >> word;) {
        int value = 0;
        // Takes the next word even when it is no number, so in "depth x" both words are dropped
        // and the limit keeps its value.
        const auto number = [&] {
            std::string v;
            if (!(words >> v)) return false;
            try {
                value = std::stoi(v);
                return true;
            } catch (...) {
                return false;
            }
        };
        if (word == "infinite") {
            infinite = true;
        } else if (word == "movetime" && number()) {
            limits.millis = std::max(1, value - kSafetyMillis);
        } else if (word == "depth" && number()) {
            limits.depth = value;
        } else if (word == "nodes" && number()) {
            limits.nodes = static_cast<std::uint64_t>(std::max(1, value));
        } else if (word == "wtime" && number()) {
            times[0] = value;
        } else if (word == "btime" && number()) {
            times[1] = value;
        } else if (word == "winc" && number()) {
            increments[0] = value;
        } else if (word == "binc" && number()) {
            increments[1] = value;
        } else if (word == "movestogo" && number()) {
            movesToGo = value;
        }
    }
    const int side = position_.SideToMove();
    // An explicit movetime wins over the clock, and only the clock of the side to move counts.
    if (!infinite && limits.millis == 0 && times[side] >= 0)
        limits.millis = MoveBudget(times[side], increments[side], movesToGo);
    // The previous worker has been joined by now; clearing stop_ earlier could let it run on, and
    // assigning to a joinable worker_ would end the program.
    stop_ = false;
    infinite_ = infinite;
    worker_ = std::thread([this, limits, infinite] {
        Position pos = position_;
        const SearchResult r = searcher_.Search(pos, limits, stop_, [this](const SearchResult& it) {
            const auto millis = static_cast<long long>(it.millis);
            const long long nps = millis > 0 ? static_cast<long long>(it.nodes) * 1000 / millis : 0;
            std::ostringstream info;
            info << "info depth " << it.depth << " score " << ScoreText(it.score) << " nodes " << it.nodes
                 << " nps " << nps << " time " << millis << " pv";
            for (Move m : it.pv) info << ' ' << MoveText(m);
            Write(info.str());
        });
        // An infinite search answers only when told to stop, even when it has settled sooner.
        if (infinite) {
            std::unique_lock<std::mutex> lock(stopMutex_);
            // The predicate also catches a stop that arrived while the search was still running.
            stopped_.wait(lock, [this] { return stop_.load(); });
        }
        Write("bestmove " + MoveText(r.move));
    });
}

}  // namespace chess::expert
