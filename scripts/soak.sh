#!/usr/bin/env bash
# Soak: many self-play matches of every game under AddressSanitizer and UBSan, in a debug build
# so that the games' consistency checks run after every move.
#   scripts/soak.sh [MATCHES_PER_GAME]     (default 10000)
# The matches of a game are spread over all its level pairs and run in parallel processes
# (SOAK_JOBS, default: the number of cores). Prints per game: matches, crashes, sanitizer reports,
# invariant breaks, undecided matches; exits non-zero on any crash, sanitizer report, invariant
# break or missing match. Logs stay in build-sanitize/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."

# One line per game: the selfplay command's game name, the option that sets the levels, and the
# values of that option to play (every level pair). A game joins the soak with its line here.
GAMES=(
  "reversi  --levels 1,1 1,2 1,3 2,1 2,2 2,3 3,1 3,2 3,3 4,3 3,4 4,4"
  "checkers --levels 1,1 1,2 1,3 2,1 2,2 2,3 3,1 3,2 3,3 4,3 3,4 4,4"
  "morris   --levels 1,1 1,2 1,3 2,1 2,2 2,3 3,1 3,2 3,3 4,3 3,4 4,4"
  "chess    --level  1 2 3 4"
)

matches=${1:-10000}
if [[ ! "$matches" =~ ^[0-9]+$ || "$matches" -eq 0 ]]; then
  echo "usage: scripts/soak.sh [MATCHES_PER_GAME]   (a positive whole number, default 10000)" >&2
  exit 2
fi
jobs=${SOAK_JOBS:-$(nproc)}
# Matches per process: small enough to spread evenly over the cores, large enough that start-up
# does not dominate.
chunk=${SOAK_CHUNK:-20}
seed_base=${SOAK_SEED:-1}

source scripts/install-deps.sh
build=build-sanitize
cmake -S . -B "$build" -DBOARDGAMES_SANITIZE=ON -DBOARDGAMES_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$jobs" --target boardgames-tool >/dev/null
tool=$PWD/$build/boardgames-tool

logs=$build/soak
rm -rf "$logs"
mkdir -p "$logs"

# The job list: one line per process, "GAME OPTION VALUE MATCHES SEED".
joblist=$logs/jobs.txt
: >"$joblist"
seed=$seed_base
for line in "${GAMES[@]}"; do
  read -r game option values <<<"$line"
  read -r -a pairs <<<"$values"
  per_pair=$((matches / ${#pairs[@]}))
  extra=$((matches % ${#pairs[@]}))
  for i in "${!pairs[@]}"; do
    left=$((per_pair + (i < extra ? 1 : 0)))
    while ((left > 0)); do
      n=$((left < chunk ? left : chunk))
      echo "$game $option ${pairs[$i]} $n $seed" >>"$joblist"
      seed=$((seed + 1))
      left=$((left - n))
    done
  done
done

run_one() {
  local game=$1 option=$2 value=$3 n=$4 seed=$5
  local base="$SOAK_LOGS/$game-${value//,/-}-$seed"
  # Level 4 is the expert's search: a short budget per move keeps a sanitized match short.
  local budget=()
  [[ ",$value," == *,4,* ]] && budget=(--millis "$SOAK_EXPERT_MILLIS")
  set +e
  # A process that hangs is stopped and counted as a crash (exit status 124).
  timeout "$SOAK_TIMEOUT" "$SOAK_TOOL" selfplay "$game" --games "$n" --seed "$seed" "$option" "$value" \
    "${budget[@]}" >"$base.out" 2>"$base.err"
  echo $? >"$base.rc"
}
export -f run_one
# Seconds one process may take; a normal one takes seconds.
export SOAK_TIMEOUT=${SOAK_TIMEOUT:-900}
export SOAK_EXPERT_MILLIS=${SOAK_EXPERT_MILLIS:-20}
export SOAK_LOGS=$logs SOAK_TOOL=$tool
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

start=$(date +%s)
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ <"$joblist"
elapsed=$(($(date +%s) - start))

# What each process left behind says what kind of fault, if any, it met.
fault=0
printf '%-9s %8s %8s %10s %10s %10s\n' game matches crashes sanitizer invariant undecided
for line in "${GAMES[@]}"; do
  read -r game _ <<<"$line"
  played=0 crashes=0 sanitizer=0 invariant=0 undecided=0
  for rc_file in "$logs/$game"-*.rc; do
    [[ -e "$rc_file" ]] || continue
    base=${rc_file%.rc}
    rc=$(cat "$rc_file")
    played=$((played + $(grep -c '^match ' "$base.out" || true)))
    total=$(grep '^total: ' "$base.out" || true)
    if [[ -n "$total" ]]; then
      u=$(sed -n 's/.*undecided \([0-9][0-9]*\).*/\1/p' <<<"$total")
      undecided=$((undecided + ${u:-0}))
    fi
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer' "$base.err"; then
      sanitizer=$((sanitizer + 1))
      echo "$game: sanitizer report in $base.err" >&2
    elif grep -qE 'consistency check|Assertion .* failed' "$base.err" || [[ "$rc" == 1 ]]; then
      invariant=$((invariant + 1))
      echo "$game: invariant break in $base.err: $(tail -n 1 "$base.err")" >&2
    elif [[ "$rc" != 0 || -z "$total" ]]; then
      crashes=$((crashes + 1))
      echo "$game: crash (exit status $rc$([[ "$rc" == 124 ]] && echo ', timed out')) in $base.err" >&2
    fi
  done
  printf '%-9s %8d %8d %10d %10d %10d\n' "$game" "$played" "$crashes" "$sanitizer" "$invariant" "$undecided"
  if ((crashes + sanitizer + invariant > 0 || played != matches)); then fault=1; fi
done
echo "soak: ${#GAMES[@]} game(s), $matches matches each, $jobs processes, $elapsed s"
exit "$fault"
