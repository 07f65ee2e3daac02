#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs read_and_play.py against the program on a display and session bus of its own, with Qt's
# accessibility bridge on, in a home of its own: the game allows one copy per user, over a socket
# in the runtime folder, and must not meet the developer's own copy or settings.
#   run_on_own_display.sh PROGRAM SCRIPT
# Exits 77, which CTest counts as skipped, when there is no display to be had.
set -u
program=$1; script=$2
skip=77

for tool in dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $skip; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit $skip; }

root=$(mktemp -d) || exit 1
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT

# A display of the test's own when Xvfb is there, on whatever number is free; else the one the
# test was started under.
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$root/xvfb.log" 2>&1 3>"$root/display" &
  xvfb=$!
  for _ in $(seq 100); do [[ -s $root/display ]] && break; sleep 0.1; done
  [[ -s $root/display ]] || { echo "FAIL: Xvfb did not start"; cat "$root/xvfb.log"; exit 1; }
  export DISPLAY=:$(tr -d '\n' <"$root/display")
elif [[ -z ${DISPLAY:-} ]]; then
  echo "SKIP: no DISPLAY and no Xvfb to make one"
  exit $skip
fi

export HOME=$root/home XDG_CONFIG_HOME=$root/home/.config XDG_STATE_HOME=$root/home/.local/state
export XDG_CACHE_HOME=$root/home/.cache XDG_DATA_HOME=$root/home/.local/share XDG_RUNTIME_DIR=$root/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
# The tile names are read in English.
export LANGUAGE=en LANG=C.UTF-8 LC_ALL=C.UTF-8
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

dbus-run-session -- bash -c '
  "$1" >"$3/game.log" 2>&1 & game=$!
  /usr/bin/python3 "$2"; status=$?
  kill $game 2>/dev/null; wait $game 2>/dev/null
  exit $status' run "$program" "$script" "$root"
