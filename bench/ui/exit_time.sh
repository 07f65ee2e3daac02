#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the program lives on once its window is closed, whatever is under way: from the close
# request a window manager's close box sends to the end of the process, in milliseconds, timed by
# tilvane-close-clock (built next to PROGRAM), for each case and run.
#   bench/ui/exit_time.sh PROGRAM DISPLAY-NUMBER [RUNS]
# Cases: a 4 x 4's tables being built into an empty cache; a 10 x 10 plan being worked out (Short
# Solutions on, Hint pressed); a move whose kept game is not yet written.
# Needs xvfb, openbox and xdotool. Each run has a home of its own.
set -u
program=$1; display=:$2; runs=${3:-5}
clock=$(dirname "$program")/tilvane-close-clock
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & openbox=$!
sleep 1

# A kept square game of the given size, far from solved: the goal scrambled by a random walk of the
# blank, so that it can always be solved.
kept_game() {
  python3 - "$1" <<'PY'
import random, sys
n = int(sys.argv[1])
cells = list(range(1, n * n)) + [255]
blank = n * n - 1
rng = random.Random(20261214)
for _ in range(2000):
    row, col = divmod(blank, n)
    moves = [(row + dr, col + dc) for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)) if 0 <= row + dr < n and 0 <= col + dc < n]
    r, c = rng.choice(moves)
    cells[blank], cells[r * n + c] = cells[r * n + c], cells[blank]
    blank = r * n + c
sys.stdout.buffer.write(bytes([n, n, 0, 0] + cells))
PY
}

one_run() { # case
  local run; run=$(mktemp -d)
  export HOME=$run/home XDG_CONFIG_HOME=$run/config XDG_STATE_HOME=$run/state XDG_CACHE_HOME=$run/cache XDG_RUNTIME_DIR=$run/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME/tilvane" "$XDG_STATE_HOME/tilvane" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  case $1 in
    tables) kept_game 4 > "$XDG_STATE_HOME/tilvane/kept-game.puz" ;;
    plan) kept_game 10 > "$XDG_STATE_HOME/tilvane/kept-game.puz"
          printf '[Move]\nShortestSolutions=true\n' > "$XDG_CONFIG_HOME/tilvane/tilvane.conf" ;;
    *) kept_game 5 > "$XDG_STATE_HOME/tilvane/kept-game.puz" ;;
  esac
  DISPLAY=$display "$program" >/dev/null 2>&1 & local game=$!
  sleep 2.1  # the splash, then the kept game is shown and its work begins
  local window; window=$(DISPLAY=$display xdotool search --pid $game --name Tilvane | head -1)
  DISPLAY=$display xdotool windowactivate --sync "$window" 2>/dev/null
  case $1 in
    plan) DISPLAY=$display xdotool key h; sleep 0.05 ;;
    write) DISPLAY=$display xdotool key Left ;;
  esac
  DISPLAY=$display "$clock" $game
  wait $game 2>/dev/null
  rm -rf "$run"
}

for case in tables plan write; do
  times=()
  for ((i = 0; i < runs; ++i)); do times+=("$(one_run $case)"); done
  sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
  echo "$case: ${sorted}ms (sorted; median $(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p") ms)"
done
kill $openbox $xvfb; wait 2>/dev/null
