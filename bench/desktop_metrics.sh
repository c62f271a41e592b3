#!/usr/bin/env bash
# What a user gets from the desktop app, measured in a real X window under Xvfb beside the floor of
# any SDL2 program and the peers, in one run:
#   bench/desktop_metrics.sh [path/to/boardgames]     (default build/boardgames; ROUNDS=7)
# The programs, started interleaved (one of each per round), each with a fresh home folder:
#   - "app+sound": the app with a sound device. Where the machine has none, a PulseAudio server
#     of the bench's own with a null sink stands in when pulseaudio is installed, else SDL's dummy
#     audio driver (it mixes and paces like a device, without output, but opens only one device at
#     a time); the run says which.
#   - "app-silent": the app without a sound device (an audio driver that does not exist).
#   - "floor": a bare SDL2 program of ours (bench/floor/bare_sdl_window.cpp, built by this script)
#     that opens a window of the app's size on the renderer the app picked, clears and presents once.
#   - "iagno" and "gnome-chess", when installed.
# Per program, the median of the rounds with min-max and the ratio to the floor's median:
#   - window mapped: ms from exec until the window is viewable (polled with xdotool),
#   - first paint: ms from exec to the first presented frame (the program's own log line),
#   - menu ready: ms from exec until the menu is on screen, the splash done (the app only),
#   - RSS and PSS after 5 s (PSS shares each shared library's pages among the processes using it),
#   - main-thread and all-thread wake-ups (context switches) and CPU over 10 s idle after that,
#   - CPU over about 10 s of a reversi match against the computer with a tap every 0.25 s (the app only).
# CPU is the time on a core from the kernel's scheduler statistics, in % of one core.
# Not a test: the figures depend on the machine and on what else it is doing.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/boardgames}")
rounds=${ROUNDS:-7}
for tool in Xvfb xdotool awk g++ pkg-config; do command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }; done
[[ -x "$bin" ]] || { echo "no $bin: build it first (cmake --build build --target boardgames)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
stop_app() {
  if [[ -n "$app_pid" ]]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  app_pid=""
}
pulse_pid=""
cleanup() {
  stop_app
  [[ -n "$pulse_pid" ]] && kill "$pulse_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_AUDIODRIVER SDL_RENDER_DRIVER

# shellcheck disable=SC2046
g++ -O2 -std=c++20 bench/floor/bare_sdl_window.cpp $(pkg-config --cflags --libs sdl2) -o "$work/bare_sdl_window"

now_ms() { date +%s%3N; }
home_count=0
# Runs a program in the background with a home folder of its own; sets app_pid.
launch() {  # launch LOG ENV... -- COMMAND...
  local log=$1 home
  shift
  home_count=$((home_count + 1))
  home="$work/home$home_count"
  mkdir -p "$home/.local/share" "$home/.config" "$home/.cache"
  local envs=()
  while [[ $1 != -- ]]; do envs+=("$1"); shift; done
  shift
  env HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" "${envs[@]}" "$@" >"$log" 2>&1 &
  app_pid=$!
}
window_of() { { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; } | head -1; }

# A first start of the app with SDL's own audio choice: does this machine have a sound device,
# which renderer does the app pick, how large is its window?
launch "$work/probe.log" BOARDGAMES_TRACE_FIRST_FRAME=1 -- "$bin"
window=""
for _ in $(seq 100); do window=$(window_of "$app_pid"); [[ -n "$window" ]] && break; sleep 0.1; done
sleep 3
[[ -n "$window" ]] || { echo "the app showed no window"; cat "$work/probe.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
app_w=$WIDTH
app_h=$HEIGHT
stop_app
renderer=$(grep -o 'Renderer: [a-z0-9]*' "$work/probe.log" | head -1 | awk '{print $2}')
case "$renderer" in
  software) floor_renderer=software floor_accel=0 ;;
  *) floor_renderer=opengl floor_accel=1 ;;
esac
if grep -q 'Audio: .*running silent' "$work/probe.log" && command -v pulseaudio >/dev/null; then
  # A sound server of its own, with a sink that plays to nothing at the pace of a sound card:
  # the app reaches it as it reaches a desktop's (SDL's default driver order, no driver forced).
  mkdir -p "$work/pulse"
  XDG_RUNTIME_DIR="$work/pulse" HOME="$work/pulse" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --use-pid-file=no \
    -L "module-native-protocol-unix socket=$work/pulse/socket auth-anonymous=1" \
    -L "module-null-sink sink_name=bench rate=44100" >"$work/pulse/log" 2>&1 &
  pulse_pid=$!
  for _ in $(seq 50); do [[ -S "$work/pulse/socket" ]] && break; sleep 0.1; done
  sound_env=(PULSE_SERVER="unix:$work/pulse/socket")
  echo "No sound device on this machine ($(grep -o 'Audio: .*' "$work/probe.log" | head -1));"
  echo "  app+sound plays to a PulseAudio server of the bench's own with a null sink, which stands in for one."
elif grep -q 'Audio: .*running silent' "$work/probe.log"; then
  sound_env=(SDL_AUDIODRIVER=dummy)
  echo "No sound device on this machine ($(grep -o 'Audio: .*' "$work/probe.log" | head -1));"
  echo "  app+sound runs on SDL's dummy audio driver, which stands in for one. That driver opens one"
  echo "  device at a time, so the app's effects share the music's device, with short passes"
  echo "  (install pulseaudio to measure the app on a sound server, where it opens both)."
else
  sound_env=()
  echo "app+sound: the sound device SDL opens by itself."
fi
echo "The app's window: ${app_w}x${app_h}, $renderer renderer; the floor uses SDL_RENDER_DRIVER=$floor_renderer."

programs=(app+sound app-silent floor)
command -v iagno >/dev/null && programs+=(iagno)
command -v gnome-chess >/dev/null && programs+=(gnome-chess)

start_program() {  # start_program NAME LOG
  case "$1" in
    app+sound) launch "$2" BOARDGAMES_TRACE_FIRST_FRAME=1 "${sound_env[@]}" -- "$bin" ;;
    app-silent) launch "$2" BOARDGAMES_TRACE_FIRST_FRAME=1 SDL_AUDIODRIVER=no-sound-device -- "$bin" ;;
    # The window surface as the app draws it: not through an OpenGL texture when software.
    floor) launch "$2" SDL_RENDER_DRIVER="$floor_renderer" SDL_FRAMEBUFFER_ACCELERATION="$floor_accel" -- \
      "$work/bare_sdl_window" "$app_w" "$app_h" ;;
    *) launch "$2" -- "$1" ;;
  esac
}

# Context switches of one thread, of every thread; nanoseconds on a core of every thread.
switches_of() {
  [[ -r "$1/status" ]] || { echo 0; return; }
  { cat "$1/status" 2>/dev/null || true; } | awk '/ctxt_switches/ {s += $2} END {print s + 0}'
}
cpu_ns() { { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{s += $1} END {printf "%.0f\n", s}'; }
# Over SECONDS, the nanoseconds on a core and the context switches of every thread of PID, and the
# context switches of its main thread, and the seconds it took: "CPU_NS ALL_SWITCHES MAIN_SWITCHES
# SECONDS" (the window runs from the first reading to the last). The threads are read
# every tenth of a second and each counted from when it is first seen (from zero when it starts
# within the window) to when it is last seen, so a thread that ends or is replaced meanwhile (the
# sound device's thread when it changes pace) still counts.
thread_counts() {  # thread_counts PID SECONDS
  local pid=$1 samples i t start end
  samples=$(awk -v s="$2" 'BEGIN { print int(s * 10) }')
  start=$(date +%s%N)
  for i in $(seq 0 "$samples"); do
    for t in /proc/"$pid"/task/*; do
      local tid=${t##*/} cpu sw
      cpu=$(awk '{print $1}' "$t/schedstat" 2>/dev/null) || continue
      sw=$(switches_of "$t")
      echo "$i $tid ${cpu:-0} $sw"
    done
    if (( i < samples )); then
      # The readings themselves take a little; the next is due a tenth of a second after the last.
      end=$(awk -v s="$start" -v i="$i" -v n="$(date +%s%N)" 'BEGIN { d = (s + (i + 1) * 1e8 - n) / 1e9; print (d > 0) ? d : 0 }')
      sleep "$end"
    fi
  done >"$work/threads"
  end=$(date +%s%N)
  awk -v main="$pid" -v secs="$(awk -v a="$start" -v b="$end" 'BEGIN { print (b - a) / 1e9 }')" '
    { if (!($2 in last_cpu)) { first_cpu[$2] = ($1 == 0) ? $3 : 0; first_sw[$2] = ($1 == 0) ? $4 : 0 }
      last_cpu[$2] = $3; last_sw[$2] = $4 }
    END { for (t in last_cpu) { cpu += last_cpu[t] - first_cpu[t]; sw += last_sw[t] - first_sw[t] }
          printf "%.0f %d %d %s\n", cpu, sw, last_sw[main] - first_sw[main], secs }' "$work/threads"
}
percent_of() { awk -v ns="$1" -v s="$2" 'BEGIN { printf "%.2f", ns / 1e9 / s * 100 }'; }
record() { echo "$1 $2 $3" >>"$work/results"; }  # record PROGRAM METRIC VALUE
logged_ms() {  # logged_ms LOG PATTERN START: wall clock of the first matching line, from START
  local at
  at=$(grep -m1 "$2" "$1" 2>/dev/null | grep -o 'wall clock [0-9]*' | awk '{print $3}')
  [[ -n "$at" ]] && echo $((at - $3))
}

measure_start() {  # measure_start PROGRAM
  local name=$1 log="$work/run.log" begin mapped="" paint menu rss pss cpu all main secs
  begin=$(now_ms)
  start_program "$name" "$log"
  for _ in $(seq 2000); do
    if [[ -n "$(window_of "$app_pid")" ]]; then mapped=$(($(now_ms) - begin)); break; fi
    sleep 0.002
  done
  [[ -n "$mapped" ]] && record "$name" mapped_ms "$mapped"
  sleep "$(awk -v b="$begin" -v n="$(now_ms)" 'BEGIN { d = (b + 5000 - n) / 1000; print (d > 0) ? d : 0 }')"
  paint=$(logged_ms "$log" "First frame presented" "$begin") && record "$name" paint_ms "$paint"
  menu=$(logged_ms "$log" "Scene presented: Scenes/Menu" "$begin") && record "$name" menu_ms "$menu"
  rss=$(awk '/^Rss:/ {print $2}' "/proc/$app_pid/smaps_rollup")
  pss=$(awk '/^Pss:/ {print $2}' "/proc/$app_pid/smaps_rollup")
  record "$name" rss_mb "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')"
  record "$name" pss_mb "$(awk -v k="$pss" 'BEGIN { printf "%.1f", k / 1024 }')"
  read -r cpu all main secs < <(thread_counts "$app_pid" 10)
  record "$name" idle_main_wakeups "$main"
  record "$name" idle_all_wakeups "$all"
  record "$name" idle_cpu_pct "$(percent_of "$cpu" "$secs")"
  if [[ "$name" == app* ]] && grep -q 'Audio: .*running silent' "$log"; then
    [[ "$name" == app+sound ]] && echo "warning: app+sound ran silent: $(grep -o 'Audio: .*' "$log" | head -1)"
  fi
  stop_app
}

# Where the level button and the board are, from the screenshot mode.
"$bin" --screenshot "$work/layout.png" --scene Scenes/Reversi --seconds 1 \
  --print-rect "Reversi/Dificultad/Card/Nivel2" --print-rect "Reversi/Tablero/Fichas" >"$work/rects" 2>/dev/null
rect() { grep -F "$1 " "$work/rects" | head -1 | awk '{print $2, $3, $4, $5}'; }
read -r level_x level_y level_w level_h < <(rect "Reversi/Dificultad/Card/Nivel2")
read -r board_x board_y board_w board_h < <(rect "Reversi/Tablero/Fichas")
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

measure_match() {  # measure_match PROGRAM (app+sound or app-silent)
  local name=$1 window c0 c1 t0 t1 i cell
  case "$name" in
    app+sound) launch "$work/match.log" "${sound_env[@]}" -- "$bin" --scene Scenes/Reversi ;;
    *) launch "$work/match.log" SDL_AUDIODRIVER=no-sound-device -- "$bin" --scene Scenes/Reversi ;;
  esac
  window=""
  for _ in $(seq 600); do window=$(window_of "$app_pid"); [[ -n "$window" ]] && break; sleep 0.05; done
  if [[ -z "$window" ]]; then
    echo "warning: $name showed no match window within 30 s; no match figure this round"
    stop_app
    return
  fi
  sleep 2
  click_canvas "$window" "$(awk -v a="$level_x" -v b="$level_w" 'BEGIN{print a + b / 2}')" \
    "$(awk -v a="$level_y" -v b="$level_h" 'BEGIN{print a + b / 2}')"
  # A tap every quarter of a second keeps the sound device at its responsive pace, so its
  # threads stay the same and two readings suffice.
  c0=$(cpu_ns "$app_pid")
  t0=$(date +%s%N)
  for i in $(seq 0 39); do
    cell=$(((i * 29) % 64))
    click_canvas "$window" "$(awk -v a="$board_x" -v b="$board_w" -v c=$((cell % 8)) 'BEGIN{print a + (c + 0.5) * b / 8}')" \
      "$(awk -v a="$board_y" -v b="$board_h" -v r=$((cell / 8)) 'BEGIN{print a + (r + 0.5) * b / 8}')"
    sleep 0.25
  done
  c1=$(cpu_ns "$app_pid")
  t1=$(date +%s%N)
  record "$name" match_cpu_pct "$(percent_of $((c1 - c0)) "$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')")"
  stop_app
}

: >"$work/results"
for round in $(seq "$rounds"); do
  echo "round $round of $rounds: ${programs[*]}"
  for name in "${programs[@]}"; do measure_start "$name"; done
  for name in app+sound app-silent; do measure_match "$name"; done
done

# One line per program and metric: median [min-max] and, where the floor has it, the ratio.
echo
printf '%-12s %-18s %s\n' program metric "median [min-max] over $rounds rounds (x floor)"
for name in "${programs[@]}"; do
  for metric in mapped_ms paint_ms menu_ms rss_mb pss_mb idle_main_wakeups idle_all_wakeups idle_cpu_pct match_cpu_pct; do
    awk -v p="$name" -v m="$metric" '
      $1 == "floor" && $2 == m { f[++nf] = $3 }
      $1 == p && $2 == m { v[++n] = $3 }
      function median(a, k,   i, j, t) {
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return (k % 2) ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
      }
      END {
        if (n == 0) exit
        med = median(v, n)
        line = sprintf("%-12s %-18s %g [%g-%g]", p, m, med, v[1], v[n])
        if (nf > 0 && p != "floor") { fm = median(f, nf); if (fm > 0) line = line sprintf(" (%.2fx)", med / fm) }
        print line
      }' "$work/results"
  done
done
