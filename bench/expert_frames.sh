#!/usr/bin/env bash
# The Expert level in the real window under Xvfb: in each game against the computer at level 4,
# with hints asked for on the person's turns, the longest frame and the main thread's share of the
# computer's turns.
#   bench/expert_frames.sh [path/to/boardgames]     (default build/boardgames)
# Each game plays for SECONDS_PER_GAME (default 30) with a person's tap on the board every 0.25 s
# (reversi, checkers, morris: the board's cells or points in a fixed walk, illegal taps ignored;
# chess: a fixed list of white moves, one every 4 s) and Shift+H (the hint) every 3 s.
# Prints per game:
#   - the app's own frame figures (BOARDGAMES_TRACE_FRAMES): frames worked, the longest frame's
#     work (events, step, drawing), the mean, and how many took longer than 16.7 ms, each of those
#     with its app time (the scene's first frames rasterize the pictures);
#   - the computer's expert turns played, the hints shown, and the CPU time of the main thread and of the other
#     threads (the search worker) over the match, from /proc/PID/task/*/schedstat, with the main
#     thread's time per computer turn.
# Aim: no frame over 16.7 ms because of a search; the main thread's work per computer turn (its
# whole CPU time, drawing included, over the turns) stays far below the turn's one second.
# Not a test: the figures depend on the machine and on what else it is doing.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/boardgames}
seconds=${SECONDS_PER_GAME:-30}
for tool in Xvfb xdotool awk; do command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }; done
[[ -x "$bin" ]] || { echo "no $bin: build it first (cmake --build build --target boardgames)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export XDG_DATA_HOME="$work/data"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Canvas point -> screen point in the app's window (letterboxed as the app does).
click_canvas() {  # click_canvas WINDOW X Y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$2" -v y="$3" 'BEGIN {
    s = (w / 720 < h / 1280) ? w / 720 : h / 1280
    printf "%d %d\n", (w - 720 * s) / 2 + x * s, (h - 1280 * s) / 2 + y * s }' | {
    read -r wx wy
    xdotool mousemove --window "$1" "$wx" "$wy" click 1
  }
}
# CPU nanoseconds of the main thread, and of all the process's threads.
main_ns() { awk '{print $1}' "/proc/$1/task/$1/schedstat"; }
all_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }

# play GAME SCENE ROOT BOARD_PATH EXPERT_LOG_LINE HINT_LOG_LINE MOVER
# MOVER is a function called with the window, the board's rect and the step number.
play() {
  local game=$1 scene=$2 root=$3 board=$4 turn_line=$5 hint_line=$6 mover=$7 window
  "$bin" --screenshot "$work/layout.png" --scene "$scene" --seconds 1 \
    --print-rect "$root/Dificultad/Card/Nivel4" --print-rect "$board" >"$work/rects" 2>/dev/null
  rect() { grep -F "$1 " "$work/rects" | head -1 | awk '{print $2, $3, $4, $5}'; }
  read -r lx ly lw lh < <(rect "$root/Dificultad/Card/Nivel4")
  read -r bx by bw bh < <(rect "$board")

  BOARDGAMES_TRACE_FRAMES=1 "$bin" --no-analytics --scene "$scene" >"$work/$game.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Board games$' | head -1)
  sleep 2
  click_canvas "$window" "$(awk -v a="$lx" -v b="$lw" 'BEGIN{print a + b / 2}')" \
    "$(awk -v a="$ly" -v b="$lh" 'BEGIN{print a + b / 2}')"
  local m0 a0 m1 a1 steps=$((seconds * 4))
  m0=$(main_ns "$app_pid")
  a0=$(all_ns "$app_pid")
  for i in $(seq 0 $((steps - 1))); do
    ((i % 12 == 6)) && xdotool key --window "$window" shift+h
    "$mover" "$window" "$bx" "$by" "$bw" "$bh" "$i"
    sleep 0.25
  done
  m1=$(main_ns "$app_pid")
  a1=$(all_ns "$app_pid")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  local turns hints
  turns=$(grep -c "$turn_line" "$work/$game.log" || true)
  hints=$(grep -c "$hint_line: suggests" "$work/$game.log" || true)
  echo "$game: $(grep -o 'Frames: .*' "$work/$game.log" | tail -1)"
  grep -o 'Frame over budget: .*' "$work/$game.log" | sed "s/^/$game: /" || true
  awk -v g="$game" -v t="$turns" -v h="$hints" -v m=$((m1 - m0)) -v o=$((a1 - a0 - (m1 - m0))) -v s="$seconds" 'BEGIN {
    printf "%s: %d expert turns and %d hints in %d s; CPU: main thread %.1f ms, other threads %.1f ms", g, t, h, s, m / 1e6, o / 1e6
    if (t + h > 0) printf "; main thread %.2f ms per search", m / 1e6 / (t + h)
    printf "\n" }'
}

# A walk over an N x N grid laid on the board (cells, squares or the morris lattice).
grid_tap() {  # grid_tap WINDOW X Y W H N STEP
  local n=$6 cell=$((($7 * 29) % ($6 * $6)))
  click_canvas "$1" "$(awk -v a="$2" -v b="$4" -v c=$((cell % n)) -v n="$n" 'BEGIN{print a + (c + 0.5) * b / n}')" \
    "$(awk -v a="$3" -v b="$5" -v r=$((cell / n)) -v n="$n" 'BEGIN{print a + (r + 0.5) * b / n}')"
}
reversi_mover() { grid_tap "$1" "$2" "$3" "$4" "$5" 8 "$6"; }
checkers_mover() { grid_tap "$1" "$2" "$3" "$4" "$5" 8 "$6"; }
# The morris points lie on a 7 x 7 lattice inside the board's 32 px frame plus 24 px.
morris_mover() {
  grid_tap "$1" "$(awk -v a="$2" 'BEGIN{print a + 12}')" "$(awk -v a="$3" 'BEGIN{print a + 12}')" \
    "$(awk -v a="$4" 'BEGIN{print a - 24}')" "$(awk -v a="$5" 'BEGIN{print a - 24}')" 7 "$6"
}
# White's moves as (x, y) of the board's squares, row 0 at black's side; one every 16 steps (4 s,
# the computer's pause and search between). A move the position does not allow is ignored.
chess_moves=("4 6 4 4" "6 7 5 5" "5 7 2 4" "3 6 3 5" "1 7 2 5" "2 7 6 3" "3 7 4 6" "0 6 0 5")
chess_mover() {
  (($6 % 16 == 0)) || return 0
  local k=$(($6 / 16 % ${#chess_moves[@]})) fx fy tx ty
  read -r fx fy tx ty <<<"${chess_moves[$k]}"
  for xy in "$fx $fy" "$tx $ty"; do
    read -r x y <<<"$xy"
    click_canvas "$1" "$(awk -v a="$2" -v b="$4" -v c="$x" 'BEGIN{print a + (c + 0.5) * b / 8}')" \
      "$(awk -v a="$3" -v b="$5" -v r="$y" 'BEGIN{print a + (r + 0.5) * b / 8}')"
    sleep 0.1
  done
}

play reversi Scenes/Reversi Reversi Reversi/Tablero/Fichas "IA_Reversi: expert move" PistaReversi reversi_mover
play checkers Scenes/Damas Damas Damas/Tablero/Casillas "Ctrl_IaDamas: expert score" PistaDamas checkers_mover
play morris Scenes/Molino Molino Molino/Tablero "IA_Molino: expert score" PistaMolino morris_mover
play chess Scenes/Ajedrez Ajedrez Ajedrez/Tablero/Casillas "Expert: depth" PistaAjedrez chess_mover
