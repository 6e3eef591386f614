#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the current X display under a window manager, started
# here and ended with the command.
# Usage: under_wm.sh openbox|metacity|none command [arguments]
set -u
wm=$1
shift
[ "$wm" = none ] && exec "$@"
# Windows shown before the manager has taken the screen would go undecorated.
# A manager started as the display server is still coming up may give up at
# once: it is started again, up to three times, with what it said kept.
started=no
for attempt in 1 2 3; do
  "$wm" >"${TMPDIR:-/tmp}/under_wm.$$.log" 2>&1 &
  wm_pid=$!
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$wm_pid" 2>/dev/null; then
      break
    fi
    sleep 0.1
  done
  if kill -0 "$wm_pid" 2>/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    started=yes
    break
  fi
  kill "$wm_pid" 2>/dev/null
  wait "$wm_pid" 2>/dev/null
  sleep 0.5
done
if [ "$started" != yes ]; then
  echo "$wm did not start (attempt $attempt):" >&2
  cat "${TMPDIR:-/tmp}/under_wm.$$.log" >&2
  rm -f "${TMPDIR:-/tmp}/under_wm.$$.log"
  exit 1
fi
rm -f "${TMPDIR:-/tmp}/under_wm.$$.log"
"$@"
status=$?
kill "$wm_pid" 2>/dev/null
wait "$wm_pid" 2>/dev/null
exit "$status"
