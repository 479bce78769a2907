#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a private X server with a real window manager, which
# frames, maximizes and restores windows: the frame of a window is then known
# only once it is shown. Both servers are stopped by their PIDs at the end.
# Usage: with-window-manager.sh <test program> [arguments...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x11-helpers.sh"

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true; fi
    x11_stop_server "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

x11_start_server xvfb_pid display "$work" -screen 0 1024x768x24 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=$display
unset WAYLAND_DISPLAY

HOME="$work" XDG_CONFIG_HOME="$work" openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
x11_poll 5 wm_running || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
