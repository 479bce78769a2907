# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Running one driver program and reading the figures it reports."""

import subprocess
import tempfile
import threading
import time


class Figures:
    """The "@name values" lines of one driver run."""

    def __init__(self, lines):
        self.lines = []
        for line in lines:
            if line.startswith("@"):
                name, _, rest = line[1:].partition(" ")
                self.lines.append((name, rest.strip()))

    def first(self, name, default=None):
        for n, v in self.lines:
            if n == name:
                return v
        return default

    def number(self, name, default=float("nan")):
        value = self.first(name)
        return float(value.split()[0]) if value else default

    def all(self, name):
        return [v for n, v in self.lines if n == name]


def run(command, env, timeout=300):
    """Runs a driver to its end. Returns (start time in CLOCK_MONOTONIC ns,
    Figures); raises with the driver's error output when it fails."""
    started = time.monotonic_ns()
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, timeout=timeout)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed ({done.returncode}):\n{done.stderr[-2000:]}")
    return started, Figures(done.stdout.splitlines())


class Running:
    """A driver started in the background, whose output lines are read as
    they come."""

    def __init__(self, command, env):
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                                        stderr=self.errors, text=True)
        self.lines = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.rstrip("\n"))

    def wait(self, timeout=300):
        self.process.wait(timeout=timeout)
        self.reader.join(timeout=10)
        if self.process.returncode != 0:
            self.errors.seek(0)
            raise RuntimeError(f"{self.process.args[0]} failed ({self.process.returncode}):\n"
                               f"{self.errors.read()[-2000:]}")
        return Figures(self.lines)
