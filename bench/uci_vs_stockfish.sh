#!/usr/bin/env bash
# The chess expert's UCI engine against Debian's Stockfish held to UCI_Elo 1500, both at 200 ms per
# move ("go movetime"), alternating colours. The referee is this script with a third Stockfish
# process as its rules oracle: before every move it asks that process for the legal moves
# ("go perft 1") and whether the side to move is in check ("d"); a move not in the list loses the
# game for the engine that played it. Games end by the rules: checkmate, stalemate, threefold
# repetition, the 50-move rule and insufficient material (the last three from the FEN history the
# oracle prints). It prints every game, then W/D/L and the score from the expert's side.
#
#   bench/uci_vs_stockfish.sh [--games N] [--jobs J] [--millis M] [--elo E] [--tool PATH]
set -euo pipefail

games=40
jobs=4
millis=200
elo=1500
here="$(cd "$(dirname "$0")/.." && pwd)"
tool="$here/build/boardgames-tool"
while [ $# -gt 0 ]; do
    case "$1" in
        --games) games="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --millis) millis="$2"; shift 2 ;;
        --elo) elo="$2"; shift 2 ;;
        --tool) tool="$2"; shift 2 ;;
        *) echo "usage: $0 [--games N] [--jobs J] [--millis M] [--elo E] [--tool PATH]" >&2; exit 2 ;;
    esac
done
if [ ! -x "$tool" ]; then
    echo "$0: no boardgames-tool at $tool (build first, or pass --tool)" >&2
    exit 1
fi

need=()
command -v stockfish >/dev/null 2>&1 || [ -x /usr/games/stockfish ] || need+=(stockfish)
command -v python3 >/dev/null 2>&1 || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${need[@]}"
fi
stockfish="$(command -v stockfish || echo /usr/games/stockfish)"

exec python3 - "$tool" "$stockfish" "$games" "$jobs" "$millis" "$elo" <<'PY'
import concurrent.futures
import subprocess
import sys

tool, stockfish, games, jobs, millis, elo = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:])
# A game that no rule has ended by then is called a draw (the 50-move rule ends one long before).
max_plies = 1000


class Engine:
    """A UCI engine on pipes: one command line at a time, answers read up to a closing line."""

    def __init__(self, argv):
        self.p = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.send("uci")
        self.read_until(lambda line: line == "uciok")

    def send(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()

    def read_until(self, done):
        lines = []
        while True:
            line = self.p.stdout.readline()
            if not line:
                raise RuntimeError("the engine closed its output")
            line = line.strip()
            lines.append(line)
            if done(line):
                return lines

    def ready(self):
        self.send("isready")
        self.read_until(lambda line: line == "readyok")

    def position(self, moves):
        self.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))

    def bestmove(self, moves):
        self.position(moves)
        self.send("go movetime %d" % millis)
        last = self.read_until(lambda line: line.startswith("bestmove"))[-1]
        words = last.split()
        return words[1] if len(words) > 1 else "(none)"

    def quit(self):
        try:
            self.send("quit")
            self.p.wait(timeout=5)
        except Exception:
            self.p.kill()


class Referee(Engine):
    """Stockfish as the rules oracle: the legal moves, the check and the FEN of a position."""

    def legal_moves(self, moves):
        self.position(moves)
        self.send("go perft 1")
        lines = self.read_until(lambda line: line.startswith("Nodes searched"))
        return {line.split(":")[0] for line in lines if ":" in line and not line.startswith("Nodes")}

    def state(self, moves):
        self.position(moves)
        self.send("d")
        lines = self.read_until(lambda line: line.startswith("Checkers:"))
        fen = next(line[len("Fen: "):] for line in lines if line.startswith("Fen: "))
        in_check = lines[-1].strip() != "Checkers:"
        return fen, in_check


def insufficient(fen):
    placement = fen.split()[0]
    pieces = [c for c in placement if c.isalpha() and c not in "kK"]
    if any(c in "pPrRqQ" for c in pieces):
        return False
    if len(pieces) <= 1:
        return True
    if all(c in "bB" for c in pieces):
        colours = set()
        rank = 7
        file = 0
        for c in placement:
            if c == "/":
                rank -= 1
                file = 0
            elif c.isdigit():
                file += int(c)
            else:
                if c in "bB":
                    colours.add((file + rank) % 2)
                file += 1
        return len(colours) == 1
    return False


def play(game):
    expert_white = game % 2 == 0
    expert = Engine([tool, "chess", "uci"])
    opponent = Engine([stockfish])
    referee = Referee([stockfish])
    try:
        opponent.send("setoption name UCI_LimitStrength value true")
        opponent.send("setoption name UCI_Elo value %d" % elo)
        opponent.send("setoption name Threads value 1")
        opponent.send("setoption name Hash value 16")
        for e in (expert, opponent):
            e.send("ucinewgame")
            e.ready()
        moves = []
        seen = {}
        while True:
            fen, in_check = referee.state(moves)
            fields = fen.split()
            key = " ".join(fields[:4])
            seen[key] = seen.get(key, 0) + 1
            legal = referee.legal_moves(moves)
            white_to_move = fields[1] == "w"
            if not legal:
                if not in_check:
                    return game, 0.5, "stalemate", len(moves)
                expert_won = white_to_move != expert_white
                return game, 1.0 if expert_won else 0.0, "checkmate", len(moves)
            if seen[key] >= 3:
                return game, 0.5, "threefold repetition", len(moves)
            if int(fields[4]) >= 100:
                return game, 0.5, "50-move rule", len(moves)
            if insufficient(fen):
                return game, 0.5, "insufficient material", len(moves)
            if len(moves) >= max_plies:
                return game, 0.5, "ply limit", len(moves)
            expert_to_move = white_to_move == expert_white
            move = (expert if expert_to_move else opponent).bestmove(moves)
            if move not in legal:
                name = "expert" if expert_to_move else "stockfish"
                return game, 0.0 if expert_to_move else 1.0, "illegal move by %s: %s after %s" % (
                    name, move, " ".join(moves) or "the start"), len(moves)
            moves.append(move)
    finally:
        for e in (expert, opponent, referee):
            e.quit()


wins = draws = losses = illegal = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for game, points, reason, plies in pool.map(play, range(games)):
        colour = "white" if game % 2 == 0 else "black"
        verdict = {1.0: "win", 0.5: "draw", 0.0: "loss"}[points]
        print("game %d: expert %s, %s (%s, %d plies)" % (game + 1, colour, verdict, reason, plies), flush=True)
        wins += points == 1.0
        draws += points == 0.5
        losses += points == 0.0
        illegal += reason.startswith("illegal")
score = wins + draws / 2
print("W/D/L %d/%d/%d, score %.1f of %d (%.1f %%), illegal moves %d, Stockfish UCI_Elo %d, %d ms per move" % (
    wins, draws, losses, score, games, 100.0 * score / games, illegal, elo, millis))
PY
