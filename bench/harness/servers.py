# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The private X server for one bench run, started and stopped here (the
sound server is the tests' own, tests/support/sound_servers.py).

Nothing global is touched: the X server picks a free display itself.
"""

import os
import shutil
import subprocess
import tempfile
import time


class XServer:
    """Xvfb on a free display, 1920x1080 like a school's usual monitor, with
    openbox as window manager so that the screens are really maximized."""

    def __init__(self, width=1920, height=1080):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.window_manager = None
        self.wm_home = tempfile.mkdtemp(prefix="frasolino-bench-wm.")
        env = dict(os.environ, DISPLAY=self.display, HOME=self.wm_home, XDG_CONFIG_HOME=self.wm_home)
        if shutil.which("openbox"):
            self.window_manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 10
            while not self._managed(env):
                if time.monotonic() > deadline:
                    self.stop()
                    raise RuntimeError("openbox did not start")
                time.sleep(0.05)

    @staticmethod
    def _managed(env):
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return "window id" in check.stdout

    def stop(self):
        for process in (self.window_manager, self.process):
            if process and process.poll() is None:
                process.terminate()
                process.wait(timeout=10)
        shutil.rmtree(self.wm_home, ignore_errors=True)
