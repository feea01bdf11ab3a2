#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and runs the
# installed driver from there: it must find its assets beside itself.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
# Read whole first: grep -q stops early, and with pipefail the writer's SIGPIPE would fail the check.
info=$(dpkg-deb --info "$deb")
grep -q "Depends:.*libsdl2-ttf" <<<"$info" || { echo "package lacks its SDL dependencies"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/houdini-trivia usr/bin/houdini-trivia-sim usr/share/applications/houdini-trivia.desktop \
         usr/share/houdini-trivia/assets/images/env1.jpg usr/share/houdini-trivia/assets/fonts/CaveatBrush-Regular.ttf \
         usr/share/houdini-trivia/assets/sounds/cheers.mp3; do
  [ -e "$work/root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
out=$(printf 'tap start\nwait 200\nstate\nsnapshot %s/shot.png\n' "$work" | "$work/root/usr/bin/houdini-trivia-sim")
echo "$out" | grep -q '"screen":"ques1"' || { echo "installed driver did not reach the first question: $out"; exit 1; }
[ -s "$work/shot.png" ] || { echo "installed driver wrote no snapshot"; exit 1; }
echo "package ok: $(basename "$deb")"
