# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Private sound servers with one null sink, for the sound tests and the
bench: a PulseAudio server, or PipeWire with its PulseAudio layer and
WirePlumber. Either keeps its sockets, state and configuration in a folder of
its own, so that nothing global is touched and a desktop's own server never
hears of it; it works as root with no display. Clients reach it through the
environment in `env`; the sink's monitor is "<sink>.monitor".

Every process is stopped by its PID at the end."""

import os
import shutil
import signal
import subprocess
import time

from processes import stop

# Long enough for a start on a starved CPU; a start that fails it is tried
# once more.
START_TIMEOUT_S = 20


def _clean_environment():
    return {k: v for k, v in os.environ.items()
            if not k.startswith(("PULSE_", "XDG_", "DBUS_", "PIPEWIRE_"))
            and k not in ("DISPLAY", "WAYLAND_DISPLAY")}


class _Server:
    """What both kinds share: the folders, the client's environment, waiting
    for the server to answer, freezing it and reading its CPU time."""

    name = ""
    tools = ["pactl", "parec"]

    def __init__(self, work, sink="frasolino"):
        self.work = os.path.join(work, self.name.lower())
        self.sink = sink
        self.monitor = sink + ".monitor"
        self.runtime = os.path.join(self.work, "runtime")
        for sub in ("runtime", "state", "config", "home"):
            os.makedirs(os.path.join(self.work, sub), exist_ok=True)
        os.chmod(self.runtime, 0o700)
        client_conf = os.path.join(self.work, "client.conf")
        with open(client_conf, "w") as f:
            f.write("autospawn = no\n")
        base = _clean_environment()
        base.update({
            "HOME": os.path.join(self.work, "home"),
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.work, "config"),
            "XDG_STATE_HOME": os.path.join(self.work, "state"),
            "PULSE_CLIENTCONFIG": client_conf,
        })
        self.server_env = dict(base)
        self.env = dict(base)
        self.env["PULSE_SERVER"] = "unix:" + self.socket()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.work, "no-bus")
        self.processes = []

    def with_env(self, base):
        """base with this server's client settings over it."""
        merged = {k: v for k, v in base.items() if not k.startswith("PULSE_")}
        for key in ("PULSE_SERVER", "PULSE_CLIENTCONFIG"):
            merged[key] = self.env[key]
        return merged

    def _spawn(self, command, env=None):
        log = open(os.path.join(self.work, os.path.basename(command[0]) + ".log"), "a")
        process = subprocess.Popen(command, env=env or self.server_env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
        # Where this start's own output begins in a log that restarts share.
        process.log, process.log_from = log.name, log.tell()
        log.close()
        return process

    @staticmethod
    def _output(process):
        with open(process.log, errors="replace") as f:
            f.seek(process.log_from)
            return f.read().strip() or "(nothing)"

    def pactl(self, *args):
        return subprocess.run(["pactl", *args], env=self.env, capture_output=True, text=True)

    def _wait_until_answering(self, process):
        """None once the server answers on its socket, else why it did not."""
        started = time.monotonic()
        while time.monotonic() < started + START_TIMEOUT_S:
            if process.poll() is not None:
                return (f"it exited with status {process.returncode} after {time.monotonic() - started:.1f} s, "
                        f"saying: {self._output(process)}")
            if os.path.exists(self.socket()) and self.pactl("info").returncode == 0:
                return None
            time.sleep(0.05)
        return (f"it did not answer on {self.socket()} within {START_TIMEOUT_S} s "
                f"(pactl info: {' '.join(self.pactl('info').stderr.split()) or 'no answer'}); it said: {self._output(process)}")

    def _answering(self, process, start_again):
        """Waits for the server to answer. A start can fail for a passing
        reason (it was starved of the CPU for the whole bound, or stumbled on
        what the killed one left behind): one second try is made, and told."""
        why = self._wait_until_answering(process)
        if why is None:
            return
        print(f"      the private {self.name} server did not start ({why}); trying once more", flush=True)
        stop(process)
        again = start_again()
        second = self._wait_until_answering(again)
        if second is None:
            print(f"      the private {self.name} server started on the second try", flush=True)
            return
        self.stop()
        raise RuntimeError(f"the private {self.name} server did not start twice: first {why}; then {second}")

    def freeze(self):
        os.kill(self.frontend().pid, signal.SIGSTOP)

    def thaw(self):
        os.kill(self.frontend().pid, signal.SIGCONT)

    def cpu_seconds(self):
        """User and system time of the server's own processes so far."""
        ticks = os.sysconf("SC_CLK_TCK")
        total = 0.0
        for process in self.processes:
            try:
                with open(f"/proc/{process.pid}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                total += (int(fields[11]) + int(fields[12])) / ticks
            except (FileNotFoundError, ProcessLookupError):
                pass
        return total

    def stop(self):
        for process in reversed(self.processes):
            stop(process)
        self.processes = []

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()


class PulseAudioServer(_Server):
    name = "PulseAudio"
    tools = _Server.tools + ["pulseaudio"]

    def socket(self):
        return os.path.join(self.work, "native")

    def frontend(self):
        return self.processes[0]

    def start(self):
        env = dict(self.server_env)
        env.update({
            "PULSE_RUNTIME_PATH": self.runtime,
            "PULSE_STATE_PATH": os.path.join(self.work, "state"),
            "PULSE_CONFIG_PATH": os.path.join(self.work, "config"),
            "DBUS_SESSION_BUS_ADDRESS": self.env["DBUS_SESSION_BUS_ADDRESS"],
        })
        # norewinds: the monitor then records the sink's output as it was
        # played, silences included, so that times in the recording are real.
        def spawn():
            self.processes = [self._spawn(
                ["pulseaudio", "-n", "--daemonize=no", "--system=no", "--use-pid-file=no",
                 "--exit-idle-time=-1", "--log-target=stderr", "--log-level=error",
                 "-L", f"module-null-sink sink_name={self.sink} norewinds=1",
                 "-L", f"module-native-protocol-unix socket={self.socket()} auth-anonymous=1 auth-cookie-enabled=0"],
                env)]
            return self.processes[0]
        self._answering(spawn(), spawn)

    def restart(self):
        """Kills the server and starts it again on the same socket."""
        self.processes[0].kill()
        self.processes[0].wait()
        self.start()


class PipeWireServer(_Server):
    """PipeWire, WirePlumber (which needs a session bus, so a private one runs
    too) and pipewire-pulse, with a null sink made the default one. Its sink
    mixes in float at 48 kHz."""

    name = "PipeWire"
    tools = _Server.tools + ["pipewire", "pipewire-pulse", "wireplumber", "dbus-daemon"]

    def socket(self):
        return os.path.join(self.runtime, "pulse", "native")

    def frontend(self):
        return self.processes[-1]

    def start(self):
        bus = os.path.join(self.runtime, "bus")
        self.server_env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
        self.processes = [self._spawn(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus])]
        self._wait_for_path(bus)
        self.processes.append(self._spawn(["pipewire"]))
        self._wait_for_path(os.path.join(self.runtime, "pipewire-0"))
        self.processes.append(self._spawn(["wireplumber"]))
        self._start_pulse_layer()

    def _start_pulse_layer(self):
        def spawn():
            self.processes = [p for p in self.processes if p.poll() is None]
            self.processes.append(self._spawn(["pipewire-pulse"]))
            return self.processes[-1]
        self._answering(spawn(), spawn)
        self.pactl("load-module", "module-null-sink", f"sink_name={self.sink}")
        deadline = time.monotonic() + START_TIMEOUT_S
        while self.pactl("set-default-sink", self.sink).returncode != 0 or self.sink not in self.pactl(
                "get-default-sink").stdout:
            if time.monotonic() > deadline:
                self.stop()
                raise RuntimeError("the private PipeWire server made no null sink")
            time.sleep(0.05)

    def _wait_for_path(self, path):
        deadline = time.monotonic() + START_TIMEOUT_S
        while not os.path.exists(path):
            if time.monotonic() > deadline:
                self.stop()
                raise RuntimeError(f"the private {self.name} server did not start ({path})")
            time.sleep(0.02)

    def restart(self):
        """Kills the PulseAudio layer, the server its clients talk to, and
        starts it again with its sink."""
        frontend = self.processes.pop()
        frontend.kill()
        frontend.wait()
        self._start_pulse_layer()


KINDS = {"pulseaudio": PulseAudioServer, "pipewire": PipeWireServer}


def missing_tools(kind, extra=()):
    """The tools that a server of this kind, and the caller, need and that
    are not installed."""
    return [tool for tool in KINDS[kind].tools + list(extra) if shutil.which(tool) is None]
