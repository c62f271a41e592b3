#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs one of them.
#   scripts/fuzz.sh --list            names the targets
#   scripts/fuzz.sh TARGET SECONDS    fuzzes TARGET for SECONDS (seeds: fuzz/corpus/TARGET/)
# Findings (crash-*, timeout-*, leak-*) land in build-fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."

targets() {
  for f in fuzz/*_fuzz.cpp; do
    [[ -e "$f" ]] || continue
    basename "$f" .cpp
  done
}

if [[ "${1:-}" == "--list" ]]; then
  targets
  exit 0
fi
if [[ $# -ne 2 || ! "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh --list | scripts/fuzz.sh TARGET SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
if ! targets | grep -qx "$target"; then
  echo "scripts/fuzz.sh: unknown target '$target'; targets: $(targets | tr '\n' ' ')" >&2
  exit 2
fi

source scripts/install-deps.sh
command -v clang++ >/dev/null || { echo "scripts/fuzz.sh: clang++ is needed" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DBOARDGAMES_FUZZ=ON -DBOARDGAMES_BUILD_SDL=OFF \
  -DBOARDGAMES_BUILD_TESTS=OFF -DBOARDGAMES_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "$target" >/dev/null

corpus=build-fuzz/corpus/$target
findings=build-fuzz/findings/$target
mkdir -p "$corpus" "$findings"
seeds=()
[[ -d fuzz/corpus/$target ]] && seeds+=("fuzz/corpus/$target")
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "build-fuzz/$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=1 \
  -artifact_prefix="$findings/" -print_final_stats=1
