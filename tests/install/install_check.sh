#!/usr/bin/env bash
# Installs the build into a fresh prefix as `cmake --install` does for a user, then checks what a
# desktop expects of it: the menu entry and the AppStream file validate, the icon is there in
# every size, and the installed app runs on its own assets (not the build tree's).
#   tests/install/install_check.sh BUILD_DIR
# Exits 77 (skipped) when desktop-file-validate or appstreamcli is not installed.
set -euo pipefail
build=${1:?usage: install_check.sh BUILD_DIR}
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "install: $tool is not installed; skipping"; exit 77; }
done
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
# A prefix with a space, as a user's home may have, so the menu entry must quote what it starts.
prefix="$top/board games"
fail() { echo "install: FAIL: $*"; exit 1; }

# The install must work after ./run too, which builds only the programs: bring the build back to
# what ./run leaves (nothing of the install drawn yet) and build what ./run builds.
run_targets=$(sed -n 's/^cmake --build build .*--target \(.*\)$/\1/p' "$source_dir/run")
[[ -n "$run_targets" ]] || fail "cannot read the targets that ./run builds"
rm -rf "$build/packaging/icons"
# shellcheck disable=SC2086 # the targets are separate words
cmake --build "$build" --target $run_targets >/dev/null || fail "building what ./run builds did not succeed"

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install did not succeed"
id=com.tablerogames.boardgames
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[[ -x "$prefix/bin/boardgames" ]] || fail "no bin/boardgames"
desktop-file-validate "$desktop" || fail "$desktop does not validate"
# The menu starts the installed program itself, by its absolute path in double quotes.
exec_line=$(grep '^Exec=' "$desktop")
[[ "$exec_line" == "Exec=\"$prefix/bin/boardgames\"" ]] || fail "the menu entry starts $exec_line"
appstreamcli validate --no-net --explain "$metainfo" || fail "$metainfo does not validate"
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ]] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ -f "$png" ]] || fail "no ${size}x${size} icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "$w $h" == "$size $size" ]] || fail "the ${size}x${size} icon is ${w}x${h}"
done
for f in Texts.csv pictures/button.svg audio/click.ogg audio/music_menu.ogg; do
  [[ -f "$prefix/share/boardgames/assets/$f" ]] || fail "no assets/$f installed"
done

# The installed app draws its menu from the installed assets.
log=$(env -u BOARDGAMES_ASSETS "$prefix/bin/boardgames" --screenshot "$prefix/menu.png" --scene Scenes/Menu --seconds 1 2>&1) ||
  fail "the installed app did not run: $log"
grep -qF "assets from $prefix/share/boardgames/assets" <<<"$log" || fail "the installed app did not use its own assets: $log"
[[ -s "$prefix/menu.png" ]] || fail "the installed app drew nothing"
"$prefix/bin/boardgames" --version | grep -qx "boardgames [0-9.]*" || fail "--version"
echo "install: the installed app, its menu entry, icons and AppStream file are all in order"
