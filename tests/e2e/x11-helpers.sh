# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for tests that run Frasolino on a private X server: start and stop
# Xvfb, wait for a window, take screenshots and read pixels. Sourced, not run.
# Every wait polls a condition and gives up after a bounded time.

# ImageMagick's own convert, not a stand-in earlier on the PATH.
if [ -x /usr/bin/convert ]; then X11_CONVERT=/usr/bin/convert; else X11_CONVERT=convert; fi

# x11_poll <seconds> <command...>: runs the command every 50 ms until it
# succeeds (status 0) or the time is up (status 1).
x11_poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# x11_exec_server <Xvfb arguments...>: becomes Xvfb on a free display number
# that the server picks itself, and writes that number to standard output once
# it takes clients. Every test's X server is started here, the end-to-end
# tests' (xsession.py) too. The server ends with the process that started it:
# a test killed outright (SIGKILL) runs no clean-up of its own.
x11_exec_server() {
    exec setpriv --pdeathsig TERM Xvfb -displayfd 1 -nolisten tcp -noreset "$@"
}

# x11_start_server <pid variable> <display variable> <folder> <Xvfb arguments...>
# Starts Xvfb in the background and waits until it takes clients.
x11_start_server() {
    local -n _pid=$1 _display=$2
    local folder=$3
    shift 3
    local numberfile=$folder/xvfb-display
    rm -f "$numberfile"
    (x11_exec_server "$@") >"$numberfile" 2>"$folder/xvfb.log" &
    _pid=$!
    x11_poll 20 grep -q '[0-9]' "$numberfile" || { cat "$folder/xvfb.log" >&2; return 1; }
    _display=:$(tr -dc 0-9 <"$numberfile")
}

x11_stop_server() {
    [ -n "${1:-}" ] || return 0
    kill "$1" 2>/dev/null && wait "$1" 2>/dev/null
    return 0
}

# x11_window_class <window id>: the class half of the window's WM_CLASS,
# which a task bar matches against a desktop entry's StartupWMClass.
x11_window_class() {
    xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p'
}

# x11_windows <pid>: the visible top-level windows of that process, one id a line.
x11_windows() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null
}

# x11_wait_for_window <pid> <seconds>: prints the id of the first visible
# window of that process once there is one.
x11_wait_for_window() {
    local pid=$1 seconds=$2 deadline=$((SECONDS + $2)) ids
    while :; do
        ids=$(x11_windows "$pid") && [ -n "$ids" ] && { head -1 <<<"$ids"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# x11_screenshot <png>: the whole screen as the pupil sees it.
x11_screenshot() {
    import -window root "png:$1"
}

# x11_colours <png>: the number of distinct colours in the picture.
x11_colours() {
    "$X11_CONVERT" "$1" -format %k info:
}

# x11_pixel <png> <x> <y>: the colour at that pixel as RRGGBB.
x11_pixel() {
    "$X11_CONVERT" "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

x11_digest() {
    "$X11_CONVERT" "$1" rgb:- | md5sum | cut -d' ' -f1
}

# x11_wait_until_painted <png> <seconds>: takes screenshots until two in a row
# are the same and show more than one colour, and keeps the last in <png>.
x11_wait_until_painted() {
    local png=$1 deadline=$((SECONDS + $2)) previous= current
    while :; do
        x11_screenshot "$png"
        current=$(x11_digest "$png")
        if [ "$current" = "$previous" ] && [ "$(x11_colours "$png")" -gt 1 ]; then
            return 0
        fi
        previous=$current
        [ "$SECONDS" -lt "$deadline" ] || { echo "the screen did not settle: see $png" >&2; return 1; }
        sleep 0.1
    done
}

# x11_window_size <window id>: prints "WIDTHxHEIGHT".
x11_window_size() {
    xwininfo -id "$1" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }'
}

# x11_wait_for_size <pid> <WIDTHxHEIGHT> <seconds>: waits until a visible
# window of that process has this size.
x11_wait_for_size() {
    local pid=$1 size=$2 deadline=$((SECONDS + $3)) id
    while :; do
        for id in $(x11_windows "$pid"); do
            [ "$(x11_window_size "$id")" = "$size" ] && return 0
        done
        [ "$SECONDS" -lt "$deadline" ] || { echo "no window of $size appeared" >&2; return 1; }
        sleep 0.05
    done
}
