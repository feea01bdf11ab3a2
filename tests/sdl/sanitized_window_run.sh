#!/usr/bin/env bash
# The real start-up in a window, up to the first presented frame, on a private
# X server and with no session bus (as on a bare desktop or a build machine).
# A sanitized build must exit 0: the system libraries' own leaks (libdbus) are
# suppressed, so any leak report left is ours.
#   sanitized_window_run.sh LAUNCH_BENCH
set -euo pipefail
bench=$1
work=$(mktemp -d)
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 640x960x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
read -r display <"$work/display"
unset DBUS_SESSION_BUS_ADDRESS
status=0
DISPLAY=":$display" HOME="$work" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy "$bench" >"$work/out" 2>"$work/err" ||
  status=$?
if [ "$status" -ne 0 ] || grep -q "LeakSanitizer" "$work/err"; then
  cat "$work/err" >&2
  echo "the sanitized window run exited with $status" >&2
  exit 1
fi
grep -q "^first-frame-ms " "$work/out"
