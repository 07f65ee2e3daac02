#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a signal leaves of a game: a kept 3 x 3 game at Moves 7, one move by the Left key, the
# signal 1.5 s later, then the exit status, the kept game's bytes and any temporaries left.
#   bench/ui/kill_check.sh PROGRAM TERM|INT|HUP|KILL DISPLAY-NUMBER
# Needs xvfb, openbox and xdotool. Runs with a home of its own.
set -u
program=$1; signal=$2; display=:$3
run=$(mktemp -d)
export HOME=$run/home XDG_CONFIG_HOME=$run/config XDG_STATE_HOME=$run/state XDG_CACHE_HOME=$run/cache XDG_RUNTIME_DIR=$run/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME/tilvane" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '\x03\x03\x00\x07\x01\x02\x03\x04\x05\x06\xff\x07\x08' > "$XDG_STATE_HOME/tilvane/kept-game.puz"
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & openbox=$!
sleep 1
DISPLAY=$display "$program" >/dev/null 2>&1 & game=$!
sleep 3.5
window=$(DISPLAY=$display xdotool search --pid $game --name Tilvane | head -1)
DISPLAY=$display xdotool windowactivate --sync "$window" 2>/dev/null; sleep 0.3
DISPLAY=$display xdotool key Left; sleep 1.5
kill -"$signal" $game
wait $game; status=$?
echo "SIG$signal: exit $status; kept game:$(od -An -tu1 "$XDG_STATE_HOME/tilvane/kept-game.puz" | head -1 | tr -s ' ');" \
     "temporaries left: $(ls "$XDG_STATE_HOME/tilvane" | grep -c tmp)"
kill $openbox $xvfb; wait 2>/dev/null
rm -rf "$run"
