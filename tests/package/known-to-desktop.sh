#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts this build's program on a private X server and checks that a task bar
# can link its window to the menu entry: the window's class is the desktop
# entry's StartupWMClass, the window carries the project's icon, and its title
# is the designed one, with nothing appended.
#
#   known-to-desktop.sh <build folder> <desktop file>
set -euo pipefail
build=$(cd "$1" && pwd)
entry=$2
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x11-helpers.sh"

for tool in Xvfb xprop xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true; fi
    # The program's own output, a sanitizer's report included, for the test's log.
    cat "$work/frasolino.log" 2>/dev/null
    x11_stop_server "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

x11_start_server xvfb_pid display "$work" -screen 0 1024x768x24
DISPLAY=$display HOME=$work XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb "$build/bin/frasolino" >"$work/frasolino.log" 2>&1 &
app_pid=$!
export DISPLAY=$display
window=$(x11_wait_for_window "$app_pid" 30) || fail "no window appeared"

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || fail "$(basename "$entry") has no StartupWMClass"
class=$(x11_window_class "$window")
echo "$(xprop -id "$window" WM_CLASS)"
[ "$class" = "$wanted" ] || fail "the window's class is '$class', the desktop entry's StartupWMClass '$wanted'"

# _NET_WM_ICON is width, height, then the pixels, for each size of the icon:
# the project's icon in the sizes that frames and task bars show.
icon_sizes=$(xprop -notype -id "$window" 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //' | tr -d ' ' | tr ',' '\n' |
    awk 'skip > 0 { skip--; next } w == "" { w = $1; next } { print w "x" $1; skip = w * $1; w = "" }' |
    sort -n | tr '\n' ' ')
[ "$icon_sizes" = "16x16 24x24 32x32 48x48 64x64 128x128 " ] ||
    fail "the window's icon has the sizes '$icon_sizes', not the project's 16 to 128 pixels"

title=$(xprop -id "$window" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p')
[ "$title" = Form1 ] || fail "the start screen's title is '$title', not 'Form1'"
echo "the window is known to the desktop as $class"
