#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it with apt into a clean Debian 12 root
# (no recommended packages) and starts it there on a private X server and a
# private sound server. The opening cue must reach the sound server, and the
# start screen must look pixel for pixel as this build draws it on this
# machine, so that a run-time package missing from the package's dependencies
# (a library, a font, the sound client) fails this test.
#
#   deb-in-clean-root.sh <build folder>
#
# The clean root is made with debootstrap from the mirror in this machine's
# own apt sources. The bootstrapped root and the downloaded packages are kept
# in <build folder>/deb-root-cache so that reruns skip the download; every run
# installs into a fresh copy of that root, so nothing carries over from one run
# to the next. Needs root (chroot, mount) and the mirror.
#
# Every wait on something outside this machine's control (debootstrap, apt in
# the root) has a bound, and all of them together end before CTest's own
# limit, so that a run that waits too long fails saying what it waited for. A
# download from the mirror that fails is tried a second time, as the mirror's
# hiccups mostly pass, and the second try is reported.
set -euo pipefail

# The mounts into the root live in a mount namespace of this run's own: when
# the run ends, however it ends (CTest kills it at its time limit), they go
# with it, and no later run can remove files through a forgotten bind of /dev.
if [ -z "${FRASOLINO_DEB_TEST_NAMESPACE:-}" ]; then
    exec env FRASOLINO_DEB_TEST_NAMESPACE=1 unshare --mount --propagation private "$0" "$@"
fi

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/x11-helpers.sh"
source "$here/../../scripts/apt-sources.sh"

suite=bookworm
cache=$build/deb-root-cache
work=$build/deb-test
root=$work/root
artefacts=$build/deb-artefacts
mounted=()
xvfb_pid=
app_pid=
pulse_pid=
parec_pid=

# processes_in <folder>: the PIDs of the processes whose root is that folder.
processes_in() {
    local proc
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$1" ] && echo "${proc#/proc/}"
    done
    return 0
}

nothing_runs_in() { [ -z "$(processes_in "$1")" ]; }

# stop_processes_in <folder>: ends what still runs with that folder as its
# root (a maintainer script's daemon, say), by PID, and names each one.
stop_processes_in() {
    local folder=$1 pids pid
    pids=$(processes_in "$folder")
    [ -n "$pids" ] || return 0
    for pid in $pids; do
        echo "still running in $folder, stopped now: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
        kill "$pid" 2>/dev/null
    done
    x11_poll 5 nothing_runs_in "$folder" || for pid in $(processes_in "$folder"); do kill -KILL "$pid" 2>/dev/null; done
    x11_poll 5 nothing_runs_in "$folder" || echo "could not stop every process in $folder" >&2
}

cleanup() {
    set +e
    local pid
    for pid in "$app_pid" "$parec_pid" "$pulse_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    stop_processes_in "$root"
    stop_processes_in "$cache/base"
    x11_stop_server "$xvfb_pid"
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"
    done
    # Never remove through a mount that is still there (/dev, the X socket).
    if grep -q " $work/" /proc/self/mounts; then
        echo "left $work in place: something is still mounted in it" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

mount_into() { # mount_into <target> <mount arguments...>
    local target=$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}

unmount_last() {
    umount "${mounted[-1]}"
    mounted=("${mounted[@]:0:${#mounted[@]}-1}")
}

step_start=$SECONDS
step() { echo "[$((SECONDS - step_start)) s] $*"; }

# What the outside steps may take in all: CTest stops the test at 1500 s.
outside_deadline=$((SECONDS + 1380))
# Failures of a download that a second try mostly mends.
mirror_hiccup='Failed to fetch|Could not connect|Could not resolve|Temporary failure resolving|Connection timed out|Connection failed|Hash Sum mismatch|File has unexpected size|Couldn.t download|Failed getting release file|Unable to fetch some archives'

# outside <seconds> <log> <what it waits for> <command...>: runs the command
# with no input, its output in <log>, for at most <seconds> (or what is left
# of the whole run's time). A failed download is tried once more.
outside() {
    local limit=$1 log=$2 what=$3 try status left
    shift 3
    for try in 1 2; do
        left=$((outside_deadline - SECONDS))
        [ "$limit" -lt "$left" ] || limit=$left
        [ "$limit" -gt 0 ] || { echo "FAIL: no time was left for $what" >&2; return 1; }
        status=0
        timeout --kill-after=10 "$limit" "$@" </dev/null >"$log" 2>&1 || status=$?
        [ "$status" -ne 0 ] || return 0
        if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
            echo "FAIL: waited $limit s for $what, which did not end; the last lines it printed:" >&2
            tail -20 "$log" >&2
            return 1
        fi
        if [ "$try" -eq 1 ] && grep -Eq "$mirror_hiccup" "$log"; then
            echo "$what failed to download ($(grep -Em1 "$mirror_hiccup" "$log")); trying a second time"
            cp "$log" "$log.first-try"
            continue
        fi
        echo "FAIL: $what failed (status $status); the last lines it printed:" >&2
        tail -40 "$log" >&2
        return 1
    done
}

# apt in a root: it asks nothing, reads nothing and makes no terminal of its
# own. Given the terminal that CTest was started from as its input, apt sets
# that terminal back as it ends; run by timeout, in a process group outside
# the terminal's foreground, it is then stopped by the kernel (SIGTTOU) and
# waits out its whole bound right after its last line, "Processing triggers
# for libc-bin". outside() gives every command /dev/null as its input.
root_apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o Dpkg::Use-Pty=0)

entries=$(apt_entries | awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1')
mirror=$(awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$entries")
if [ -z "$mirror" ]; then
    echo "no apt source for $suite on this machine" >&2
    exit 1
fi
sources=$(awk '{ print "deb", $0 }' <<<"$entries")

# 1. The package.
rm -rf "$work"
rm -rf "$artefacts"
mkdir -p "$work/pkg" "$artefacts"
step "building the package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/frasolino_*.deb)
dpkg-deb --field "$deb" Depends | tee "$artefacts/Depends.txt"

# 2. The clean root, bootstrapped once per set of sources.
if [ ! -f "$cache/base/.complete" ] || [ "$(cat "$cache/base/.complete")" != "$sources" ]; then
    step "bootstrapping $suite from $mirror"
    mkdir -p "$cache/archives/partial"
    # A second try starts from an empty folder too.
    outside 600 "$work/debootstrap.log" "debootstrap of $suite from $mirror" \
        sh -c 'rm -rf "$3" && exec debootstrap --variant=minbase --cache-dir="$1" "$2" "$3" "$4"' \
        _ "$cache/archives" "$suite" "$cache/base" "$mirror"
    printf '%s\n' "$sources" >"$cache/base/etc/apt/sources.list"
    printf 'APT::Install-Recommends "false";\n' >"$cache/base/etc/apt/apt.conf.d/90no-recommends"
    cp /etc/resolv.conf "$cache/base/etc/resolv.conf"
    mount_into "$cache/base/var/cache/apt/archives" --bind "$cache/archives"
    outside 180 "$work/apt-update.log" "apt-get update in the clean root" chroot "$cache/base" "${root_apt[@]}" update
    unmount_last
    stop_processes_in "$cache/base"
    printf '%s' "$sources" >"$cache/base/.complete"
fi

# 3. A fresh copy of the root for this run: an overlay over the cached root
#    where the kernel allows it, a plain copy elsewhere.
mkdir -p "$work/upper" "$work/overlay-work" "$root"
if mount -t overlay overlay \
    -o "lowerdir=$cache/base,upperdir=$work/upper,workdir=$work/overlay-work" "$root" 2>/dev/null; then
    mounted+=("$root")
else
    cp -a "$cache/base/." "$root/"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_into "$root/proc" -t proc proc
mount_into "$root/dev" --bind /dev
mount_into "$root/dev/pts" --bind /dev/pts
mount_into "$root/var/cache/apt/archives" --bind "$cache/archives"

step "installing $(basename "$deb") with apt"
cp "$deb" "$root/tmp/"
# Maintainer scripts start no services in the root (Debian's policy-rc.d).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
outside 600 "$artefacts/apt-install.log" "apt-get install of $(basename "$deb") in the clean root" \
    chroot "$root" "${root_apt[@]}" install -y "/tmp/$(basename "$deb")"
stop_processes_in "$root"
for f in /usr/bin/frasolino /usr/lib/frasolino/frasolino /usr/share/applications/it.frasolino.Frasolino.desktop; do
    [ -e "$root$f" ] || { echo "the package did not install $f" >&2; exit 1; }
done
# Unmount the apt cache now: the program runs with the root as installed.
unmount_last

# 4. Start the installed program in the root, on a private X server and a
#    private sound server (one null sink) whose sockets are shared with the
#    root, and record what it plays.
screen=1366x768
x11_start_server xvfb_pid display "$work" -screen 0 "${screen}x24"
export DISPLAY=$display
mount_into "$root/tmp/.X11-unix" --bind /tmp/.X11-unix

pulse=$work/pulse
mkdir -p "$pulse/runtime" "$pulse/home"
printf 'autospawn = no\n' >"$pulse/client.conf"
pulse_env=(env -i HOME="$pulse/home" XDG_RUNTIME_DIR="$pulse/runtime" PULSE_RUNTIME_PATH="$pulse/runtime"
    PULSE_CLIENTCONFIG="$pulse/client.conf" PULSE_SERVER="unix:$pulse/native" PATH=/usr/bin:/bin)
"${pulse_env[@]}" pulseaudio -n --daemonize=no --system=no --use-pid-file=no --exit-idle-time=-1 \
    --log-target=stderr --log-level=error -L "module-null-sink sink_name=frasolino" \
    -L "module-native-protocol-unix socket=$pulse/native auth-anonymous=1 auth-cookie-enabled=0" \
    >"$work/pulseaudio.log" 2>&1 &
pulse_pid=$!
x11_poll 10 "${pulse_env[@]}" pactl info >/dev/null 2>&1 || { cat "$work/pulseaudio.log"; exit 1; }
"${pulse_env[@]}" parec -d frasolino.monitor --format=s16le --rate=44100 --channels=1 --raw \
    "$work/played.raw" 2>/dev/null &
parec_pid=$!
x11_poll 10 test -s "$work/played.raw" || { echo "nothing recorded from the sound server" >&2; exit 1; }
mount_into "$root/run/frasolino-pulse" --bind "$pulse"

step "starting /usr/bin/frasolino in the root on display $display"
chroot "$root" env -i DISPLAY="$display" HOME=/root LANG=C.UTF-8 PATH=/usr/bin:/bin \
    PULSE_SERVER=unix:/run/frasolino-pulse/native PULSE_CLIENTCONFIG=/run/frasolino-pulse/client.conf \
    /usr/bin/frasolino >"$artefacts/frasolino.log" 2>&1 &
app_pid=$!

x11_wait_for_window "$app_pid" 30 >/dev/null || {
    echo "the installed program showed no window; its output:" >&2
    cat "$artefacts/frasolino.log" >&2
    exit 1
}
x11_wait_for_size "$app_pid" "$screen" 30
x11_wait_until_painted "$artefacts/start-in-clean-root.png" 30
if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "the installed program ended early; its output:" >&2
    cat "$artefacts/frasolino.log" >&2
    exit 1
fi
# The start screen plays its opening cue: the sound reached the server.
loudest() {
    sox -t raw -r 44100 -e signed -b 16 -c 1 "$work/played.raw" -n stat 2>&1 |
        awk '/^Maximum amplitude/ { print ($3 > 0.05) ? "loud" : "silent" }'
}
x11_poll 15 eval '[ "$(loudest)" = loud ]' || {
    echo "the installed program played no sound in the clean root; its output:" >&2
    cat "$artefacts/frasolino.log" >&2
    exit 1
}
step "the opening cue reached the sound server"
kill "$app_pid"
wait "$app_pid" || true
app_pid=

# 5. The same start screen from this build on this machine, which has every
#    package: a font or plugin that the clean root lacks draws differently.
step "starting this build's frasolino for comparison"
env -i DISPLAY="$display" HOME="$work" LANG=C.UTF-8 PATH=/usr/bin:/bin \
    "$build/bin/frasolino" >"$artefacts/frasolino-here.log" 2>&1 &
app_pid=$!
x11_wait_for_window "$app_pid" 30 >/dev/null
x11_wait_for_size "$app_pid" "$screen" 30
x11_wait_until_painted "$artefacts/start-here.png" 30
differing=$(compare -metric AE "$artefacts/start-in-clean-root.png" "$artefacts/start-here.png" null: 2>&1 || true)
echo "pixels that differ from the start screen drawn here: $differing"
if [ "$differing" -ne 0 ]; then
    compare "$artefacts/start-in-clean-root.png" "$artefacts/start-here.png" "$artefacts/start-difference.png" || true
    echo "the installed program draws its start screen differently in the clean root" \
        "(see $artefacts/start-difference.png): a run-time package is missing" >&2
    exit 1
fi
step "the installed program shows its start screen as it should; screenshots in $artefacts"
