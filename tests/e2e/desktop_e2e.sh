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
source "$(dirname "$0")/x11_session.sh"
begin_session Xvfb openbox xprop xdotool import compare

# Where the objects are: the app's screenshot mode prints their logical rectangles.
settings_button="Menu/Bar/Settings"
spanish="GameManager/Settings/Card/Languages/ES"
title="GameManager/Settings/Card/Title"
language_title="GameManager/Settings/Card/LanguageTitle"
"$bin" --screenshot "$work/layout.png" --scene Scenes/Menu --seconds 4 --print-rect "$settings_button" \
  --print-rect "$spanish" --print-rect "$title" --print-rect "$language_title" >"$work/rects" 2>/dev/null ||
  fail "the screenshot mode did not run"

# A display, and the app in it with a fresh data folder.
start_display
# Its own configuration, so a user's openbox settings cannot change the key bindings.
HOME="$work" openbox --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 &
extra_pids+=($!)
# The window manager is ready once it has claimed the screen and says it can activate windows
# (xprop, from x11-utils, tells): the two root properties are set one after the other, and a key
# sent in between fails with "does not support _NET_ACTIVE_WINDOW".
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q "_NET_ACTIVE_WINDOW" && break
  sleep 0.1
done
data="$work/data"
desktop_app() {  # desktop_app [ARGS...]: starts the app and sets $window
  # A locale outside the privacy notice's countries, whatever the machine's, so nothing covers the menu.
  start_app LANG=en_US.UTF-8 XDG_DATA_HOME="$data" HOME="$work" -- "$@"
  # The window manager frames the window; wait until that has happened.
  sleep 1
  measure
}
# The window's size as "W H".
window_size() { eval "$(xdotool getwindowgeometry --shell "$window")"; echo "$WIDTH $HEIGHT"; }
# Waits up to 5 s for the window to take the size "W H"; false if it does not.
wait_size() {
  for _ in $(seq 50); do [[ "$(window_size)" == "$1" ]] && return 0; sleep 0.1; done
  return 1
}
key() { xdotool windowactivate --sync "$window" key "$1"; }
desktop_app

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
desktop_app --scene Scenes/Reversi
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
