#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon the game's window is up against two floors, started in turn on one display:
# milliseconds from the start of the process to the first mapped window and to its first frame, and
# resident memory half a second later; and whether any library loaded only when its feature is
# first used (Qt's SQL, the games module …) was mapped by the first frame. The game is timed twice
# per round in a home of its own: on a first start, and on the next start, with the settings and
# kept game the first one left. Each median is also given as a ratio to each floor's median in the
# same round.
# The floors:
#   bare window (tilvane-bare-window): the least any Qt Widgets program showing a board pays, one
#     widget painting fifteen tiles with no menus; what Qt itself costs.
#   fair floor (tilvane-fair-floor): the game's first frame on a first start without the game: a
#     main window of the game's first-start size and style, the same menu bar with every item and
#     shortcut, and the splash picture painted at the same scale in the same fonts; no settings,
#     kept game, translations, single-copy lock, hidden controls, window icon, solver or games
#     database. What the game adds above it is what its own start-up costs.
#   bench/ui/startup_time.sh BUILD-DIR DISPLAY-NUMBER [ROUNDS]
# BUILD-DIR holds tilvane, tilvane-bare-window, tilvane-fair-floor and tilvane-first-map. Needs xvfb
# and openbox.
set -u
build=$1; display=:$2; rounds=${3:-15}
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & openbox=$!
sleep 1

run=$(mktemp -d)
clock() { DISPLAY=$display "$build/tilvane-first-map" "$@" 2>/dev/null; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$run/bare"; : > "$run/floor"; : > "$run/first"; : > "$run/next"
for ((i = 0; i < rounds; ++i)); do
  home=$run/$i
  export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state XDG_CACHE_HOME=$home/cache
  export XDG_RUNTIME_DIR=$home/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # A round counts whole or not at all, so that the lines of every file stay paired by round.
  bare=$(clock "$build/tilvane-bare-window") && floor=$(clock "$build/tilvane-fair-floor") \
    && first=$(clock "$build/tilvane") && next=$(clock "$build/tilvane") || { echo "round $i failed" >&2; continue; }
  echo "$bare" >> "$run/bare"; echo "$floor" >> "$run/floor"; echo "$first" >> "$run/first"; echo "$next" >> "$run/next"
done

report() { # name file
  printf '%-14s map %6.1f ms   first frame %6.1f ms   resident %6.1f MB\n' "$1" "$(cut -d' ' -f1 "$2" | median)" \
    "$(cut -d' ' -f2 "$2" | median)" "$(cut -d' ' -f4 "$2" | median | awk '{ print $1 / 1024 }')"
}
echo "medians of $(wc -l < "$run/bare") rounds"
report "bare Qt window" "$run/bare"
report "fair floor" "$run/floor"
report "first start" "$run/first"
report "next start" "$run/next"
ratios() { # field floor-file file: each line of either has the same five fields, so NF / 2 is five
  paste -d' ' "$2" "$3" | awk -v f="$1" '{ print $(f + NF / 2) / $f }' | median
}
extra() { # floor-file file: the settled resident memory above the floor's in the same round, in MB
  paste -d' ' "$1" "$2" | awk '{ print ($(4 + NF / 2) - $4) / 1024 }' | median
}
late() { # file: the late libraries any start had mapped at its first frame
  cut -d' ' -f5 "$1" | tr ',' '\n' | grep -v '^-$' | sort -u | paste -sd' ' | sed 's/^$/none/'
}
echo "libraries loaded on first use, mapped at the first frame: first start $(late "$run/first"), next start $(late "$run/next")"
for floor in bare floor; do
  name=$([ "$floor" = bare ] && echo "the bare window" || echo "the fair floor")
  echo "ratio to $name in the same round (median): to map, first start $(ratios 1 "$run/$floor" "$run/first")," \
    "next start $(ratios 1 "$run/$floor" "$run/next"); to the first frame, first start" \
    "$(ratios 2 "$run/$floor" "$run/first"), next start $(ratios 2 "$run/$floor" "$run/next");" \
    "resident memory above it, first start $(extra "$run/$floor" "$run/first") MB," \
    "next start $(extra "$run/$floor" "$run/next") MB"
done
rm -rf "$run"
kill $openbox $xvfb; wait 2>/dev/null
