#!/usr/bin/env bash
# Start-up time, memory and idle CPU of the desktop app, measured in a real X window under Xvfb.
#   bench/desktop_metrics.sh [path/to/boardgames]     (default build/boardgames)
# Prints, for SDL's OpenGL and software renderers:
#   - time from exec to the first presented frame (median of several starts),
#   - resident memory after 5 s in the menu,
#   - CPU used over 10 s of idling in the menu, in % of one core.
# Aims: first frame < 100 ms, resident memory < 50 MB with the software renderer, idle < 0.1 %.
# Not a test: the figures depend on the machine and on what else it is doing.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/boardgames}
starts=${STARTS:-7}
for tool in Xvfb awk; do command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }; done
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
ticks_per_second=$(getconf CLK_TCK)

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

for renderer in opengl software; do
  export SDL_RENDER_DRIVER=$renderer
  times=$(for _ in $(seq "$starts"); do first_frame_ms; done)
  echo "$renderer: first frame after exec: median $(echo "$times" | median) ms (runs: $(echo $times))"

  "$bin" --scene Scenes/Menu >"$work/menu.log" 2>&1 &
  app_pid=$!
  sleep 5
  rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$app_pid/status")
  echo "$renderer: resident memory after 5 s in the menu: $((rss_kb / 1024)) MB"
  before=$(cpu_ticks "$app_pid")
  sleep 10
  after=$(cpu_ticks "$app_pid")
  awk -v t=$((after - before)) -v hz="$ticks_per_second" \
    'BEGIN { printf "'"$renderer"': CPU over 10 s idle in the menu: %.2f %% of a core (%d ticks of 1/%d s)\n", t / hz / 10 * 100, t, hz }'
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
done
