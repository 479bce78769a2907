#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts this build's program where no windowing system can be reached: it
# must say in its two plain lines that it needs a graphical desktop, print
# nothing else and exit with status 1, not abort. And where the first
# platform fails but a second one starts, Qt's warning about the first is
# still printed: the program holds such messages only until it knows.
#
#   no-display.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x11-helpers.sh"

work=$(mktemp -d)
app_pid=
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# A display number nobody serves: the lowest free one above what is in use.
unserved=:$(($(ls /tmp/.X11-unix 2>/dev/null | tr -dc '0-9\n' | sort -n | tail -1) + 100))

# A bare environment for the program, the sanitizers' settings kept; env
# becomes the program, so a PID taken of it is the program's.
bare=(env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" LANG=C.UTF-8
    ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS}
    ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS})

expected="Frasolino ha bisogno di un desktop grafico: nessuno schermo disponibile.
Frasolino needs a graphical desktop: no display is available."
cases=(
    "nothing at all|"
    "an X display nobody serves|DISPLAY=$unserved"
    "X11 asked for, no display|QT_QPA_PLATFORM=xcb"
    "Wayland asked for, no compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=frasolino-nobody"
    "a platform plugin that does not exist|QT_QPA_PLATFORM=frasolino-no-such-platform"
)
for entry in "${cases[@]}"; do
    what=${entry%%|*}
    read -ra variables <<<"${entry#*|}"
    status=0
    "${bare[@]}" "${variables[@]}" "$build/bin/frasolino" >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    [ "$(cat "$work/out")" = "$expected" ] || { fail "$what: it printed"; cat "$work/out" >&2; }
done

# X11 first, offscreen second: the program starts, and says why X11 did not.
"${bare[@]}" "QT_QPA_PLATFORM=xcb;offscreen" "$build/bin/frasolino" >"$work/out" 2>&1 &
app_pid=$!
x11_poll 30 grep -q "could not connect to display" "$work/out" ||
    { fail "the warning of the X11 platform that failed before offscreen started was not printed"; cat "$work/out" >&2; }
kill -0 "$app_pid" 2>/dev/null || fail "the program did not keep running on the offscreen platform"
grep -q "Frasolino needs a graphical desktop" "$work/out" && fail "it said it had no desktop though offscreen started"
kill "$app_pid" && wait "$app_pid" || true
app_pid=

exit "$failed"
