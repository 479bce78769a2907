# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The screen reader of the Linux desktop on a private desktop: Orca, unchanged,
speaking through its own speech-dispatcher to espeak-ng, whose sound goes to
ALSA's null device. Orca's debug record holds a "SPEECH OUTPUT: '...'" line for
every utterance; it is written to a pseudo-terminal, where Python's files are
line-buffered, so each line is read the moment Orca speaks it."""

import fcntl
import os
import re
import subprocess
import threading
import time
import tty

from xsession import Timeout

# An utterance, then its voice ({...}, or [{...}] in flat review); a key's
# echo ("'space ' {...}") has a blank before its voice and is left out.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(\{.*\}|\[\{.*\}\])$")

SPEECHD_CONF = """AudioOutputMethod "alsa"
DefaultModule espeak-ng
DefaultLanguage "it"
DefaultRate 100
"""


# Orca refuses to start while another Orca of the same user runs, on any
# display: runs of this test (the plain and the sanitized build side by side)
# take turns through this lock.
LOCK = f"/tmp/frasolino-orca-{os.getuid()}.lock"


class Orca:
    """Started inside an XSession (its folder is the private home)."""

    def __init__(self, session, log_path):
        self.session = session
        self.log_path = log_path
        self.lines = []            # every line of Orca's debug record
        self.spoken = []           # the utterances, in order
        self.changed = threading.Condition()

    def start(self, timeout=30, turn_timeout=900):
        self.lock = open(LOCK, "w")
        deadline = time.monotonic() + turn_timeout
        while True:
            try:
                fcntl.flock(self.lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                break
            except BlockingIOError:
                if time.monotonic() > deadline:
                    raise Timeout(f"another run of Orca held {LOCK} for {turn_timeout} s")
                time.sleep(0.5)
        home = self.session.folder
        with open(os.path.join(home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        speechd = os.path.join(home, "speechd")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        env = dict(self.session.env, GSETTINGS_BACKEND="memory", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.session.env.update(GSETTINGS_BACKEND="memory")
        log = open(os.path.join(home, "speechd.log"), "w")
        self.session.processes.append(subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
             "--socket-path", os.path.join(home, "speechd.sock"), "--communication-method", "unix_socket"],
            env=env, stdout=log, stderr=log))
        env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(home, "speechd.sock")
        master, slave = os.openpty()
        tty.setraw(slave)
        prefs = os.path.join(home, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        self.record = open(self.log_path, "w")
        orca = subprocess.Popen(["orca", "--debug-file", os.ttyname(slave), "-u", prefs], env=env,
                                stdout=self.record, stderr=subprocess.STDOUT)
        self.session.processes.append(orca)
        # Kept open here as well: a pseudo-terminal's reader gets an error, not
        # an end of file, whenever no program holds the other side open.
        self.terminal = slave
        threading.Thread(target=self._read, args=(master,), daemon=True).start()
        try:
            self.wait_for("Orca's first utterance", lambda said: said, timeout)
        except Timeout:
            self.record.flush()
            raise Timeout("Orca did not speak; its output: " + open(self.log_path).read()[-2000:]) from None

    def _read(self, fd):
        pending = b""
        while True:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.changed:
                for raw in complete:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self.lines.append(line)
                    self.record.write(line + "\n")
                    match = UTTERANCE.search(line)
                    if match:
                        self.spoken.append(match.group(1))
                self.changed.notify_all()
        self.record.flush()

    def mark(self):
        """A point in the utterances: what is said from now on is after it."""
        with self.changed:
            return len(self.spoken)

    def since(self, mark):
        with self.changed:
            return self.spoken[mark:]

    def wait_for(self, what, condition, timeout=15.0, since=0):
        """Waits until condition(utterances since the mark) is true and returns
        its value; fails with the utterances heard meanwhile."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                value = condition(self.spoken[since:])
                if value:
                    return value
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Timeout(f"timed out after {timeout:.0f} s waiting for {what}; Orca said "
                                  f"{self.spoken[since:]}")
                self.changed.wait(left)
