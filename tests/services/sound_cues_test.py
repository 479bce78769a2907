#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the cues through the real sound module into a private sound server
and measures what reaches its speakers.

The server (tests/support/sound_servers.py) is PulseAudio or PipeWire, with a
null sink, in a temporary folder. The sink's monitor is recorded with parec
and measured with sox and a 10 ms loudness envelope.

Usage: sound_cues_test.py <frasolino-cue-driver> <pulseaudio|pipewire> [--no-restart]
The driver's own folder holds suoni/ with the ten recordings. --no-restart
leaves out the server restarts, for a player whose reconnection is not the
program's own (the Windows player under Wine, whose sound driver keeps its
first connection). Damaged sound
folders and machines without sound are damaged_sound_folder_test.py's."""

import array
import collections
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import processes  # noqa: E402
import sound_servers  # noqa: E402

RATE = 44100
WINDOW = RATE // 100          # 10 ms
SILENCE_DB = -50.0            # a window quieter than this is silence
# "Returns at once": far below any cue's length. The driver counts a call's
# own time, without any wait for a processor on a busy machine.
CALL_LIMIT_US = 50_000
# The player asks for a cue about 10 ms after its call, or after it stopped
# the one before; what the server then takes on a busy machine is the server's.
PROMPT_START_S = 0.15
# A recording whose levels follow a cue's this closely (cosine similarity)
# holds that cue.
RECOGNISED = 0.9
# A recording goes on until the sink has played what the test waits for, on
# a busy machine as late as the server plays it, but no longer than this.
HEARD_WITHIN_S = 10.0
CUES = ["esatto", "esatto2", "esatto3", "esatto4", "esatto5",
        "sbagliato1", "rumorevia", "premivia", "conga", "congafine"]
SKIP = 77

failures = []


def check(condition, message):
    print(("ok    " if condition else "FAIL  ") + message)
    if not condition:
        failures.append(message)


def sox_duration(path):
    return float(subprocess.run(["soxi", "-D", path], check=True, capture_output=True,
                                text=True).stdout)


def sox_stats(path):
    """Peak and RMS level in dBFS, as sox measures them."""
    out = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True,
                         text=True).stderr
    levels = {}
    for line in out.splitlines():
        for key in ("Pk lev dB", "RMS lev dB"):
            if line.startswith(key):
                levels[key] = float(line.split()[-1])
    return levels


def levels(samples):
    """The loudness of each 10 ms window: its root mean square."""
    return [math.sqrt(sum(x * x for x in samples[start:start + WINDOW]) / WINDOW)
            for start in range(0, len(samples) - WINDOW + 1, WINDOW)]


def envelope(window_levels):
    """True for each 10 ms window that is louder than SILENCE_DB."""
    limit = 32768 * 10 ** (SILENCE_DB / 20)
    return [level > limit for level in window_levels]


def wav_levels(path, work):
    """The levels of a recording as the sink would play it: 44.1 kHz mono."""
    raw = os.path.join(work, "reference.raw")
    subprocess.run(["sox", path, "-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed-integer",
                    "-t", "raw", raw], check=True)
    return levels(raw_samples(raw))


def found_at(reference, recorded, first):
    """Where, at or after window first, the recorded levels match the shape
    of the reference best, and how well (cosine similarity, 1 at best)."""
    norm = math.sqrt(sum(x * x for x in reference))
    best, where = 0.0, None
    for start in range(first, len(recorded) - len(reference) + 1):
        window = recorded[start:start + len(reference)]
        size = math.sqrt(sum(x * x for x in window))
        if size and norm:
            similarity = sum(a * b for a, b in zip(reference, window)) / (size * norm)
            if similarity > best:
                best, where = similarity, start
    return where, best


def raw_samples(path):
    data = array.array("h")
    with open(path, "rb") as f:
        raw = f.read()
    # A recording still being written may end inside a sample.
    data.frombytes(raw[:len(raw) - len(raw) % data.itemsize])
    if sys.byteorder != "little":
        data.byteswap()
    return data


def wav_envelope(path, work):
    """The envelope of a recording as the sink would play it."""
    return envelope(wav_levels(path, work))


def segments(env, gap_windows=25):
    """Runs of sound as (first window, last window), split at silences of
    at least gap_windows."""
    runs, start, quiet = [], None, 0
    for i, loud in enumerate(env):
        if loud:
            if start is None:
                start = i
            quiet, last = 0, i
        elif start is not None:
            quiet += 1
            if quiet >= gap_windows:
                runs.append((start, last))
                start = None
    if start is not None:
        runs.append((start, last))
    return runs


class Recording:
    """parec on the sink's monitor, for the length of a with-block."""

    def __init__(self, server, path):
        self.server, self.path = server, path

    def __enter__(self):
        self.process = subprocess.Popen(
            ["parec", "--latency-msec=20", "-d", self.server.monitor, "--format=s16le",
             f"--rate={RATE}", "--channels=1", "--raw", self.path],
            env=self.server.env, stderr=subprocess.DEVNULL)
        # parec writes once it is connected; the moment its first bytes arrive,
        # less what they hold, is when the recording began (within parec's
        # 20 ms of latency).
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            size = os.path.getsize(self.path) if os.path.exists(self.path) else 0
            if size:
                self.started = time.monotonic() - size / (2 * RATE)
                return self
            time.sleep(0.002)
        raise RuntimeError("parec recorded nothing")

    def __exit__(self, *exc):
        processes.stop(self.process)
        self._read()

    def until(self, heard, bound=HEARD_WITHIN_S):
        """Records on until heard(self) holds for what the sink has played so
        far (self.levels, self.envelope): at the sink's own pace, however late
        a busy server plays, and at most bound seconds."""
        deadline = time.monotonic() + bound
        self._read()
        while not heard(self) and time.monotonic() < deadline:
            time.sleep(0.1)
            self._read()

    def quiet_since(self, seconds=0.5):
        """The sink has played silence for the last seconds."""
        windows = int(seconds * 100)
        return len(self.envelope) >= windows and not any(self.envelope[-windows:])

    def _read(self):
        self.samples = raw_samples(self.path)
        self.levels = levels(self.samples)
        self.envelope = envelope(self.levels)


Mark = collections.namedtuple("Mark", "kind cue moment waited")
MARK_KINDS = ("ferma", "avvia", "attesa", "risposta", "chiuso")


def marks_of(lines):
    """What the player did, from the driver's last lines, as Marks in order:
    kind "ferma" (it stopped the cue playing), "avvia" (it asked the sound
    library to play cue), "attesa" and "risposta" (it waited inside the
    library for the server's answer, from one to the other) or "chiuso" (it
    had let go of the server or card before the program ended); moment by
    the steady clock, and waited: how long the sound thread had waited for a
    processor by then (None for "chiuso"), all in seconds."""
    result = []
    for line in lines:
        fields = line.split()
        kind = fields[:1]
        if kind == ["chiuso"] and len(fields) == 2:
            result.append(Mark("chiuso", None, int(fields[1]) / 1e6, None))
        elif kind in (["ferma"], ["attesa"], ["risposta"]) and len(fields) == 3:
            result.append(Mark(fields[0], None, int(fields[1]) / 1e6, int(fields[2]) / 1e6))
        elif kind == ["avvia"] and len(fields) == 4:
            result.append(Mark("avvia", fields[1], int(fields[2]) / 1e6, int(fields[3]) / 1e6))
    return result


def own_delay(marks, called, asked):
    """From a call to the player's asking for its cue, what the program itself
    took, however busy the machine: less the time the sound thread spent
    waiting for a processor (only a ready thread waits for one: blocked, it
    waits for nothing), and less the time it waited inside the sound
    library for the server's answer, which is the server's. The wait before
    the first mark after the call is counted from the last mark before it,
    when the thread was about to block."""
    timed = [mark for mark in marks if mark.waited is not None]
    before = [mark for mark in timed if mark.moment <= called]
    moment, waited = called, (before[-1].waited if before else 0.0)
    inside_server = bool(before) and before[-1].kind == "attesa"
    own = 0.0
    for mark in timed:
        if called < mark.moment <= asked:
            if not inside_server:
                own += max(0.0, mark.moment - moment - (mark.waited - waited))
            moment, waited, inside_server = mark.moment, mark.waited, mark.kind == "attesa"
    return own


def is_mark(line):
    return line.split()[:1] in ([kind] for kind in MARK_KINDS)


def started_at(marks, cue, after, otherwise=None):
    """When the player asked for cue (a name, or a prefix ending in "*") at
    or after the steady moment after; otherwise if it never did. A player
    that keeps no marks (the Windows one) gives otherwise."""
    for mark in marks:
        if mark.kind == "avvia" and mark.moment >= after and (
                mark.cue == cue or (cue.endswith("*") and mark.cue.startswith(cue[:-1]))):
            return mark.moment
    return otherwise


def stopped_at(marks, after, otherwise=None):
    """When the player first stopped whatever was playing, at or after the
    steady moment after; otherwise if it never did."""
    return next((mark.moment for mark in marks if mark.kind == "ferma" and mark.moment >= after), otherwise)


class Timeline:
    """The recording's clock against the steady one. Where parec's first bytes
    put the start of the recording is known only within parec's latency, more
    under load; so the recording is lined up on the cues themselves: at(t) is
    where, in the recording, a cue that the player asked for at steady moment
    t starts at the least delay that any of the given cues took. No cue can
    sound before its own at()."""

    def __init__(self, rec, starts):
        self.rec = rec
        lags = []
        for moment in starts:
            first = max(0, int((moment - rec.started) * 100) - 10)
            onset = next((i for i in range(first, len(rec.envelope)) if rec.envelope[i]), None)
            if onset is not None:
                lags.append(onset / 100 - (moment - rec.started))
        self.lag = min(lags) if lags else 0.0

    def at(self, moment):
        """The 10 ms window of the recording where moment falls."""
        return max(0, int((moment - self.rec.started + self.lag) * 100 + 1e-6))


class Driver:
    """The cue driver, fed one command at a time."""

    def __init__(self, program, env, folder=None):
        args = [program] + ([folder] if folder else [])
        self.process = subprocess.Popen(args, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)

    def wait_started(self):
        """Waits until the player has asked the sound library for the cue of
        the last call (at most ten seconds): a busy machine may keep it."""
        self.process.stdin.write("attendi\n")
        self.process.stdin.flush()
        while not self.process.stdout.readline().startswith("attendi"):
            pass

    def pause(self, ms):
        """Lets the driver sleep; its next call comes after."""
        self.process.stdin.write(f"pausa {ms}\n")
        self.process.stdin.flush()

    def call(self, line):
        """Sends a suona/esatto line; returns (microseconds in the call, steady clock at the call)."""
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        reply = self.process.stdout.readline().split()
        return int(reply[2]), int(reply[3]) / 1e6

    def close(self, timeout=10):
        """Ends the driver; returns (microseconds spent closing the player, exit
        code) and keeps what the player did in marks."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass  # it has died: its exit code tells how
        out = self.process.stdout.read()
        code = self.process.wait(timeout=timeout)
        self.marks = marks_of(out.splitlines())
        closing = [int(line.split()[1]) for line in out.splitlines() if line.startswith("fine ")]
        return (closing[0] if closing else None), code


def each_cue_reaches_the_sink(server, driver_program, work, folder):
    lengths = {cue: sox_duration(os.path.join(folder, cue + ".wav")) for cue in CUES}
    for cue in CUES:
        levels = sox_stats(os.path.join(folder, cue + ".wav"))
        print(f"      {cue:11s} {lengths[cue]:.2f} s  peak {levels['Pk lev dB']:6.2f} dBFS  "
              f"RMS {levels['RMS lev dB']:6.2f} dBFS")
        check(lengths[cue] <= 4.0, f"{cue} lasts at most 4 s")
    rms = [sox_stats(os.path.join(folder, cue + ".wav"))["RMS lev dB"] for cue in CUES]
    check(max(rms) - min(rms) <= 3.0, f"the cues are equally loud (RMS spread {max(rms) - min(rms):.2f} dB)")

    for cue in CUES:
        reference = wav_envelope(os.path.join(folder, cue + ".wav"), work)
        expected = sum(reference)
        with Recording(server, os.path.join(work, cue + ".raw")) as rec:
            driver = Driver(driver_program, server.env)
            time.sleep(0.3)
            in_call, called = driver.call("suona " + cue)
            driver.wait_started()
            rec.until(lambda r: sum(r.envelope) >= 0.9 * expected and r.quiet_since())
            driver.close()
        heard = sum(rec.envelope)
        fraction = heard / expected
        onset = next((i for i, loud in enumerate(rec.envelope) if loud), None)
        latency = "" if onset is None else f", starts {1000 * (onset / 100 - (called - rec.started)):.0f} ms after the call"
        check(0.9 <= fraction <= 1.15,
              f"{cue}: {100 * fraction:.0f} % of its {lengths[cue]:.2f} s reaches the sink{latency}")
        check(in_call < CALL_LIMIT_US, f"{cue}: the call returns at once ({in_call} us)")


def a_second_cue_stops_the_first(server, driver_program, work, folder):
    conga = sox_duration(os.path.join(folder, "conga.wav"))
    whoosh = sox_duration(os.path.join(folder, "rumorevia.wav"))
    whoosh_levels = wav_levels(os.path.join(folder, "rumorevia.wav"), work)
    with Recording(server, os.path.join(work, "cut.raw")) as rec:
        driver = Driver(driver_program, server.env)
        time.sleep(0.3)
        _, conga_at = driver.call("suona conga")
        driver.wait_started()
        time.sleep(0.5)
        _, whoosh_at = driver.call("suona rumorevia")
        driver.wait_started()
        # Until rumorevia has sounded whole, from the earliest moment it can.
        rec.until(lambda r: r.quiet_since() and found_at(
            whoosh_levels, r.levels, max(0, int((whoosh_at - r.started) * 100)))[1] >= RECOGNISED)
        driver.close()
    # Lined up on the moments the player asked for the two, whatever the
    # test's own sleep came to: the sound ends with rumorevia's.
    conga_asked = started_at(driver.marks, "conga", conga_at, conga_at)
    whoosh_asked = started_at(driver.marks, "rumorevia", whoosh_at, whoosh_at)
    timeline = Timeline(rec, [conga_asked])
    runs = segments(rec.envelope)
    # The cut is the player's: it stops conga and asks for rumorevia at once.
    # How long the server then takes to start the new stream (the silence
    # between the two) is the server's, and grows on a busy machine.
    stopped = stopped_at(driver.marks, whoosh_at)
    own = None if stopped is None else own_delay(driver.marks, stopped, whoosh_asked)
    check(own is not None and own <= PROMPT_START_S,
          f"the player asks for rumorevia at once after it stops conga "
          f"({'no stop' if own is None else f'{1000 * own:.0f} ms of its own'})")
    check(runs, "conga cut by rumorevia is heard")
    # When the server starts rumorevia's stream is the server's, later on a
    # busy machine; from rumorevia's own start in the sink on, conga may no
    # longer sound.
    onset, likeness = found_at(whoosh_levels, rec.levels, timeline.at(whoosh_asked))
    check(onset is not None and likeness >= RECOGNISED,
          f"rumorevia is found in the recording after it was asked for (likeness {likeness:.2f})")
    if runs and onset is not None:
        first, last = runs[0][0], runs[-1][1]
        after_cut = (last + 1 - onset) / 100
        check(after_cut < whoosh + 0.3,
              f"conga ({conga:.2f} s) stops when rumorevia ({whoosh:.2f} s) starts "
              f"{whoosh_asked - conga_asked:.2f} s in: {(last - first + 1) / 100:.2f} s of sound, "
              f"{after_cut:.2f} s of it from rumorevia's start in the sink, "
              f"{10 * (onset - timeline.at(whoosh_asked))} ms after it was asked for")
        check(after_cut > 0.7 * whoosh, "rumorevia plays after the cut")
        hole = 0
        longest = 0
        for loud in rec.envelope[first:last + 1]:
            hole = 0 if loud else hole + 1
            longest = max(longest, hole)
        print(f"      longest silence inside the cut: {10 * longest} ms")


def a_file_is_read_again_when_it_changes(server, driver_program, work, folder):
    program = os.path.join(work, "late")
    suoni = os.path.join(program, "suoni")
    os.makedirs(suoni)
    target = os.path.join(suoni, "tardivo.wav")
    sources = ["esatto2", "sbagliato1"]
    expected = [sum(wav_envelope(os.path.join(folder, s + ".wav"), work)) for s in sources]

    with Recording(server, os.path.join(work, "late.raw")) as rec:
        driver = Driver(driver_program, server.env, program)
        time.sleep(0.3)
        driver.call("suona tardivo")
        time.sleep(0.5)
        for age, source in enumerate(sources):
            shutil.copy(os.path.join(folder, source + ".wav"), target)
            stamp = time.time() - 100 + age
            os.utime(target, (stamp, stamp))
            driver.call("suona tardivo")
            driver.wait_started()
            time.sleep(sox_duration(target) + 0.5)
        driver.close()
    runs = segments(rec.envelope)
    heard = [last - first + 1 for first, last in runs]
    check(len(runs) == 2 and all(0.7 <= h / e <= 1.15 for h, e in zip(heard, expected)),
          f"a file that appears later is played, and played anew once it changes "
          f"(runs {[h / 100 for h in heard]} s, expected {[e / 100 for e in expected]} s)")


def a_frozen_server_never_holds_the_caller(server, driver_program):
    server.freeze()
    try:
        started = time.monotonic()
        driver = Driver(driver_program, server.env)
        calls = [driver.call(line)[0] for line in ("suona conga", "esatto", "suona congafine")]
        # Time for the sound thread to be inside the frozen server at exit.
        driver.pause(300)
        try:
            closing, code = driver.close()
        except subprocess.TimeoutExpired:
            driver.process.kill()
            driver.process.wait()
            closing, code, driver.marks = None, "held until killed", []
        total = time.monotonic() - started
    finally:
        server.thaw()
    check(max(calls) < CALL_LIMIT_US, f"frozen server: every call returns at once (longest {max(calls)} us)")
    left = not any(mark.kind == "chiuso" for mark in driver.marks)
    # Held, the program would wait as long as the server stays frozen: here
    # until it is killed.
    check(closing is not None and closing < 5_000_000 and code == 0,
          f"frozen server: the player lets go at exit ({closing} us, its sound thread "
          f"{'left behind' if left else 'closed'}), the program ends normally ({code})")
    print(f"      frozen server: the whole run took {total:.2f} s")


RESTARTS = 50
HEARD_EVERY = 10


def card_through_server(server, work):
    """An ALSA configuration whose default device plays into the server
    directly, by its socket."""
    path = os.path.join(work, "alsa-to-server.conf")
    with open("/usr/share/alsa/alsa.conf") as f:
        base = f.read()
    with open(path, "w") as f:
        f.write(base + f'pcm.!default {{ type pulse server "unix:{server.socket()}" }}\n'
                       f'ctl.!default {{ type pulse server "unix:{server.socket()}" }}\n')
    return path


def a_restarted_server_is_heard_again(server, driver_program, work, folder):
    """The server goes away under a running program and comes back, again and
    again. Every tenth time, the first cue after its return is heard. Every
    other time, a cue is asked for while the player cannot reach the server
    and goes to the sound card, and the next one after the server's return
    takes the player back to it: the program's own way to the server is a
    link that the test takes away, while the card reaches the server by its
    socket. Closing the card under a cue that is still playing is what once
    crashed the program. That next one is a missing file, which only stops
    what plays: should the player reach it late, after the next restart, it
    is still silent in the recording of the cue that is measured."""
    length = sox_duration(os.path.join(folder, "esatto2.wav"))
    expected = sum(wav_envelope(os.path.join(folder, "esatto2.wav"), work))
    link = os.path.join(work, "server-link")
    os.symlink(server.socket(), link)
    env = dict(server.env, PULSE_SERVER="unix:" + link, ALSA_CONFIG_PATH=card_through_server(server, work))
    driver = Driver(driver_program, env)
    time.sleep(0.3)
    driver.call("suona esatto")
    time.sleep(0.3)
    heard, slow, alive = [], [], True
    for restart in range(1, RESTARTS + 1):
        sampled = restart % HEARD_EVERY == 0
        try:
            if sampled:
                server.restart()
                with Recording(server, os.path.join(work, f"restart-{restart}.raw")) as rec:
                    time.sleep(0.2)
                    in_call, _ = driver.call("suona esatto2")
                    driver.wait_started()
                    time.sleep(length + 0.5)
                heard.append(sum(rec.envelope) / expected)
                slow.append(in_call)
                if not 0.9 <= heard[-1] <= 1.15:
                    runs = [(first / 100, last / 100) for first, last in segments(rec.envelope, 5)]
                    print(f"      restart {restart}: sound at {runs} s of the {len(rec.envelope) / 100} s recorded")
            else:
                os.unlink(link)
                server.restart()
                driver.call("suona conga")
                time.sleep(0.15)
                os.symlink(server.socket(), link)
                driver.call("suona mancante")
                time.sleep(0.05)
        except (BrokenPipeError, IndexError, ValueError):
            alive = False
            break
    closing, code = driver.close(timeout=30)
    print(f"      {RESTARTS} restarts: heard {', '.join(f'{100 * h:.0f} %' for h in heard)} "
          f"of the cue after every {HEARD_EVERY}th")
    check(alive and code == 0, f"the program lives through {RESTARTS} restarts of the server and ends normally "
          f"({'alive' if alive else 'gone at restart ' + str(restart)}, {code})")
    check(len(heard) == RESTARTS // HEARD_EVERY and all(0.9 <= h <= 1.15 for h in heard)
          and max(slow) < CALL_LIMIT_US,
          f"after each restart of the server the next cue is heard, and its call returns at once "
          f"(longest {max(slow, default=0)} us)")
    # The card was heard through the server too: each card cue's start is
    # marked by the player.
    cards = sum(1 for mark in driver.marks if mark.kind == "avvia" and mark.cue == "conga")
    check(cards >= (RESTARTS - RESTARTS // HEARD_EVERY) // 2,
          f"while the server was out of reach the cues went to the card ({cards} times)")


def sanitized(driver_program):
    """Whether the driver was built with AddressSanitizer or LeakSanitizer."""
    with open(driver_program, "rb") as f:
        image = f.read()
    return b"__asan_init" in image or b"__lsan_" in image


def check_leaks_at_exit(driver_program):
    """In a sanitizer build every run of the driver ends with a leak check: the
    sound libraries' own losses (tests/sanitizer/lsan.supp) are left out of it
    without a word on stderr, anything else fails the run."""
    if not sanitized(driver_program):
        return
    here = os.path.dirname(os.path.abspath(__file__))
    lsan = [os.environ.get("LSAN_OPTIONS", ""), "print_suppressions=0",
            "suppressions=" + os.path.join(here, "..", "sanitizer", "lsan.supp")]
    os.environ["LSAN_OPTIONS"] = ":".join(o for o in lsan if o)
    asan = [os.environ.get("ASAN_OPTIONS", ""), "detect_leaks=1"]
    os.environ["ASAN_OPTIONS"] = ":".join(o for o in asan if o)


MEASURING_TOOLS = ["sox", "soxi"]


def missing_tools(kind, extra=()):
    """Prints which of the tools are not installed; true if any is not."""
    missing = sound_servers.missing_tools(kind, MEASURING_TOOLS + list(extra))
    if missing:
        print("skipped: missing " + ", ".join(missing))
    return bool(missing)


def driver_arguments(usage):
    """The cue driver named on the command line, the sound folder beside it
    and the kind of server, or None after printing the usage."""
    if (len(sys.argv) not in (3, 4) or sys.argv[2] not in sound_servers.KINDS
            or sys.argv[3:] not in ([], ["--no-restart"])):
        print(usage)
        return None
    driver_program = os.path.abspath(sys.argv[1])
    return driver_program, os.path.join(os.path.dirname(driver_program), "suoni"), sys.argv[2]


def main():
    arguments = driver_arguments(__doc__)
    if not arguments:
        return 2
    driver_program, folder, kind = arguments
    if missing_tools(kind):
        return SKIP

    check_leaks_at_exit(driver_program)
    work = tempfile.mkdtemp(prefix="frasolino-sound-")
    server = sound_servers.KINDS[kind](work)
    try:
        server.start()
        print(f"      {server.name}, null sink {server.sink}")
        each_cue_reaches_the_sink(server, driver_program, work, folder)
        a_second_cue_stops_the_first(server, driver_program, work, folder)
        a_file_is_read_again_when_it_changes(server, driver_program, work, folder)
        if "--no-restart" not in sys.argv:
            a_restarted_server_is_heard_again(server, driver_program, work, folder)
        a_frozen_server_never_holds_the_caller(server, driver_program)
    finally:
        server.stop()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
