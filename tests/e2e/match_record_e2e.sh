#!/usr/bin/env bash
# The match record end to end in a real X window (Xvfb, openbox, xdotool clicks and keys): a chess
# match against the computer at level 1 is played by clicks, taken back with the match bar's undo
# button and with Ctrl+Z to screens identical to the captures before, and played on. The window is
# closed; the next start offers Continue in the menu's chess step, which shows the same screen, and
# the screenshot mode's --continue --print-position shows the position the tool's match check
# prints for the saved file. Then the app is killed (SIGKILL) after a move, and Continue once more
# shows the screen as it was.
#   tests/e2e/match_record_e2e.sh path/to/boardgames path/to/boardgames-tool
# Exits 77 (skipped) when Xvfb, openbox, xprop, xdotool or ImageMagick are not installed.
set -euo pipefail

bin=${1:?usage: match_record_e2e.sh BOARDGAMES TOOL}
tool=${2:?usage: match_record_e2e.sh BOARDGAMES TOOL}
source "$(dirname "$0")/x11_session.sh"
begin_session Xvfb openbox xprop xdotool import compare

data="$work/data"
saved="$data/tablerogames/boardgames/saved-chess.pgn"

# Where the objects are, from the screenshot mode: the level panel, the undo button, the squares
# clicked, and the menu's chess button and Continue (shown with a saved match).
# The chess square N is column N % 8 and row N / 8 from the top, white at the bottom.
e2=Ajedrez/Tablero/Casillas/Casilla52
e4=Ajedrez/Tablero/Casillas/Casilla36
g1=Ajedrez/Tablero/Casillas/Casilla62
f3=Ajedrez/Tablero/Casillas/Casilla45
undo=Ajedrez/Barra/Deshacer
level1=Ajedrez/Dificultad/Card/Nivel1
chess=Menu/Games/Chess
continue=Menu/Modes/Continue
XDG_DATA_HOME="$work/rects_plain" "$bin" --screenshot "$work/layout.png" --scene Scenes/Ajedrez --seconds 1 \
  --print-rect "$e2" --print-rect "$e4" --print-rect "$g1" --print-rect "$f3" --print-rect "$undo" \
  --print-rect "$level1" >"$work/rects" 2>/dev/null || fail "the screenshot mode did not run"
XDG_DATA_HOME="$work/rects_plain" "$bin" --screenshot "$work/layout.png" --scene Scenes/Menu --seconds 1 \
  --print-rect "$chess" >>"$work/rects" 2>/dev/null || fail "the screenshot mode did not run"
mkdir -p "$work/rects_saved/tablerogames/boardgames"
printf '[Game "chess"]\n[Mode "two"]\n[Result "*"]\n\n1. e4 *\n' \
  >"$work/rects_saved/tablerogames/boardgames/saved-chess.pgn"
read -r cx cy cw ch < <(rect "$chess")
XDG_DATA_HOME="$work/rects_saved" "$bin" --screenshot "$work/layout.png" --scene Scenes/Menu --seconds 2 \
  --tap "$((cx + cw / 2)),$((cy + ch / 2))@0.5" --print-rect "$continue" >>"$work/rects" 2>/dev/null ||
  fail "the screenshot mode did not run"

start_display
# Its own configuration, so a user's openbox settings cannot change the key bindings.
HOME="$work" openbox --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 &
extra_pids+=($!)
# The window manager is ready once it has claimed the screen and says it can activate windows
# (a key sent before that fails with "does not support _NET_ACTIVE_WINDOW").
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q "_NET_ACTIVE_WINDOW" && break
  sleep 0.1
done
desktop_app() {  # desktop_app SCENE: starts the app at SCENE with the data folder and sets $window
  start_app LANG=en_US.UTF-8 XDG_DATA_HOME="$data" HOME="$work" -- --scene "$1"
  sleep 0.5
  measure
}
key() { xdotool windowactivate --sync "$window" key "$1"; }

# The moves in the saved file (none when there is no file), and a wait of up to 10 s for a count:
# the file is written after every completed move and after an undo, so it tells when the
# computer's reply has been played.
moves() {
  [[ -f "$saved" ]] || { echo 0; return; }
  awk '/^\[/ { next } { for (i = 1; i <= NF; i++) if ($i !~ /^[0-9]+\.$/ && $i != "*") n++ } END { print n + 0 }' "$saved"
}
wait_moves() {
  for _ in $(seq 100); do [[ "$(moves)" == "$1" ]] && return 0; sleep 0.1; done
  fail "the saved match has $(moves) moves, not $1 ($2)"
}
# steady NAME: capture once two captures a quarter of a second apart agree (pieces slide and
# panels move every frame, so a quarter of a second without a change is the screen at rest; the
# computer's still wait before its reply is waited for through the saved file instead).
steady() {
  local tries=0
  capture "$1"
  while :; do
    sleep 0.25
    capture "$1.next"
    [[ "$(differing "$1" "$1.next")" == 0 ]] && return 0
    mv "$work/$1.next.png" "$work/$1.png"
    tries=$((tries + 1))
    ((tries < 80)) || fail "the screen did not settle for $1"
  done
}
same() {  # same A B WHAT: the two captures are identical
  local d
  d=$(differing "$1" "$2")
  [[ "$d" == 0 ]] || fail "$3: $d pixels differ between $1 and $2"
}
click_move() {  # click_move FROM TO
  tap "$1"
  sleep 0.15
  tap "$2"
}
# The position the screenshot mode continues the saved match at is the one the tool prints for it.
check_position() {
  "$tool" match check "$saved" >"$work/tool.txt" || fail "match check refused the saved match ($1)"
  XDG_DATA_HOME="$data" "$bin" --screenshot "$work/shot.png" --scene Scenes/Ajedrez --seconds 0.1 --continue \
    --print-position >"$work/shot.txt" 2>"$work/shot.err" || fail "the screenshot mode did not continue ($1)"
  diff "$work/tool.txt" "$work/shot.txt" >&2 || fail "the continued match shows another position ($1)"
}
continue_from_menu() {
  desktop_app Scenes/Menu
  steady "menu_$1"
  tap "$chess"
  steady "modes_$1"
  tap "$continue"
  steady "continued_$1"
}

# A match against the computer at level 1.
desktop_app Scenes/Ajedrez
steady levels
tap "$level1"
steady start
[[ "$(moves)" == 0 ]] || fail "a new match kept an old saved match"

# Two moves by clicks, each answered by the computer.
click_move "$e2" "$e4"
wait_moves 2 "after e4 and the reply"
steady one
click_move "$g1" "$f3"
wait_moves 4 "after Nf3 and the reply"
steady two

# The undo button takes the computer's reply back with the move it answered, Ctrl+Z the one before.
tap "$undo"
wait_moves 2 "after the undo button"
steady undone_one
same one undone_one "the undo button"
key ctrl+z
wait_moves 0 "after Ctrl+Z"
steady undone_start
same start undone_start "Ctrl+Z"

# Played on, then the window is closed with the match unfinished.
click_move "$e2" "$e4"
wait_moves 2 "after e4 again"
steady before_close
grep -q '^\[Level "1"\]$' "$saved" || fail "the saved match does not keep the level"
key alt+F4
wait_exit "the window's close button"
check_position "after closing the window"

# The next start offers Continue for chess: the same screen.
continue_from_menu close
same before_close continued_close "Continue after closing the window"

# A move, the reply, then the process is killed.
click_move "$g1" "$f3"
wait_moves 4 "after Nf3 in the continued match"
steady before_kill
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
check_position "after the kill"
continue_from_menu kill
same before_kill continued_kill "Continue after the kill"
key alt+F4
wait_exit "the window's close button"

if [[ -n "${E2E_KEEP:-}" ]]; then mkdir -p "$E2E_KEEP" && cp "$work"/*.png "$E2E_KEEP"/; fi
echo "e2e: clicked moves, the undo button and Ctrl+Z back to identical screens, Continue after closing the window and after a kill all passed"
