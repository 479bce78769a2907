# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The screen reader of the Linux desktop on a private desktop: Orca, unchanged,
speaking through its own speech-dispatcher to espeak-ng, whose sound goes to
ALSA's null device. Orca's debug record holds a "SPEECH OUTPUT: '...'" line for
every utterance; it is written to a pseudo-terminal, where Python's files are
line-buffered, so each line is read the moment Orca speaks it."""

import collections
import datetime
import fcntl
import os
import re
import subprocess
import threading
import time
import tty

from xsession import Timeout

from processes import stop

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

# A line of Orca's debug record that it stamped with its own time of day.
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
KEY = re.compile(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '(.*)' ")
# An accessibility event as it reaches Orca, before Orca queues or drops it.
EVENT = re.compile(r" - EVENT MANAGER: (\S+) for \[")
# Orca prints an object whose questions to its program went unanswered
# (libatspi gives up after 800 ms) as dead.
UNANSWERED = "[DEAD]"


def stamp_seconds(line):
    match = STAMP.match(line)
    return int(match.group(1)) * 3600 + int(match.group(2)) * 60 + float(match.group(3)) if match else None


def time_of_day():
    """Now, on the clock Orca stamps its record with: the local time of day."""
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


def italian_locale(folder, timeout=120):
    """Generates the Italian locale into folder (for LOCPATH), so that the
    test needs no locale installed on the machine. Returns its name."""
    path = os.path.join(folder, "it_IT.UTF-8")
    try:
        subprocess.run(["localedef", "--no-archive", "-i", "it_IT", "-f", "UTF-8", path], check=True,
                       timeout=timeout, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    except subprocess.TimeoutExpired:
        raise Timeout(f"localedef did not generate it_IT.UTF-8 within {timeout} s") from None
    except subprocess.CalledProcessError as failed:
        # localedef writes the locale and still returns 1 for warnings it has.
        if not os.path.exists(os.path.join(path, "LC_CTYPE")):
            raise RuntimeError(f"localedef could not generate it_IT.UTF-8: {failed.stderr}") from None
    return "it_IT.UTF-8"


class Orca:
    """Started inside an XSession (its folder is the private home). desktop is
    the language of the desktop: "en" (the C locale) or "it"."""

    def __init__(self, session, log_path, desktop="en"):
        self.session = session
        self.log_path = log_path
        self.desktop = desktop
        self.spoken = []           # the utterances, in order
        self.spoken_at = []        # Orca's time of day of each, in seconds
        self.keys = []             # (Orca's time of day, key name) of each key it processed
        self.events = []           # (index in keys of the key before it, kind) of each event received
        self.unanswered = set()    # indexes in keys of the keys after which a question went unanswered
        self.changed = threading.Condition()

    def locale_env(self):
        """The locale variables of the desktop, for Orca and the program."""
        if self.desktop == "it":
            folder = os.path.join(self.session.folder, "locale")
            os.makedirs(folder, exist_ok=True)
            name = italian_locale(folder)
            return {"LOCPATH": folder, "LANG": name, "LC_ALL": name, "LANGUAGE": "it"}
        return {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}

    # Four runs take turns in one suite (two desktops, two builds), more when
    # suites of several clones share a machine; each takes a few minutes.
    def start(self, timeout=30, turn_timeout=2400):
        """Starts Orca and waits for its first utterance. A first start that
        says nothing is stopped and made once more: Orca started while the
        desktop's accessibility bus is still coming up can stay silent."""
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
        self.session.env.update(self.locale_env())
        for attempt in (1, 2):
            started = self._launch(attempt)
            try:
                self.wait_for("Orca's first utterance", lambda said: said, timeout)
                if attempt == 2:
                    print("Orca spoke at its second start", flush=True)
                return
            except Timeout:
                self.record.flush()
                output = open(self.record.name).read()[-2000:]
                if attempt == 2:
                    raise Timeout(f"Orca did not speak within {timeout} s at its second start either; "
                                  f"its output: {output}") from None
                print(f"Orca did not speak within {timeout} s of its first start; stopping it and starting "
                      f"it once more. Its output: {output}", flush=True)
                for process in reversed(started):
                    stop(process, grace=10)

    def _launch(self, attempt):
        """Starts speech-dispatcher and Orca; returns their processes."""
        home = self.session.folder
        with open(os.path.join(home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        speechd = os.path.join(home, "speechd")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        env = dict(self.session.env, GSETTINGS_BACKEND="memory")
        self.session.env.update(GSETTINGS_BACKEND="memory")
        log = open(os.path.join(home, f"speechd-{attempt}.log"), "w")
        socket = os.path.join(home, f"speechd-{attempt}.sock")
        dispatcher = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
             "--socket-path", socket, "--communication-method", "unix_socket"],
            env=env, stdout=log, stderr=log)
        self.session.processes.append(dispatcher)
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        master, slave = os.openpty()
        tty.setraw(slave)
        prefs = os.path.join(home, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        self.record = open(self.log_path if attempt == 1 else self.log_path + f".{attempt}", "w")
        orca = subprocess.Popen(["orca", "--debug-file", os.ttyname(slave), "-u", prefs], env=env,
                                stdout=self.record, stderr=subprocess.STDOUT)
        self.session.processes.append(orca)
        # Kept open here as well: a pseudo-terminal's reader gets an error, not
        # an end of file, whenever no program holds the other side open.
        self.terminal = slave
        threading.Thread(target=self._read, args=(master, self.record), daemon=True).start()
        return [dispatcher, orca]

    def _read(self, fd, record):
        pending = b""
        key = None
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
                    record.write(line + "\n")
                    at = stamp_seconds(line)
                    pressed = KEY.match(line)
                    if pressed:
                        key = pressed.group(1)
                    elif key and at is not None:
                        self.keys.append((at, key))  # the first stamped line of the key's processing
                        key = None
                    if UNANSWERED in line:
                        self.unanswered.add(len(self.keys) - 1)
                    received = EVENT.search(line)
                    if received:
                        self.events.append((len(self.keys) - 1, received.group(1)))
                    match = UTTERANCE.search(line)
                    if match:
                        self.spoken.append(match.group(1))
                        self.spoken_at.append(at)
                self.changed.notify_all()
        record.flush()

    def mark(self):
        """A point in the utterances: what is said from now on is after it."""
        with self.changed:
            return len(self.spoken)

    def since(self, mark):
        with self.changed:
            return self.spoken[mark:]

    def key_mark(self):
        with self.changed:
            return len(self.keys)

    def latency(self, key_mark, key, utterance_index):
        """Seconds from Orca's processing of the first key named key after
        key_mark to the utterance at utterance_index, in Orca's own times."""
        pressed = self.began(key_mark, key)
        with self.changed:
            said = self.spoken_at[utterance_index]
        if pressed is None or said is None:
            return None
        return (said - pressed) % 86400  # across midnight too

    def began(self, key_mark, key):
        """Orca's time of day when it began on the first key named key after
        key_mark, or None."""
        with self.changed:
            return next((at for at, name in self.keys[key_mark:] if name == key), None)

    def unanswered_after(self, key_mark):
        """Whether a question of Orca's to the program went unanswered after
        the key at key_mark."""
        with self.changed:
            return any(index >= key_mark for index in self.unanswered)

    def events_after(self, key_mark, key):
        """The kinds of the accessibility events Orca received from its
        processing of the first key named key after key_mark to the next key,
        with their counts."""
        with self.changed:
            pressed = next((i for i in range(key_mark, len(self.keys)) if self.keys[i][1] == key), None)
            return collections.Counter(kind for after, kind in self.events if after == pressed)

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
