#!/usr/bin/env bash
# End-to-end run of the privacy notice in a real X window: a first start with a German locale shows
# the notice and keeps its "shown" event in the local analytics file; the accept button hides it
# and adds the "accepted" event; the answer is in the preference file after closing; a second start
# shows nothing and sends nothing more.
#   tests/e2e/privacy_e2e.sh path/to/boardgames
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are not installed.
set -euo pipefail

bin=${1:?usage: privacy_e2e.sh path/to/boardgames}
source "$(dirname "$0")/x11_session.sh"
begin_session Xvfb xdotool import compare

accept="GameManager/GDPR/Window/Accept"
notice="GameManager/GDPR/Window"
"$bin" --screenshot "$work/layout.png" --scene Scenes/Menu --seconds 1 --country DE --print-rect "$accept" \
  --print-rect "$notice" >"$work/rects" 2>/dev/null || fail "the screenshot mode did not run"
grep -qF "$notice 40 " "$work/rects" && grep -q "shown$" "$work/rects" || fail "the notice is not shown for DE"

data="$work/data"
folder="$data/tablerogames/boardgames"
start_display
start_app XDG_DATA_HOME="$data" HOME="$work" LANG=de_DE.UTF-8
sleep 3
settle notice
for _ in $(seq 50); do grep -q '"value":"Mostrar"' "$folder/analytics.jsonl" 2>/dev/null && break; sleep 0.1; done
grep -q '"parameter":"GDPR","value":"Mostrar"' "$folder/analytics.jsonl" || fail "no shown event in the file"

tap "$accept"
settle accepted
(($(differing notice accepted "$(region "$notice")") > 10000)) || fail "the notice did not go on accept"
grep -q '"parameter":"GDPR","value":"Aceptar"' "$folder/analytics.jsonl" || fail "no accepted event in the file"
close_app
grep -qP '^i\tGDPR_SHOWN\t1$' "$folder/preferences.txt" || fail "the answer is not in the preference file"

start_app XDG_DATA_HOME="$data" HOME="$work" LANG=de_DE.UTF-8
sleep 3
settle second
(($(differing accepted second "$(region "$notice")") < 1000)) || fail "something covers the menu at the second start"
close_app
(($(grep -c '"value":"Mostrar"' "$folder/analytics.jsonl") == 1)) || fail "the notice was reported again"
if [[ -n "${E2E_KEEP:-}" ]]; then mkdir -p "$E2E_KEEP" && cp "$work"/*.png "$E2E_KEEP"/; fi
echo "e2e: the privacy notice showed once, was accepted, and stayed away"
