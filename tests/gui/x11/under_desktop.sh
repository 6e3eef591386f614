#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private session of a real desktop's compositor,
# headless, with Xwayland: GNOME Shell or KWin, started here and ended with
# the command. The command gets both displays (DISPLAY for Xwayland,
# WAYLAND_DISPLAY) and the session variables the desktop gives its programs;
# QT_QPA_PLATFORM picks the one a Qt program uses.
# Usage: under_desktop.sh gnome|kwin command [arguments]
set -u
if [ "$1" != --inside ]; then
  session=$(mktemp -d) || exit 1
  mkdir -m 700 "$session/run" "$session/home"
  # Mutter refuses an X11 socket folder it did not find world-writable, and
  # one it makes itself takes the umask.
  [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
  env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u XAUTHORITY \
    XDG_RUNTIME_DIR="$session/run" HOME="$session/home" XDG_CONFIG_HOME="$session/home/.config" \
    XDG_DATA_HOME="$session/home/.local/share" XDG_CACHE_HOME="$session/home/.cache" \
    dbus-run-session -- sh "$0" --inside "$session" "$@"
  status=$?
  rm -rf "$session"
  exit "$status"
fi
session=$2
desktop=$3
shift 3
run=$XDG_RUNTIME_DIR
log=$session/compositor.log

# GNOME Shell asks logind on the system bus and ends without one: a bus of
# the session's own stands in for it.
dbus-daemon --session --nofork --address="unix:path=$run/system_bus" >/dev/null 2>&1 &
system_bus=$!
for _ in $(seq 50); do [ -S "$run/system_bus" ] && break; sleep 0.1; done
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$run/system_bus"

# Whether a compositor that has been starting since $1 (date +%s) may still.
in_time() { [ $(($(date +%s) - $1)) -lt 15 ] && kill -0 "$compositor" 2>/dev/null; }

eval_in_shell() {
  timeout 5 gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1" 2>/dev/null
}

start_gnome() {
  XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome XDG_SESSION_TYPE=wayland \
    setsid gnome-shell --headless --virtual-monitor 1280x800 --wayland --unsafe-mode >>"$log" 2>&1 &
  compositor=$!
  since=$(date +%s)
  until [ "$(eval_in_shell 'Main.layoutManager._startingUp')" = "(true, 'false')" ]; do
    in_time "$since" || return 1
    sleep 0.1
  done
  # It starts in the overview, with a notice that the screen lock is off.
  [ "$(eval_in_shell 'Main.overview.hide(); Main.messageTray.getSources().forEach(s => s.destroy()); "ok"')" \
    = "(true, '\"ok\"')" ] || return 1
  DISPLAY=$(eval_in_shell 'GLib.getenv("DISPLAY")' | sed -n "s/^(true, '\"\(.*\)\"')$/\1/p")
  XAUTHORITY=$(eval_in_shell 'GLib.getenv("XAUTHORITY")' | sed -n "s/^(true, '\"\(.*\)\"')$/\1/p")
  [ -n "$DISPLAY" ] || return 1
  export DISPLAY XAUTHORITY WAYLAND_DISPLAY=wayland-0
  # GNOME Shell 48 leaves its Xwayland without a window manager when it
  # cannot start its X11 services (it asks systemd for its own unit, which
  # fails where /sys is missing, as in a bare chroot), and every X client then
  # waits for good: say so, instead of a test that hangs.
  if ! timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "GNOME Shell's Xwayland ($DISPLAY) has no window manager:" \
      "$(grep -m 1 -e 'Error starting X11 services' -e 'Failed to init X11 display' "$log")" >&2
    return 1
  fi
  export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome XDG_SESSION_TYPE=wayland DESKTOP_SESSION=gnome
}

start_kwin() {
  # Debian's kwin_wayland carries a file capability that a container may
  # refuse to grant; a copy without it runs.
  rm -f "$session/env"
  cp "$(command -v kwin_wayland)" "$session/kwin_wayland"
  # KWin starts the programs it is given once Xwayland is up, with its displays.
  printf '#!/bin/sh\nenv | grep -E "^(DISPLAY|WAYLAND_DISPLAY|XAUTHORITY)=" > "%s/env.tmp" && mv "%s/env.tmp" "%s/env"\n' \
    "$session" "$session" "$session" >"$session/note-env.sh"
  chmod +x "$session/note-env.sh"
  XDG_CURRENT_DESKTOP=KDE setsid "$session/kwin_wayland" --virtual --xwayland --width 1280 --height 800 --no-lockscreen \
    "$session/note-env.sh" >>"$log" 2>&1 &
  compositor=$!
  since=$(date +%s)
  until [ -s "$session/env" ]; do
    in_time "$since" || return 1
    sleep 0.1
  done
  set -a
  . "$session/env"
  set +a
  export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE XDG_SESSION_TYPE=wayland DESKTOP_SESSION=plasmawayland \
    KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
}

# The compositor leads a process group of its own (setsid keeps its pid), and
# the whole group ends with it: a child it forked and left hanging keeps its
# bus connection, and with it the name the next try needs.
stop_compositor() {
  kill -- "-$compositor" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$compositor" 2>/dev/null || break; sleep 0.1; done
  kill -9 -- "-$compositor" 2>/dev/null
  wait "$compositor" 2>/dev/null
}

# Now and then GNOME Shell hangs as it starts (a child it forks waits on a
# lock forever): it gets another try.
started=no
for try in 1 2 3; do
  case $desktop in
    gnome) start_gnome ;;
    kwin) start_kwin ;;
    *) echo "usage: $0 gnome|kwin command [arguments]" >&2; exit 2 ;;
  esac && { started=yes; break; }
  echo "$desktop did not start (try $try)" >&2
  stop_compositor
done
if [ $started = no ]; then
  tail -n 30 "$log" >&2
  kill "$system_bus"
  exit 1
fi
"$@"
status=$?
stop_compositor
kill "$system_bus" 2>/dev/null
exit "$status"
