#!/usr/bin/env bash
# The screenshot mode's --continue --print-position against boardgames-tool match check: for each
# saved match of tests/tool_data, put in the data folder of a fresh XDG_DATA_HOME as the app keeps
# it, the position the continued scene shows is the one the tool prints; the run leaves the file as
# it was; a file that does not replay is refused and left in place.
#   tests/e2e/continue_e2e.sh path/to/boardgames path/to/boardgames-tool tests/tool_data
set -euo pipefail

bin=${1:?usage: continue_e2e.sh BOARDGAMES TOOL DATA}
tool=${2:?usage: continue_e2e.sh BOARDGAMES TOOL DATA}
data=${3:?usage: continue_e2e.sh BOARDGAMES TOOL DATA}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
folder="$XDG_DATA_HOME/tablerogames/boardgames"
mkdir -p "$folder"
fail() { echo "continue_e2e: $*" >&2; exit 1; }

for pair in chess:Ajedrez checkers:Damas morris:Molino reversi:Reversi; do
  game=${pair%%:*}
  scene=Scenes/${pair##*:}
  rm -f "$folder"/saved-*
  cp "$data/match_$game.pgn" "$folder/saved-$game.pgn"
  "$tool" match check "$data/match_$game.pgn" >"$work/tool.txt" || fail "match check refused match_$game.pgn"
  "$bin" --screenshot "$work/$game.png" --scene "$scene" --seconds 0.1 --continue --print-position \
    >"$work/shot.txt" 2>"$work/shot.err" || fail "$game: the screenshot mode did not continue: $(cat "$work/shot.err")"
  diff "$work/tool.txt" "$work/shot.txt" >&2 || fail "$game: the continued match shows another position"
  cmp -s "$data/match_$game.pgn" "$folder/saved-$game.pgn" || fail "$game: the run changed the saved file"
done

rm -f "$folder"/saved-*
cp "$data/match_chess_illegal.pgn" "$folder/saved-chess.pgn"
if "$bin" --screenshot "$work/bad.png" --scene Scenes/Ajedrez --seconds 0.1 --continue 2>"$work/bad.err"; then
  fail "a saved match with an illegal move was continued"
fi
grep -q "does not replay: line " "$work/bad.err" || fail "no line names the problem: $(cat "$work/bad.err")"
[ -f "$folder/saved-chess.pgn" ] || fail "the screenshot mode moved the user's file"
echo "continue_e2e: OK"
