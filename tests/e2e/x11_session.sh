# Helpers for end-to-end runs of the desktop app in Xvfb, sourced by a test script after it has set
# `bin` (the app). They make the scratch folder `work`, start a display, start the app in it, click
# objects by their logical path and compare window captures.
#   begin_session TOOL...; start_display; start_app VAR=VALUE...; tap PATH; settle NAME;
#   differing A B [REGION]
# A script that runs more than the app (a window manager, say) sets `extra_pids` to stop them too.

xvfb_pid=""
app_pid=""
extra_pids=()

# begin_session TOOL...: skips the test (status 77) unless every tool is installed, then makes
# `work` and has the session stopped and `work` removed on exit.
begin_session() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed; skipping"; exit 77; }
  done
  # A sanitizer build still reports every memory error here, but not leaks: the system libraries
  # behind a real window (D-Bus, X11) keep blocks until exit that cannot be told apart from ours.
  # Leaks of our own code are checked by the unit tests, which draw without a window.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  work=$(mktemp -d)
  trap 'stop_session; rm -rf "$work"' EXIT
}

fail() {
  echo "e2e: FAIL: $*"
  if [[ -f "$work/app.log" ]]; then
    echo "--- app log"
    grep -v "cannot read" "$work/app.log" | tail -20 || true
  fi
  # E2E_KEEP=DIR keeps the captures of a failed run for a look.
  if [[ -n "${E2E_KEEP:-}" ]]; then mkdir -p "$E2E_KEEP" && cp "$work"/*.png "$E2E_KEEP"/ || true; fi
  exit 1
}

stop_session() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  local pid
  for pid in "${extra_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1024x1400x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}

# start_app VAR=VALUE... [-- ARGS...]: the app with these variables set (and LANGUAGE unset, so
# LANG alone says the locale; its music cache in the work folder), and its window's letterboxing.
start_app() {
  local vars=()
  while [[ $# -gt 0 && "$1" != "--" ]]; do vars+=("$1"); shift; done
  [[ "${1:-}" == "--" ]] && shift
  env -u LANGUAGE XDG_CACHE_HOME="$work/cache" "${vars[@]}" SDL_AUDIODRIVER=dummy "$bin" "$@" >>"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Board games$' | head -1) || fail "no window"
  measure
}

# measure: the window's letterboxing (scale and offsets of the 720x1280 canvas), for taps and
# regions; again after anything that resizes the window.
measure() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  read -r scale off_x off_y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = (w / 720 < h / 1280) ? w / 720 : h / 1280
    printf "%f %d %d\n", s, int((w - 720 * s) / 2), int((h - 1280 * s) / 2) }')
}

# wait_exit WHAT: the app must end by itself within 10 s, with status 0.
wait_exit() {
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "the app did not end on $1"; fi
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  ((status == 0)) || fail "the app exited with status $status after $1"
}

# close_app: Escape, then the app must have left with status 0.
close_app() {
  xdotool windowfocus --sync "$window" key Escape
  wait_exit Escape
}

# Logical rectangles come from the screenshot mode's --print-rect lines, kept in $work/rects.
rect() {  # rect PATH -> "x y w h"
  local line
  line=$(grep -F "$1 " "$work/rects" | head -1)
  [[ -n "$line" && "$line" != *missing ]] || fail "no object $1"
  echo "$line" | awk '{print $2, $3, $4, $5}'
}
region() {  # region PATH -> the object's window rectangle as WxH+X+Y
  read -r x y w h < <(rect "$1")
  awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v s="$scale" -v ox="$off_x" -v oy="$off_y" \
    'BEGIN { printf "%dx%d+%d+%d\n", w * s, h * s, ox + x * s, oy + y * s }'
}
tap() {  # tap PATH: a left click at the centre of the object
  read -r x y w h < <(rect "$1")
  local wx wy
  wx=$(awk -v a="$x" -v b="$w" -v s="$scale" -v o="$off_x" 'BEGIN { printf "%d", o + (a + b / 2) * s }')
  wy=$(awk -v a="$y" -v b="$h" -v s="$scale" -v o="$off_y" 'BEGIN { printf "%d", o + (a + b / 2) * s }')
  xdotool mousemove --window "$window" "$wx" "$wy" click 1
}
capture() {
  kill -0 "$app_pid" 2>/dev/null || fail "the app ended before the capture $1"
  import -window "$window" "$work/$1.png" 2>/dev/null || fail "cannot capture the window for $1"
}
differing() {  # differing A B [REGION]: how many pixels differ
  local crop=""
  [[ $# -ge 3 ]] && crop="[$3]"
  compare -metric AE "$work/$1.png$crop" "$work/$2.png$crop" null: 2>&1 >/dev/null | awk '{print int($1)}' || true
}
settle() {  # settle NAME: capture once two captures half a second apart agree
  local tries=0
  capture "$1"
  while :; do
    sleep 0.5
    capture "$1.next"
    [[ "$(differing "$1" "$1.next")" == 0 ]] && return 0
    mv "$work/$1.next.png" "$work/$1.png"
    tries=$((tries + 1))
    ((tries < 40)) || fail "the screen did not settle for $1"
  done
}
