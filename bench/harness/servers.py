"""Private X and sound servers for one bench run, started and stopped here.

Nothing global is touched: the X server picks a free display itself, and the
sound server keeps its socket, state and configuration in a temporary folder
of its own, so that a desktop's own sound server never hears of it.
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


class SoundServer:
    """A PulseAudio server whose only sink is a null sink named "bench"."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="frasolino-bench-pulse.")
        for sub in ("run", "state", "config"):
            os.mkdir(os.path.join(self.folder, sub))
        self.socket = os.path.join(self.folder, "native")
        client_conf = os.path.join(self.folder, "client.conf")
        with open(client_conf, "w") as conf:
            conf.write("autospawn = no\n")
        self.client_env = {
            "PULSE_SERVER": "unix:" + self.socket,
            "PULSE_CLIENTCONFIG": client_conf,
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent",
        }
        server_env = dict(os.environ)
        server_env.update(self.client_env)
        del server_env["PULSE_SERVER"]
        server_env.update({
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "run"),
            "PULSE_RUNTIME_PATH": os.path.join(self.folder, "run"),
            "PULSE_STATE_PATH": os.path.join(self.folder, "state"),
            "PULSE_CONFIG_PATH": os.path.join(self.folder, "config"),
        })
        self.log = open(os.path.join(self.folder, "server.log"), "w")
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--system=no", "--use-pid-file=no",
             "--exit-idle-time=-1",
             "-L", "module-null-sink sink_name=bench",
             "-L", f"module-native-protocol-unix socket={self.socket} auth-anonymous=1 auth-cookie-enabled=0"],
            env=server_env, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 10
        while not self._answers():
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.stop()
                raise RuntimeError("the private PulseAudio server did not start")
            time.sleep(0.1)

    def env(self, base):
        merged = dict(base)
        merged.update(self.client_env)
        return merged

    def _answers(self):
        if not os.path.exists(self.socket):
            return False
        probe = subprocess.run(["pactl", "info"], env=self.env(os.environ),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return probe.returncode == 0

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)
