# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private Wayland desktop for one run of the installed program: its own
runtime folder, a D-Bus session bus (the accessibility bus starts on it by
itself) and a headless compositor, either Weston with its panel or GNOME's
compositor (which also wants a system bus: an empty private one). Programs
started here get Qt's Wayland platform and no X display. Everything started
here is stopped again when the session ends, by its process id."""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile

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
        """The whole output as the compositor shows it (Weston only)."""
        shots = os.path.join(self.folder, "shots")
        os.makedirs(shots, exist_ok=True)
        subprocess.run(["weston-screenshooter"], cwd=shots, env=self.env, check=True, timeout=30)
        taken = glob.glob(os.path.join(shots, "*.png"))
        if len(taken) != 1:
            raise RuntimeError(f"the screenshooter left {taken}")
        shutil.move(taken[0], path)
        return path

    def close(self):
        end_session(self.processes, self.logs, self.folder)
