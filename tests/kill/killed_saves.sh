#!/usr/bin/env bash
# Progress survives kill -9: the game plays levels by their solve scripts (each completion saves) and is
# killed at a random instant of each run; after every kill the progress file (or its backup) must load
# at the next launch, nothing may be moved aside as unreadable, and the progress of the first, whole run
# must still be there. The instants come from a fixed seed, printed on failure.
# Usage: killed_saves.sh GAME SOURCE_DIR [RUNS] [SEED]
set -euo pipefail
game="$1" source="$2" runs="${3:-30}" seed="${4:-2024}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
RANDOM=$seed
levels=(1 2 3 4 5)

play() {  # LEVEL [KILL_AFTER_SECONDS]
  local script="$source/tests/levels/$1.solve"
  local cmd=("$game" --headless --fixed-dt 0.02 --data-dir "$data" --level "$1" --script "$script")
  if [[ $# -gt 1 ]]; then
    # In a subshell, so that the shell's "Killed" notice stays out of the test's output.
    (timeout --foreground -s KILL "$2" "${cmd[@]}" >>"$work/out.txt" 2>&1 || true) 2>/dev/null
  else
    "${cmd[@]}" >>"$work/out.txt" 2>&1
  fi
}

fail() {
  echo "killed_saves: $1 (seed $seed, run $run, killed after ${after:-?} s)" >&2
  ls -la "$data" >&2 || true
  tail -n 20 "$work/out.txt" >&2 || true
  exit 1
}

level1_kept() {
  local f
  for f in "$data/SaveData.json" "$data/SaveData.json.bak"; do
    [[ -f $f ]] && grep -A1 '"lvlNo": 1,' "$f" | grep -q '"lvlStars": 3' && return 0
  done
  return 1
}

# The first run is whole: level 1 completed with three stars, timed to spread the kills over a run.
run=0
start=$(date +%s%N)
play 1
length_ms=$((($(date +%s%N) - start) / 1000000))
level1_kept || fail "level 1's stars were not saved by a whole run"

mid_write=0  # kills that caught a file half written (its temporary left behind)
for ((run = 1; run <= runs; ++run)); do
  level=${levels[RANDOM % ${#levels[@]}]}
  ms=$((RANDOM % (length_ms + 1)))
  after=$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))
  play "$level" "$after"
  compgen -G "$data/*.tmp" >/dev/null && mid_write=$((mid_write + 1))
  # The next launch reads what the killed run left.
  : >"$work/check.txt"
  "$game" --headless --frames 2 --data-dir "$data" >"$work/check.txt" 2>&1 || fail "the launch after the kill failed: $(cat "$work/check.txt")"
  compgen -G "$data/*.corrupt" >/dev/null && fail "a file was moved aside as unreadable: $(ls "$data")"
  grep -qi 'unreadable' "$work/check.txt" && fail "the launch after the kill says: $(cat "$work/check.txt")"
  [[ -f "$data/SaveData.json" || -f "$data/SaveData.json.bak" ]] || fail "no progress file left"
  level1_kept || fail "level 1's stars were lost"
done
echo "killed_saves: $runs runs killed at random instants, $mid_write of them in the middle of a write" \
  "(seed $seed, a run lasts about $length_ms ms); progress intact"
