#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs them.
#   scripts/fuzz.sh --list            names the targets
#   scripts/fuzz.sh TARGET SECONDS    fuzzes TARGET for SECONDS (seeds: fuzz/corpus/TARGET/, and
#                                     the words of fuzz/TARGET.dict when there is one)
#   scripts/fuzz.sh --all SECONDS     builds every target once, then fuzzes each for SECONDS, several
#                                     at a time (FUZZ_JOBS, default: the number of cores)
# Findings (crash-*, timeout-*, leak-*, oom-*) land in build-fuzz/findings/TARGET/; a run that
# finds something exits non-zero. An input that takes over 1 s counts as a hang.
set -euo pipefail
cd "$(dirname "$0")/.."

targets() {
  for f in fuzz/*_fuzz.cpp; do
    [[ -e "$f" ]] || continue
    basename "$f" .cpp
  done
}

usage() {
  echo "usage: scripts/fuzz.sh --list | scripts/fuzz.sh TARGET SECONDS | scripts/fuzz.sh --all SECONDS" >&2
  exit 2
}

if [[ "${1:-}" == "--list" && $# -eq 1 ]]; then
  targets
  exit 0
fi
[[ $# -eq 2 && "$2" =~ ^[0-9]+$ ]] || usage
seconds=$2
mapfile -t known < <(targets)
chosen=()
if [[ "$1" == "--all" ]]; then
  chosen=("${known[@]}")
else
  for t in "${known[@]}"; do [[ "$t" == "$1" ]] && chosen=("$1"); done
fi
if (( ${#chosen[@]} == 0 )) && [[ "$1" != "--all" ]]; then
  echo "scripts/fuzz.sh: unknown target '$1'; targets: $(targets | tr '\n' ' ')" >&2
  exit 2
fi
(( ${#chosen[@]} )) || { echo "scripts/fuzz.sh: no fuzz/*_fuzz.cpp targets" >&2; exit 2; }

# The project's packages, then clang and its sanitizer and libFuzzer runtimes.
source scripts/install-deps.sh
fuzz_packages=(clang libclang-rt-14-dev)
fuzz_missing=()
for p in "${fuzz_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fuzz_missing+=("$p")
done
if (( ${#fuzz_missing[@]} )); then
  echo "Installing: ${fuzz_missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${fuzz_missing[@]}"
fi
command -v clang++ >/dev/null || { echo "scripts/fuzz.sh: clang++ is needed" >&2; exit 1; }

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DBOARDGAMES_FUZZ=ON -DBOARDGAMES_BUILD_SDL=OFF \
  -DBOARDGAMES_BUILD_TESTS=OFF -DBOARDGAMES_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${chosen[@]}" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Runs one target for the given seconds; its full output goes to build-fuzz/logs/TARGET.log.
run_target() {
  local target=$1 corpus=build-fuzz/corpus/$1 findings=build-fuzz/findings/$1 seeds=()
  mkdir -p "$corpus" "$findings" build-fuzz/logs
  local options=()
  [[ -d fuzz/corpus/$target ]] && seeds+=("fuzz/corpus/$target")
  [[ -f fuzz/$target.dict ]] && options+=(-dict="fuzz/$target.dict")
  "build-fuzz/$target" "$corpus" "${seeds[@]}" "${options[@]}" -max_total_time="$seconds" -timeout=1 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"build-fuzz/logs/$target.log" 2>&1
}

if (( ${#chosen[@]} == 1 )); then
  status=0
  run_target "${chosen[0]}" || status=$?
  cat "build-fuzz/logs/${chosen[0]}.log"
  exit "$status"
fi

# The targets run side by side, as many at a time as there are cores (FUZZ_JOBS), each for the
# full SECONDS: the same search per target, in less time on a machine with more cores.
parallel=${FUZZ_JOBS:-$(nproc)}
mkdir -p build-fuzz/logs
for target in "${chosen[@]}"; do
  while (( $(jobs -rp | wc -l) >= parallel )); do wait -n || true; done
  rm -f "build-fuzz/logs/$target.status"
  (
    status=0
    run_target "$target" || status=$?
    echo "$status" >"build-fuzz/logs/$target.status"
  ) &
done
wait
passed=0
failed=0
for target in "${chosen[@]}"; do
  if [[ "$(cat "build-fuzz/logs/$target.status" 2>/dev/null)" == 0 ]]; then
    passed=$((passed + 1))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/logs/$target.log")
    echo "fuzz: $target clean, ${runs:-?} inputs in ${seconds} s"
  else
    failed=$((failed + 1))
    echo "fuzz: $target FOUND A FAULT (input in build-fuzz/findings/$target/):"
    grep -E "ERROR|SUMMARY|property does not hold|Test unit written" "build-fuzz/logs/$target.log" | head -20
  fi
done
echo "fuzz: $passed passed, $failed failed"
(( failed == 0 ))
