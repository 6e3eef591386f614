#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private D-Bus session with the accessibility bus that
# screen readers listen on, and with Qt's accessibility on, as it is on a
# desktop where a screen reader runs.
#   with_atspi.sh AT_SPI_BUS_LAUNCHER COMMAND...
exec dbus-run-session -- sh -c '
  "$0" --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.2
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  status=$?
  kill $launcher 2>/dev/null
  exit $status' "$@"
