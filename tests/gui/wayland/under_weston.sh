#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a client of a headless weston, started here in a runtime
# folder of its own and ended with the command.
# Usage: under_weston.sh weston command [arguments]
set -u
weston=$1
shift
XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
export XDG_RUNTIME_DIR
WAYLAND_DISPLAY=tavrel-test
export WAYLAND_DISPLAY
"$weston" --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston_pid=$!
tries=0
until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$XDG_RUNTIME_DIR/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
QT_QPA_PLATFORM=wayland "$@"
status=$?
kill "$weston_pid" 2>/dev/null
wait "$weston_pid" 2>/dev/null
rm -rf "$XDG_RUNTIME_DIR"
exit "$status"
