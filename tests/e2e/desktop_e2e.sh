#!/usr/bin/env bash
# End-to-end run of the desktop app in a real X window (Xvfb, with the openbox window manager) with
# real pointer and key events (xdotool). It goes from the splash to the menu and the settings and
# switches the language to Spanish, where the panel's labels change on screen; Escape closes the
# settings panel and the app keeps running. The window does not shrink below its minimum, and F11
# fills the screen and comes back. The window's close button (Alt+F4 in openbox) ends the app
# cleanly with the language kept. A second start opens where the window was left; Escape in a match
# goes back to the menu, and Escape in the menu quits.
#   tests/e2e/desktop_e2e.sh path/to/boardgames
# Exits 77 (skipped) when Xvfb, openbox, xprop, xdotool or ImageMagick are not installed.
set -euo pipefail

bin=${1:?usage: desktop_e2e.sh path/to/boardgames}
for tool in Xvfb openbox xprop xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed; skipping"; exit 77; }
done

# A sanitizer build still reports every memory error here, but not leaks: the system libraries
# behind a real window (D-Bus, X11) keep blocks until exit that cannot be told apart from ours.
# Leaks of our own code are checked by the unit tests, which draw without a window.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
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

# Where the objects are: the app's screenshot mode prints their logical rectangles.
settings_button="Menu/Bar/Settings"
spanish="GameManager/Settings/Card/Languages/ES"
title="GameManager/Settings/Card/Title"
language_title="GameManager/Settings/Card/LanguageTitle"
"$bin" --screenshot "$work/layout.png" --scene Scenes/Menu --seconds 4 --print-rect "$settings_button" \
  --print-rect "$spanish" --print-rect "$title" --print-rect "$language_title" >"$work/rects" 2>/dev/null ||
  fail "the screenshot mode did not run"
rect() {  # rect PATH -> "x y w h"
  local line
  line=$(grep -F "$1 " "$work/rects" | head -1)
  [[ -n "$line" && "$line" != *missing ]] || fail "no object $1 in the menu scene"
  echo "$line" | awk '{print $2, $3, $4, $5}'
}

# A display, and the app in it with a fresh data folder.
Xvfb -displayfd 3 -screen 0 1024x1400x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
# Its own configuration, so a user's openbox settings cannot change the key bindings.
HOME="$work" openbox --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 &
wm_pid=$!
# The window manager is ready once it has claimed the screen (xprop, from x11-utils, tells).
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
data="$work/data"
start_app() {  # start_app [ARGS...]: starts the app and sets $window
  # A locale outside the privacy notice's countries, whatever the machine's, so nothing covers the menu.
  env -u LANGUAGE LANG=en_US.UTF-8 XDG_DATA_HOME="$data" HOME="$work" SDL_AUDIODRIVER=dummy "$bin" "$@" >>"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Board games$' | head -1) || fail "no window"
  # The window manager frames the window; wait until that has happened.
  sleep 1
}
# The window's size as "W H".
window_size() { eval "$(xdotool getwindowgeometry --shell "$window")"; echo "$WIDTH $HEIGHT"; }
# Waits up to 5 s for the window to take the size "W H"; false if it does not.
wait_size() {
  for _ in $(seq 50); do [[ "$(window_size)" == "$1" ]] && return 0; sleep 0.1; done
  return 1
}
# Waits for the app to end by itself and checks that it exited cleanly.
wait_exit() {  # wait_exit WHAT
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "the app did not end on $1"; fi
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  ((status == 0)) || fail "the app exited with status $status after $1"
}
key() { xdotool windowactivate --sync "$window" key "$1"; }
start_app

# Logical canvas point -> window point, through the same letterboxing the app uses.
measure() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  read -r scale off_x off_y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = (w / 720 < h / 1280) ? w / 720 : h / 1280
    printf "%f %d %d\n", s, int((w - 720 * s) / 2), int((h - 1280 * s) / 2) }')
}
measure
to_window() {  # to_window X Y -> "x y"
  awk -v x="$1" -v y="$2" -v s="$scale" -v ox="$off_x" -v oy="$off_y" 'BEGIN { printf "%d %d\n", ox + x * s, oy + y * s }'
}
# The window rectangle of an object, as ImageMagick geometry WxH+X+Y.
region() {
  read -r x y w h < <(rect "$1")
  awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v s="$scale" -v ox="$off_x" -v oy="$off_y" \
    'BEGIN { printf "%dx%d+%d+%d\n", w * s, h * s, ox + x * s, oy + y * s }'
}
tap() {  # tap PATH: a left click at the centre of the object
  read -r x y w h < <(rect "$1")
  read -r wx wy < <(to_window "$(awk -v a="$x" -v b="$w" 'BEGIN{print a + b / 2}')" \
    "$(awk -v a="$y" -v b="$h" 'BEGIN{print a + b / 2}')")
  xdotool mousemove --window "$window" "$wx" "$wy" click 1
}
capture() {
  kill -0 "$app_pid" 2>/dev/null || fail "the app ended before the capture $1"
  import -window "$window" "$work/$1.png" 2>/dev/null || fail "cannot capture the window for $1"
}
# Pixels that differ between two captures, optionally only inside a region.
differing() {  # differing A B [REGION]
  local crop=""
  [[ $# -ge 3 ]] && crop="[$3]"
  compare -metric AE "$work/$1.png$crop" "$work/$2.png$crop" null: 2>&1 >/dev/null | awk '{print int($1)}' || true
}
# Waits until two captures half a second apart are the same: the screen has settled.
settle() {  # settle NAME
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
running() { kill -0 "$app_pid" 2>/dev/null || fail "the app is no longer running ($*)"; }

# Splash, then the menu.
capture splash
sleep 3
settle menu
(($(differing splash menu) > 1000)) || fail "the splash never gave way to the menu"
running "in the menu"

# Settings, in English first.
tap "$settings_button"
settle settings_en
(($(differing menu settings_en "$(region "$title")") > 100)) || fail "the settings panel did not open"
running "with the settings open"

# Spanish: every label of the panel changes at once.
tap "$spanish"
settle settings_es
for label in "$title" "$language_title"; do
  changed=$(differing settings_en settings_es "$(region "$label")")
  ((changed > 50)) || fail "$label did not change after switching to Spanish ($changed pixels)"
done
running "after switching the language"

# Escape closes the settings panel, as a phone's back key does, and the app stays.
key Escape
settle settings_closed
(($(differing settings_es settings_closed "$(region "$title")") > 100)) || fail "Escape did not close the settings"
running "after Escape closed the settings"

# The window keeps a legible minimum size (half the 720x1280 canvas).
xdotool windowsize "$window" 100 100
sleep 0.5
read -r w h < <(window_size)
((w >= 360 && h >= 640)) || fail "the window shrank to ${w}x${h}"

# F11 fills the screen; F11 again gives the window back at the size it had.
xdotool windowsize "$window" 450 800
xdotool windowmove "$window" 100 60
sleep 0.5
read -r before_w before_h < <(window_size)
key F11
wait_size "1024 1400" || fail "F11 did not fill the screen ($(window_size))"
running "in fullscreen"
key F11
wait_size "$before_w $before_h" || fail "F11 did not give the window back ($(window_size))"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
before_x=$X
before_y=$Y

# The window's close button ends the app cleanly, the chosen language kept.
key alt+F4
wait_exit "the window's close button"
grep -qP '^s\tPP_language\tES$' "$data/tablerogames/boardgames/preferences.txt" ||
  fail "the preference file does not hold the chosen language"

# The next start opens where the window was left, at its size.
start_app --scene Scenes/Reversi
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH $HEIGHT $X $Y" == "$before_w $before_h $before_x $before_y" ]] ||
  fail "the window opened at ${WIDTH}x${HEIGHT}+$X+$Y, not where it was left (${before_w}x${before_h}+$before_x+$before_y)"

# Escape in a match goes to the menu as the home button does; Escape in the menu quits.
settle match
key Escape
settle menu_again
(($(differing match menu_again) > 1000)) || fail "Escape in the match did not leave it"
running "after Escape in the match"
key Escape
wait_exit "Escape in the menu"
if [[ -n "${E2E_KEEP:-}" ]]; then mkdir -p "$E2E_KEEP" && cp "$work"/*.png "$E2E_KEEP"/; fi
echo "e2e: splash, menu, settings, Spanish, Escape, minimum size, fullscreen, close, remembered window and Escape in a match all passed"
