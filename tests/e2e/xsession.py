# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for one run of the installed program: Xvfb, a D-Bus session
bus (the accessibility bus starts on it by itself), real mouse clicks through
xdotool, screenshots and pixels through ImageMagick. Everything started here is
stopped again when the session ends, whatever happened."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from processes import stop  # noqa: E402

import xpixel  # noqa: E402

X11_HELPERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "x11-helpers.sh")
CONVERT = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"


# What a program built with FRASOLINO_SANITIZE prints when a sanitizer finds a
# fault; CTest fails a test of that build whose output holds it.
SANITIZER_REPORT = re.compile(r"(ERROR|SUMMARY): [A-Za-z]+Sanitizer|: runtime error: ")


class Timeout(AssertionError):
    pass


def wait_for(what, condition, timeout=10.0, interval=0.05):
    """Polls condition() until it returns something true and returns that;
    fails with the description after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def end_session(processes, logs, folder):
    """Stops a private desktop's processes, last started first, and removes
    its folder. A program's log goes to a file, not to the test's output: a
    sanitizer's report is brought from there to where the test runner sees it."""
    for process in reversed(processes):
        stop(process)
    for path in logs:
        with open(path, errors="replace") as log:
            text = log.read()
        if SANITIZER_REPORT.search(text):
            print(f"--- {path}\n{text}--- end of {path}", flush=True)
    shutil.rmtree(folder, ignore_errors=True)


class XSession:
    def __init__(self, xvfb_args):
        self.xvfb_args = xvfb_args
        self.folder = tempfile.mkdtemp(prefix="frasolino-x-")
        self.processes = []
        self.logs = []
        self.env = None

    def __enter__(self):
        # A test runner that gives up sends SIGTERM: leave through close() then too.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        log = open(os.path.join(self.folder, "xvfb.log"), "w")
        # The shell helper that starts every test's X server becomes the server.
        xvfb = subprocess.Popen(["bash", "-c", 'source "$0" && x11_exec_server "$@"', X11_HELPERS, *self.xvfb_args],
                                stdout=subprocess.PIPE, stderr=log, text=True)
        self.processes.append(xvfb)
        number = xvfb.stdout.readline().strip()
        if not number.isdigit():
            raise RuntimeError("Xvfb did not start: " + open(log.name).read())
        env = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                     "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            env.pop(name, None)
        env["DISPLAY"] = ":" + number
        env["XDG_RUNTIME_DIR"] = self.folder
        env["HOME"] = self.folder
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=open(os.path.join(self.folder, "bus.log"), "w"),
                               text=True, env=env)
        self.processes.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.env = env
        # The same variables for this process, so that the accessibility
        # client and the X tools reach this desktop.
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})

    def use_screen(self, index):
        """Points the X tools and programs started from now on at one of the
        server's X screens."""
        display = self.env["DISPLAY"].split(".")[0] + f".{index}"
        self.env["DISPLAY"] = os.environ["DISPLAY"] = display

    def start(self, command, log_path):
        """Starts a program on this desktop. Qt publishes its widgets to
        accessibility clients only when asked to: the standard switch asks."""
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        log = open(log_path, "w")
        process = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(process)
        self.logs.append(log_path)
        return process

    def close(self):
        # The accessibility bus that D-Bus started for us ends with its bus.
        end_session(self.processes, self.logs, self.folder)

    # Input and output as the pupil has them.

    def click(self, x, y):
        """A click of the left button at (x, y) on the X screen in use: the
        pointer moves there first, as a pupil's hand would move it."""
        screen = self.env["DISPLAY"].partition(".")[2] or "0"
        subprocess.run(["xdotool", "mousemove", "--screen", screen, "--sync", str(round(x)), str(round(y)),
                        "click", "1"], check=True)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", "png:" + path], check=True)
        return path

    def pixel(self, x, y):
        """The colour on screen at (x, y) as RRGGBB."""
        return xpixel.pixel(self.env["DISPLAY"], x, y)

    def windows(self, pid):
        """Visible top-level X windows of a process: [(id, title, x, y, w, h)]."""
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             capture_output=True, text=True).stdout.split()
        found = []
        for wid in ids:
            result = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True)
            if result.returncode != 0:
                continue  # gone between the search and the look at it
            info = result.stdout
            title = re.search(r'xwininfo: Window id: \S+ "(.*)"', info)
            geometry = [int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
                        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
            if geometry[2] > 1 and geometry[3] > 1:
                found.append((int(wid), title.group(1) if title else "", *geometry))
        return found


def colours_in(png, x, y, w, h):
    """Distinct colours (RRGGBB) inside a rectangle of a screenshot."""
    out = subprocess.run([CONVERT, png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "-unique-colors",
                          "txt:-"], check=True, capture_output=True, text=True).stdout
    return {m.upper() for m in re.findall(r"#([0-9A-Fa-f]{6})", out)}
