#!/usr/bin/env bash
# Start-up time, memory, idle wake-ups and CPU of the desktop app, measured in a real X window
# under Xvfb, for the renderer the app picks by itself and for each renderer forced through
# SDL_RENDER_DRIVER, side by side in one run.
#   bench/desktop_metrics.sh [path/to/boardgames]     (default build/boardgames)
# Prints, per renderer:
#   - time from exec to the first presented frame (median of several starts),
#   - resident memory after 5 s in the menu,
#   - wake-ups of the main thread (context switches) and CPU over 10 s idle in the menu,
#   - CPU over 10 s of a reversi match against the computer, with a tap on a board cell every
#     0.25 s (illegal taps are ignored, legal ones play and the computer answers), in % of a core.
# Aims with nothing forced: first frame < 100 ms, resident memory < 50 MB, 0 wake-ups idle, CPU
# while a match animates < 10 % of a core.
# Not a test: the figures depend on the machine and on what else it is doing.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/boardgames}
starts=${STARTS:-7}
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
# A data folder of its own, so the user's preferences are not touched.
export XDG_DATA_HOME="$work/data"
# The audio driver is SDL's own choice, as a user gets it; the run says which sound the app got.
ticks_per_second=$(getconf CLK_TCK)

# Where the level button and the board are, from the screenshot mode.
"$bin" --screenshot "$work/layout.png" --scene Scenes/Reversi --seconds 1 \
  --print-rect "Reversi/Dificultad/Card/Nivel2" --print-rect "Reversi/Tablero/Fichas" >"$work/rects" 2>/dev/null
rect() { grep -F "$1 " "$work/rects" | head -1 | awk '{print $2, $3, $4, $5}'; }
read -r level_x level_y level_w level_h < <(rect "Reversi/Dificultad/Card/Nivel2")
read -r board_x board_y board_w board_h < <(rect "Reversi/Tablero/Fichas")

now_ms() { date +%s%3N; }
# Milliseconds from exec to the first presented frame, for one start.
first_frame_ms() {
  local log="$work/first.log" begin shown
  : >"$log"
  begin=$(now_ms)
  BOARDGAMES_TRACE_FIRST_FRAME=1 "$bin" >"$log" 2>&1 &
  app_pid=$!
  for _ in $(seq 200); do grep -q "First frame presented" "$log" && break; sleep 0.05; done
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  shown=$(grep -o "wall clock [0-9]*" "$log" | awk '{print $3}')
  [[ -n "$shown" ]] || { echo "no first frame"; return; }
  echo $((shown - begin))
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Context switches of the main thread: each is a wake-up after a sleep or a preemption.
switches() { awk '/ctxt_switches/ {s += $2} END {print s}' "/proc/$1/task/$1/status"; }
percent() { awk -v t="$1" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", t / hz / 10 * 100 }'; }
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

measure() {  # measure LABEL: with SDL_RENDER_DRIVER as the caller set it
  local label=$1 times rss_kb before after s0 s1 window
  times=$(for _ in $(seq "$starts"); do first_frame_ms; done)
  echo "$label: first frame after exec: median $(echo "$times" | median) ms (runs: $(echo $times))"

  "$bin" --scene Scenes/Menu >"$work/menu.log" 2>&1 &
  app_pid=$!
  sleep 5
  rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$app_pid/status")
  echo "$label: $(grep -o 'Renderer: .*' "$work/menu.log" | head -1)"
  if grep -q 'Audio: .*silent' "$work/menu.log"; then
    echo "$label: $(grep -o 'Audio: .*silent' "$work/menu.log" | head -1)"
  else
    echo "$label: Audio: a sound device is open (driver: ${SDL_AUDIODRIVER:-the default})"
  fi
  echo "$label: resident memory after 5 s in the menu: $((rss_kb / 1024)) MB"
  before=$(cpu_ticks "$app_pid")
  s0=$(switches "$app_pid")
  sleep 10
  after=$(cpu_ticks "$app_pid")
  s1=$(switches "$app_pid")
  echo "$label: over 10 s idle in the menu: $((s1 - s0)) main-thread wake-ups, CPU $(percent $((after - before))) % of a core"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true

  "$bin" --scene Scenes/Reversi >"$work/match.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Board games$' | head -1)
  sleep 2
  click_canvas "$window" "$(awk -v a="$level_x" -v b="$level_w" 'BEGIN{print a + b / 2}')" \
    "$(awk -v a="$level_y" -v b="$level_h" 'BEGIN{print a + b / 2}')"
  before=$(cpu_ticks "$app_pid")
  for i in $(seq 0 39); do
    cell=$(((i * 29) % 64))
    click_canvas "$window" "$(awk -v a="$board_x" -v b="$board_w" -v c=$((cell % 8)) 'BEGIN{print a + (c + 0.5) * b / 8}')" \
      "$(awk -v a="$board_y" -v b="$board_h" -v r=$((cell / 8)) 'BEGIN{print a + (r + 0.5) * b / 8}')"
    sleep 0.25
  done
  after=$(cpu_ticks "$app_pid")
  echo "$label: CPU over 10 s of a match against the computer: $(percent $((after - before))) % of a core"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

unset SDL_RENDER_DRIVER
measure "default"
for renderer in software opengl; do
  SDL_RENDER_DRIVER=$renderer measure "SDL_RENDER_DRIVER=$renderer"
done
