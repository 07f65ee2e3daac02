#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the game under Xvfb and openbox at nine moments of a kept 3 x 3 game: the splash,
# the board, the Type menu, Custom, About, a move, the Move menu, a hint that solves, the box.
# Two runs of one build give the same pixels, so `compare -metric AE` tells two builds apart.
#   bench/ui/screenshots.sh PROGRAM OUTPUT-FOLDER DISPLAY-NUMBER [QT_SCALE_FACTOR]
# Needs xvfb, openbox, xdotool and imagemagick. Runs with a home of its own.
set -u
program=$1; out=$2; display=:$3; scale=${4:-1}
mkdir -p "$out"
run=$(mktemp -d)
export HOME=$run/home XDG_CONFIG_HOME=$run/config XDG_STATE_HOME=$run/state XDG_CACHE_HOME=$run/cache XDG_RUNTIME_DIR=$run/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME/tilvane" "$XDG_STATE_HOME/tilvane" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Speed]\nChoice=18\n' > "$XDG_CONFIG_HOME/tilvane/tilvane.conf"
printf '\x03\x03\x00\x00\x01\x02\x03\x04\x05\x06\x07\xff\x08' > "$XDG_STATE_HOME/tilvane/kept-game.puz"
Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & openbox=$!
sleep 1
DISPLAY=$display QT_SCALE_FACTOR=$scale "$program" >/dev/null 2>&1 & game=$!
shot() { DISPLAY=$display import -window root "$out/$1.png"; }
key() { DISPLAY=$display xdotool key "$@"; }
sleep 1; shot 1-splash
sleep 2.5; shot 2-board
window=$(DISPLAY=$display xdotool search --pid $game --name Tilvane | head -1)
DISPLAY=$display xdotool windowactivate --sync "$window" 2>/dev/null; sleep 0.3
key alt+t; sleep 0.5; shot 3-typemenu
key Return; sleep 1; shot 4-custom
key Escape; sleep 0.5
key alt+f; sleep 0.3; key a; sleep 1; shot 5-about
key Escape; sleep 0.5
key Right; sleep 0.8; shot 6-moved
key alt+m; sleep 0.5; shot 7-movemenu
key Escape; sleep 0.3
key h; sleep 0.8; shot 8-hint-solved
key Return; sleep 0.5; shot 9-finished
kill $game; sleep 0.5; kill $openbox $xvfb; wait 2>/dev/null
rm -rf "$run"
