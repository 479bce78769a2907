# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private Wayland desktop for one run of the installed program: its own
runtime folder, a D-Bus session bus (the accessibility bus starts on it by
itself) and a headless compositor: Weston with its panel, GNOME's compositor
(which also wants a system bus: an empty private one) or KDE's on its virtual
output. Programs started here get Qt's Wayland platform and no X display.
Everything started here is stopped again when the session ends, by its
process id, and so is whatever the desktop started on its own (the bus
starts the accessibility bus's launcher, which leaves its parent)."""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import end_session, wait_for  # noqa: E402

SOCKET = "frasolino-wayland"

# Weston's desktop shell with its panel at the top, as it starts by default;
# no screen lock or idle blanking to get in a long run's way.
WESTON_INI = """[core]
idle-time=0

[shell]
panel-position=top
locking=false
"""


class WaylandSession:
    def __init__(self, compositor, size):
        self.compositor = compositor
        self.width, self.height = size
        self.folder = tempfile.mkdtemp(prefix=f"frasolino-{compositor}-")
        self.runtime = os.path.join(self.folder, "run")
        os.mkdir(self.runtime, 0o700)
        self.processes = []
        self.logs = []
        self.env = None
        self.shots = 0

    def __enter__(self):
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _spawn(self, command, log_name, env, **kwargs):
        log = open(os.path.join(self.folder, log_name), "w")
        process = subprocess.Popen(command, env=env, stderr=log, **kwargs)
        self.processes.append(process)
        return process

    def _bus(self, kind, env):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], f"{kind}-bus.log", env,
                          stdout=subprocess.PIPE, text=True)
        return bus.stdout.readline().strip()

    def _start(self):
        env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS",
                     "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            env.pop(name, None)
        env["XDG_RUNTIME_DIR"] = self.runtime
        env["HOME"] = self.folder
        env["DBUS_SESSION_BUS_ADDRESS"] = self._bus("session", env)
        if self.compositor == "weston":
            ini = os.path.join(self.folder, "weston.ini")
            with open(ini, "w") as f:
                f.write(WESTON_INI)
            # The screenshooter needs a renderer (pixman: the headless back end
            # draws nothing by default) and, for a client that the compositor
            # did not start itself, the debug switch.
            self._spawn(["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={self.width}",
                         f"--height={self.height}", f"--socket={SOCKET}", f"--config={ini}", "--debug",
                         "--idle-time=0"], "compositor.log", env, stdout=subprocess.DEVNULL)
        elif self.compositor == "kwin":
            # The compositor alone, started straight, not by its wrapper: no
            # Xwayland, no screen lock, and neither global shortcuts nor
            # activities, which it would have the bus start daemons for.
            self._spawn([self._kwin(), "--virtual", f"--width={self.width}", f"--height={self.height}",
                         f"--socket={SOCKET}", "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities"],
                        "compositor.log", dict(env, KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1"),
                        stdout=subprocess.DEVNULL)
            env["XDG_CURRENT_DESKTOP"] = "KDE"
            env["KDE_SESSION_VERSION"] = "5"
        else:
            # An empty private system bus: the compositor asks it for logind
            # and the like, and goes on without them.
            mutter_env = dict(env, DBUS_SYSTEM_BUS_ADDRESS=self._bus("system", env), XDG_CURRENT_DESKTOP="GNOME")
            self._spawn(["mutter", "--headless", "--virtual-monitor", f"{self.width}x{self.height}",
                         "--wayland-display", SOCKET, "--no-x11"], "compositor.log", mutter_env,
                        stdout=subprocess.DEVNULL)
            env["XDG_CURRENT_DESKTOP"] = "GNOME"
        wait_for(f"{self.compositor} to open its socket", lambda: self._alive()
                 and os.path.exists(os.path.join(self.runtime, SOCKET)), 20)
        env["WAYLAND_DISPLAY"] = SOCKET
        env["XDG_SESSION_TYPE"] = "wayland"
        env["QT_QPA_PLATFORM"] = "wayland"
        self.env = env
        os.environ.update({k: env[k] for k in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY")})

    def _kwin(self):
        """KDE's compositor, as a copy of its own: Debian gives the binary a
        file capability (CAP_SYS_RESOURCE), and a system that keeps that
        capability out of reach, as a container may, refuses to start the
        file at all. The copy has none and runs the same."""
        copy = os.path.join(self.folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), copy)
        return copy

    def _alive(self):
        compositor = self.processes[-1]
        if compositor.poll() is not None:
            raise RuntimeError(f"{self.compositor} ended at its start: " + self.compositor_log())
        return True

    def compositor_log(self):
        with open(os.path.join(self.folder, "compositor.log"), errors="replace") as log:
            return log.read()

    def start(self, command, log_path):
        """Starts a program on this desktop, with Qt's accessibility on."""
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        log = open(log_path, "w")
        process = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(process)
        self.logs.append(log_path)
        return process

    def screenshot(self, path):
        """The whole output as the compositor shows it (Weston and KDE's;
        GNOME's offers none to a client of its own)."""
        if self.compositor == "kwin":
            return self._kwin_screenshot(path)
        shots = os.path.join(self.folder, "shots")
        os.makedirs(shots, exist_ok=True)
        subprocess.run(["weston-screenshooter"], cwd=shots, env=self.env, check=True, timeout=30)
        taken = glob.glob(os.path.join(shots, "*.png"))
        if len(taken) != 1:
            raise RuntimeError(f"the screenshooter left {taken}")
        shutil.move(taken[0], path)
        return path

    def _kwin_screenshot(self, path):
        """KDE's compositor writes the output's pixels into a pipe handed to
        it on the session bus (its screenshot interface, open to any client
        here: the compositor was started without the permission check),
        and says their layout in its reply."""
        bus = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        read_end, write_end = os.pipe()
        fds = Gio.UnixFDList.new()
        fds.append(write_end)
        os.close(write_end)
        try:
            reply, _ = bus.call_with_unix_fd_list_sync(
                "org.kde.KWin.ScreenShot2", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureArea",
                GLib.Variant("(iiuua{sv}h)", (0, 0, self.width, self.height, {}, 0)), GLib.VariantType("(a{sv})"),
                Gio.DBusCallFlags.NONE, 30000, fds)
            del fds  # its copy of the pipe's end: the compositor's is then the only one
            with os.fdopen(read_end, "rb") as pipe:
                read_end = None
                data = pipe.read()
        finally:
            if read_end is not None:
                os.close(read_end)
            bus.close_sync()
        layout = reply.unpack()[0]
        width, height, stride = layout["width"], layout["height"], layout["stride"]
        # The formats of a window's pixels (QImage's RGB32 and ARGB32, plain or
        # premultiplied) are blue, green, red and alpha bytes in memory.
        if layout["format"] not in (4, 5, 6) or len(data) != stride * height:
            raise RuntimeError(f"the compositor sent {len(data)} bytes laid out as {layout}")
        rows = b"".join(data[row * stride:row * stride + width * 4] for row in range(height))
        subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", "-alpha", "off",
                        f"png:{path}"], input=rows, check=True, timeout=60)
        return path

    def _strays(self):
        """The processes that run in this desktop, by the runtime folder in
        their environment, that it did not start itself: what D-Bus
        activated, and what those started in turn."""
        mark = f"XDG_RUNTIME_DIR={self.runtime}".encode()
        own = {os.getpid()} | {p.pid for p in self.processes}
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if mark in f.read().split(b"\0") and int(pid) not in own:
                        with open(f"/proc/{pid}/comm") as comm:
                            found.append((int(pid), comm.read().strip()))
            except OSError:
                continue
        return found

    def close(self):
        end_session(self.processes, self.logs, self.folder)
        strays = self._strays()
        for number, grace in ((signal.SIGTERM, 5), (signal.SIGKILL, 2)):
            for pid, _ in self._strays():
                try:
                    os.kill(pid, number)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + grace
            while self._strays() and time.monotonic() < deadline:
                time.sleep(0.05)
        if strays:
            ended = ", ".join(f"{name} ({pid})" for pid, name in strays)
            print(f"ended what the desktop had started on its own: {ended}", flush=True)
        left = self._strays()
        if left:
            raise RuntimeError(f"processes of the desktop outlived it: {left}")
