#!/usr/bin/env bash
# Renders a fixed set of screens (splash, menu, settings, each game's difficulty panel and its
# match a few seconds in, against the computer, and the keyboard's typed move, notices and cursor)
# in all eight languages into OUTDIR, through the
# app's screenshot mode. Two runs of the same build give the same files, so a refactor can be
# checked with `cmp` or `diff -r` against the renders of the build before it.
#   scripts/render-screens.sh OUTDIR [BUILD_DIR]
set -euo pipefail
out=${1:?usage: render-screens.sh OUTDIR [BUILD_DIR]}
app=${2:-build}/boardgames
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
saved=$(cd "$(dirname "$0")/.." && pwd)/tests/tool_data
shot() { # name, then the app's options; SAVED=GAME puts tests/tool_data/match_GAME.pgn in as its saved match
  local name=$1
  shift
  rm -rf "$home"/*
  if [ -n "${SAVED:-}" ]; then
    mkdir -p "$home/tablerogames/boardgames"
    cp "$saved/match_$SAVED.pgn" "$home/tablerogames/boardgames/saved-$SAVED.pgn"
  fi
  HOME=$home XDG_DATA_HOME=$home "$app" --screenshot "$out/$name.png" "$@" >/dev/null 2>&1
}
for lang in EN ES FR PT RU DE IT ID; do
  shot "$lang-splash" --scene Scenes/Splash --seconds 0.8 --lang "$lang"
  shot "$lang-menu" --scene Scenes/Menu --seconds 2 --lang "$lang"
  shot "$lang-menu-types" --scene Scenes/Menu --seconds 3 --tap 200,560@2 --lang "$lang"
  shot "$lang-settings" --scene Scenes/Menu --seconds 3 --tap 115,1150@2 --lang "$lang"
  SAVED=chess shot "$lang-menu-continue" --scene Scenes/Menu --seconds 3 --tap 200,560@2 --lang "$lang"
  shot "$lang-menu-stats" --scene Scenes/Menu --seconds 3 --tap 200,560@2 --tap 615,465@2.8 --lang "$lang"
  SAVED=chess shot "$lang-Ajedrez-continued" --scene Scenes/Ajedrez --seconds 1 --continue --lang "$lang"
  SAVED=reversi shot "$lang-Reversi-continued" --scene Scenes/Reversi --seconds 1 --continue --lang "$lang"
  SAVED=checkers shot "$lang-Damas-continued" --scene Scenes/Damas --seconds 1 --continue --lang "$lang"
  SAVED=morris shot "$lang-Molino-continued" --scene Scenes/Molino --seconds 1 --continue --lang "$lang"
  for scene in Ajedrez Damas Reversi Molino; do
    shot "$lang-$scene-levels" --scene "Scenes/$scene" --seconds 2 --lang "$lang"
    shot "$lang-$scene-start" --scene "Scenes/$scene" --seconds 4 --tap 240,670@2 --lang "$lang"
    shot "$lang-$scene-later" --scene "Scenes/$scene" --seconds 9 --tap 240,810@2 --lang "$lang"
  done
  # The keyboard: a move being typed, a refused one, and one typed while the computer thinks.
  shot "$lang-Ajedrez-typing" --scene Scenes/Ajedrez --seconds 3 --tap 240,670@2 --type Nf3@3 --lang "$lang"
  shot "$lang-Ajedrez-illegal" --scene Scenes/Ajedrez --seconds 3.5 --tap 240,670@2 --type Nd2@3 --lang "$lang"
  shot "$lang-Ajedrez-wait" --scene Scenes/Ajedrez --seconds 4 --tap 240,670@2 --type e4@3 --type e5@3.5 \
    --key Left@3.6 --lang "$lang"
  shot "$lang-Molino-cursor" --scene Scenes/Molino --seconds 4 --tap 240,670@2 --key Up@3 --key Up@3.2 \
    --lang "$lang"
done
echo "rendered $(ls "$out" | wc -l) screens into $out"
