#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A keyboard journey through the program as a blind user makes it, with the
# system's Orca listening on a private session (the current X display, a
# session bus, the accessibility bus, openbox, speech into ALSA's null
# device): each key's speech must hold what the journey expects, and the
# program must write no qt.accessibility warning (each one a question Qt's
# bridge could not answer).
# Usage: orca_journey.sh PROGRAM   (on an X display; xvfb-run gives one)
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
S=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null; sleep 0.5; rm -rf "$S"' EXIT
export HOME=$S/home XDG_RUNTIME_DIR=$S/run XDG_CONFIG_HOME=$S/home/.config
export XDG_DATA_HOME=$S/home/.local/share XDG_CACHE_HOME=$S/home/.cache
export XDG_CURRENT_DESKTOP=GNOME LANG=C.UTF-8 GSETTINGS_BACKEND=dconf
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb GTK_A11Y=atspi NO_AT_BRIDGE=0
unset AT_SPI_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$S/orca"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No sound card: speech goes to ALSA's null device (Debian 12 comments out
# "pulse" as the output, Debian 13 "pipewire").
sed -e 's/^# *AudioOutputMethod .*/AudioOutputMethod "alsa"/' \
    -e 's/^# *AudioALSADevice "default"/AudioALSADevice "null"/' \
    -e 's/^# *DefaultModule espeak-ng/DefaultModule espeak-ng/' \
    /etc/speech-dispatcher/speechd.conf > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d' ')
export DBUS_SESSION_BUS_ADDRESS
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null
"${ATSPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately > "$S/at-spi.log" 2>&1 &
sleep 1
openbox > /dev/null 2>&1 &
log=$S/orca.log
/usr/bin/python3 "$here/orca_logged.py" "$log" -u "$S/orca" > "$S/orca.out" 2>&1 &

failures=0
mark=0
# What Orca said since the last step, one utterance a line.
said() { tail -n +$((mark + 1)) "$log" 2>/dev/null | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *[[{].*$/\1/p"; }
# Waits up to 20 s for Orca to say PATTERN (a grep -E pattern over the step's speech, joined by " | ").
hear() {
  local what=$1 pattern=$2 heard
  for _ in $(seq 100); do
    heard=$(said | paste -s -d'|' | sed 's/|/ | /g')
    if grep -qE -- "$pattern" <<< "$heard"; then echo "ok  $what: $heard"; return 0; fi
    sleep 0.2
  done
  echo "FAIL $what: wanted /$pattern/, heard: $heard"; failures=$((failures + 1)); return 1
}
step() { mark=$(wc -l < "$log"); "$@"; }
keys() { xdotool key --clearmodifiers "$@"; }

hear "Orca started" "Screen reader on" || { cat "$S/orca.out"; exit 1; }
step "$program" 2> "$S/program.log" &
hear "start" "Find Factors"
sleep 1
step xdotool type --delay 100 36; sleep 1
step keys Return;   hear "Find Factors of 36" "11 lines, 1 x 36, 2 x 18, 3 x 12"
step keys Tab;      hear "Tab into the list" "List with 11 items"
[ "$(said | grep -o Results | wc -l)" = 1 ] || { echo "FAIL the list is named more than once: $(said | paste -s -d'|')"; failures=$((failures + 1)); }
step keys Down;     hear "Down" "1 x 36"
step keys ctrl+e;   hear "Copy" "Copied 1 x 36"
step keys Down;     hear "Down again" "2 x 18"
step keys ctrl+d;   hear "Delete" "Confirm delete"
step keys Return;   hear "Deleted" "Deleted 2 x 18, 10 lines"
step keys shift+F2; hear "Multiples settings" "Enter number of multiples you wish to display.*1000 selected"
step keys Return;   hear "its second box" "Enter multiplier:.*1 selected"
step keys Return;   hear "back" "Tavrel VI frame"
step keys F1;       hear "Help" "About Tavrel dialog"
step keys Escape;   hear "Help closed" "Tavrel VI frame"
step keys F3;       hear "Find Multiples asked for" "Confirm change mode"
step keys Return;   hear "the list to be cleared" "Clear list box"
step keys Return;   hear "Find Multiples" "Find Multiples"
sleep 3
warnings=$(grep -c 'qt\.accessibility' "$S/program.log")
if [ "$warnings" != 0 ]; then
  echo "FAIL $warnings qt.accessibility warnings:"; grep 'qt\.accessibility' "$S/program.log" | sort | uniq -c | head
  failures=$((failures + 1))
fi
echo "$failures failures"
[ "$failures" = 0 ]
