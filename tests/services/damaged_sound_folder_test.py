#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's sound folder may be damaged, and a machine may have no sound at
all. Drives the real sound module through cue files that are missing, empty,
truncated, not WAV, a folder, 100 MB long, or small but hours long, into a
private sound server (see sound_cues_test.py), and then with no sound server
and no usable ALSA device. Every call must return at once, a damaged cue must stay silent, the
good cue after it must play normally and promptly, memory must stay bounded,
nothing may be printed, and nothing may leak: a sanitizer build reports leaks
by itself at exit, any other build is run once more under valgrind.

Usage: damaged_sound_folder_test.py <frasolino-cue-driver> <pulseaudio|pipewire>
The cases without a server, and the leak checks, run with pulseaudio only:
they do not depend on the server."""

import array
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import sound_cues_test as cues
from sound_cues_test import check

HERE = os.path.dirname(os.path.abspath(__file__))
# A real cue is at most a few hundred kB; the player refuses files above
# 16 MB, or longer than a minute. The test file is well above both.
HUGE_DATA_BYTES = 100 * 1024 * 1024
# Decoding the slow file in the player's way held the good cue back for seconds.
PROMPT_START_S = cues.PROMPT_START_S
# Caching the 100 MB file, or the slow one brought to the device's rate, would
# keep at least that much; bounded means far less.
MEMORY_GROWTH_LIMIT_KB = 32 * 1024
# At exit the player waits for its own close, which never waits for a
# server: without one, the whole end of the program takes a fraction of a
# second, never seconds.
EXIT_LIMIT_S = 2.0


def wav_header(data_bytes, rate=22050):
    def u32(n):
        return n.to_bytes(4, "little")

    def u16(n):
        return n.to_bytes(2, "little")

    return (b"RIFF" + u32(36 + data_bytes) + b"WAVE"
            + b"fmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(2 * rate) + u16(2) + u16(16)
            + b"data" + u32(data_bytes))


def _swapped(samples):
    copy = array.array("h", samples)
    copy.byteswap()
    return copy.tobytes()


def write_huge_cue(path):
    """A valid WAV header and 100 MB of a loud tone: if the player ever played
    it, the sink would hear it."""
    second = array.array("h", (int(12000 * math.sin(2 * math.pi * 440 * i / 22050)) for i in range(22050)))
    block = second.tobytes() if sys.byteorder == "little" else _swapped(second)
    with open(path, "wb") as f:
        f.write(wav_header(HUGE_DATA_BYTES))
        left = HUGE_DATA_BYTES
        while left:
            piece = block[:left]
            f.write(piece)
            left -= len(piece)


def write_slow_cue(path):
    """1 MB of a loud wave at 100 samples a second: a small file that would
    last almost three hours, and take 220 MB once brought to the device's
    rate."""
    period = array.array("h", [12000] * 10 + [-12000] * 10)
    data = (period.tobytes() if sys.byteorder == "little" else _swapped(period)) * 25000
    with open(path, "wb") as f:
        f.write(wav_header(len(data), rate=100) + data)


def write_unusual_cue(path):
    """A good cue laid out as other tools write them: a longer format chunk,
    stereo at 44.1 kHz, and a comment chunk before the sound. One second of a
    tone. (A chunk of odd length, padded, is refused by the sound library's
    reader: such a file is silent.)"""
    rate = 44100
    frames = array.array("h")
    for i in range(rate):
        sample = int(8000 * math.sin(2 * math.pi * 330 * i / rate))
        frames.extend((sample, sample))
    data = frames.tobytes() if sys.byteorder == "little" else _swapped(frames)
    fmt = ((1).to_bytes(2, "little") + (2).to_bytes(2, "little") + rate.to_bytes(4, "little")
           + (4 * rate).to_bytes(4, "little") + (4).to_bytes(2, "little") + (16).to_bytes(2, "little")
           + (0).to_bytes(2, "little"))
    comment = b"INFOICMT" + (8).to_bytes(4, "little") + b"conga!!\0"
    chunks = (b"fmt " + len(fmt).to_bytes(4, "little") + fmt
              + b"LIST" + len(comment).to_bytes(4, "little") + comment
              + b"data" + len(data).to_bytes(4, "little") + data)
    with open(path, "wb") as f:
        f.write(b"RIFF" + (4 + len(chunks)).to_bytes(4, "little") + b"WAVE" + chunks)


def damaged_folder(work, folder):
    """A program folder whose suoni/ holds one good cue and every kind of
    damage, by cue name."""
    program = os.path.join(work, "damaged")
    suoni = os.path.join(program, "suoni")
    os.makedirs(suoni)
    with open(os.path.join(folder, "conga.wav"), "rb") as f:
        whole = f.read()
    contents = {
        "vuoto": b"",
        "troncato": whole[:len(whole) // 2],
        "testata": whole[:44],
        "nonwav": "Questo non è un suono.\n".encode(),
    }
    for name, content in contents.items():
        with open(os.path.join(suoni, name + ".wav"), "wb") as f:
            f.write(content)
    os.makedirs(os.path.join(suoni, "cartella.wav"))
    write_huge_cue(os.path.join(suoni, "enorme.wav"))
    # The same 100 MB under a second name, which the player sees for the first
    # time when the good cue follows it at once.
    os.link(os.path.join(suoni, "enorme.wav"), os.path.join(suoni, "enorme2.wav"))
    write_slow_cue(os.path.join(suoni, "lento.wav"))
    write_unusual_cue(os.path.join(suoni, "insolito.wav"))
    shutil.copy(os.path.join(folder, "esatto.wav"), suoni)
    return program


# Each damaged cue, then the good cue after the pause given. The huge one is
# heard out first, then followed at once, to show that nothing of it is left
# in the way of the next cue.
DAMAGED = [("mancante", 0.4), ("vuoto", 0.4), ("troncato", 0.4), ("testata", 0.4),
           ("nonwav", 0.4), ("cartella", 0.4), ("enorme", 0.4), ("enorme2", 0.05),
           ("lento", 0.4)]
class QuietDriver(cues.Driver):
    """The cue driver with everything it prints kept to be looked at, run
    under a prefix command (valgrind) if one is given."""

    def __init__(self, program, env, folder=None, prefix=(), work=None):
        self.stderr_path = os.path.join(work, f"stderr-{time.monotonic_ns()}.txt")
        self.stderr_file = open(self.stderr_path, "w")
        args = list(prefix) + [program] + ([folder] if folder else [])
        self.process = subprocess.Popen(args, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.stderr_file, text=True)
        self.calls = []
        self.stray = []

    def call(self, line):
        """As the plain driver's call; any other line printed before the reply
        is kept as stray output."""
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        command = line.split()[0]
        while True:
            reply = self.process.stdout.readline()
            if not reply or reply.split()[0:1] == [command]:
                break
            self.stray.append(reply.rstrip("\n"))
        fields = reply.split()
        in_call, called = int(fields[2]), int(fields[3]) / 1e6
        self.calls.append(in_call)
        return in_call, called

    def finish(self, timeout=60):
        """Ends the driver; returns a dict with what the run left behind."""
        self.process.stdin.close()
        asked = time.monotonic()
        out = self.process.stdout.read()
        code = self.process.wait(timeout=timeout)
        ended = time.monotonic() - asked
        self.stderr_file.close()
        with open(self.stderr_path, errors="replace") as f:
            err = f.read()
        lines = out.splitlines()
        fine = [line.split() for line in lines if line.startswith("fine ")]
        self.marks = cues.marks_of(lines)
        return {
            "code": code,
            "exit_s": ended,
            "closing_us": int(fine[0][1]) if fine else None,
            "peak_kb": int(fine[0][2]) if fine else None,
            "closed": any(mark.kind == "chiuso" for mark in self.marks),
            "stray": self.stray + [line for line in lines if not line.startswith("fine ") and not cues.is_mark(line)],
            "stderr": err,
        }


def quiet(result, what):
    """Nothing but the driver's own replies reached stdout or stderr."""
    check(not result["stray"] and not result["stderr"],
          f"{what}: nothing is printed" + ("" if not result["stderr"] else
                                           ":\n" + indent(result["stderr"])) +
          ("" if not result["stray"] else ":\n" + indent("\n".join(result["stray"]))))


def indent(text, limit=12):
    lines = text.splitlines()
    shown = lines[:limit] + ([f"... {len(lines) - limit} more lines"] if len(lines) > limit else [])
    return "\n".join("        " + line for line in shown)


def calls_return_at_once(calls, what):
    print(f"      {what}: {len(calls)} calls, median {statistics.median(calls)} us, longest {max(calls)} us")
    check(max(calls) < cues.CALL_LIMIT_US, f"{what}: every call returns at once")


def play_damaged(driver, length):
    """The schedule of DAMAGED; returns [(name, its call, the good call)]."""
    moments = []
    for name, gap in DAMAGED:
        _, damaged_at = driver.call("suona " + name)
        time.sleep(gap)
        _, good_at = driver.call("suona esatto")
        driver.wait_started()
        time.sleep(length + 0.4)
        moments.append((name, damaged_at, good_at))
    return moments


def damaged_cues_are_silent_and_the_next_cue_plays(server, driver_program, work, program):
    esatto = os.path.join(program, "suoni", "esatto.wav")
    length = cues.sox_duration(esatto)
    expected = sum(cues.wav_envelope(esatto, work))

    baseline = QuietDriver(driver_program, server.env, program, work=work)
    baseline.call("suona esatto")
    time.sleep(length + 0.2)
    plain = baseline.finish()

    with cues.Recording(server, os.path.join(work, "damaged.raw")) as rec:
        driver = QuietDriver(driver_program, server.env, program, work=work)
        time.sleep(0.3)
        moments = play_damaged(driver, length)
        _, unusual_at = driver.call("suona insolito")
        driver.wait_started()
        time.sleep(1.4)
        result = driver.finish()

    # The recording lined up on the good cues: from a damaged cue's call to
    # the moment the player stops whatever plays, for the good cue after it,
    # nothing may sound; the good cue's own sound never starts before that.
    started = [cues.started_at(driver.marks, "esatto", good_at, good_at) for _, _, good_at in moments]
    timeline = cues.Timeline(rec, started)
    print(f"      the good cues' least delay from the player's asking to their sound, by parec's clock: "
          f"{1000 * timeline.lag:.0f} ms")
    for (name, damaged_at, good_at), asked in zip(moments, started):
        before = rec.envelope[timeline.at(damaged_at):timeline.at(cues.stopped_at(driver.marks, good_at, good_at))]
        after = rec.envelope[timeline.at(asked):timeline.at(asked + length + 0.4)]
        onset = next((i for i, loud in enumerate(after) if loud), None)
        sounds = "never" if onset is None else f"sounds {10 * onset} ms later"
        if before:
            check(sum(before) == 0, f"{name}: silent ({10 * sum(before)} ms of sound in {10 * len(before)} ms)")
        own = cues.own_delay(driver.marks, good_at, asked)
        check(onset is not None and own <= PROMPT_START_S and 0.7 <= sum(after) / expected <= 1.15,
              f"{name}: the good cue after it plays normally ({100 * sum(after) / expected:.0f} %; "
              f"the player asks for it {1000 * (asked - good_at):.0f} ms after its call, {1000 * own:.0f} ms "
              f"of its own, it {sounds})")

    unusual = os.path.join(program, "suoni", "insolito.wav")
    unusual_asked = cues.started_at(driver.marks, "insolito", unusual_at, unusual_at)
    heard = sum(rec.envelope[timeline.at(unusual_asked):timeline.at(unusual_asked + 1.4)])
    check(0.7 <= heard / sum(cues.wav_envelope(unusual, work)) <= 1.15,
          f"a good cue in another layout still plays ({heard / 100:.2f} s of its 1 s)")

    calls_return_at_once(driver.calls, "damaged cues")
    check(result["code"] == 0 and result["closed"],
          f"damaged cues: the program ends normally ({result['code']}), "
          f"the player's close {'done' if result['closed'] else 'NOT done'} before")
    quiet(result, "damaged cues")
    growth = result["peak_kb"] - plain["peak_kb"]
    print(f"      peak memory: {plain['peak_kb']} kB with a good cue, {result['peak_kb']} kB with the damaged ones")
    check(growth < MEMORY_GROWTH_LIMIT_KB, f"the 100 MB and the slow cue leave memory bounded (+{growth} kB)")


def no_sound_at_all(driver_program, work, env, what):
    """Every kind of cue with no way to sound: calls return at once, the
    sound thread tries the device at each of them, and the end is prompt."""
    driver = QuietDriver(driver_program, env, work=work)
    for line in ("suona conga", "esatto", "suona rumorevia", "suona mancante", "suona congafine"):
        driver.call(line)
        time.sleep(0.3)
    result = driver.finish()
    calls_return_at_once(driver.calls, what)
    check(result["code"] == 0 and result["closed"] and result["exit_s"] < EXIT_LIMIT_S,
          f"{what}: the program ends normally ({result['code']}) and promptly "
          f"({result['exit_s']:.2f} s, {result['closing_us']} us closing the player), "
          f"the player's close {'done' if result['closed'] else 'NOT done'} before")
    quiet(result, what)


def no_server_envs(server, work):
    """The sound server gone, then ALSA without any usable device too."""
    gone = dict(server.env)
    gone["PULSE_SERVER"] = "unix:" + os.path.join(work, "nobody-here")
    empty = os.path.join(work, "alsa.conf")
    open(empty, "w").close()
    nothing = dict(gone)
    nothing["ALSA_CONFIG_PATH"] = empty
    return [(gone, "no sound server"), (nothing, "no sound server, no ALSA device")]


def leak_checks(server, driver_program, work, program):
    """A sanitizer build has checked every run above at its exit; any other is
    run once more under valgrind, with the damaged folder and with no sound."""
    if cues.sanitized(driver_program):
        print("      sanitizer build: LeakSanitizer checked every run at exit")
        return
    esatto_length = cues.sox_duration(os.path.join(program, "suoni", "esatto.wav"))
    runs = [(server.env, program, "damaged cues")] + [(env, None, what) for env, what in no_server_envs(server, work)]
    for env, folder, what in runs:
        log = os.path.join(work, "valgrind.log")
        # glibc's clean-up at exit, which valgrind asks for, frees the loader's
        # records of the libraries that stay open but not what hangs off them.
        prefix = ["valgrind", "--leak-check=full", "--show-leak-kinds=definite,indirect",
                  "--errors-for-leak-kinds=definite,indirect", "--error-exitcode=99", "--run-libc-freeres=no",
                  "--log-file=" + log]
        driver = QuietDriver(driver_program, env, folder, prefix=prefix, work=work)
        if folder:
            play_damaged(driver, esatto_length)
        else:
            for line in ("suona conga", "esatto", "suona mancante"):
                driver.call(line)
                time.sleep(0.5)
        started = time.monotonic()
        result = driver.finish(timeout=120)
        with open(log, errors="replace") as f:
            report = f.read()
        summary = [line.split("==", 2)[-1].strip() for line in report.splitlines()
                   if any(key in line for key in ("definitely lost:", "indirectly lost:", "suppressed:", "ERROR SUMMARY"))]
        print(f"      valgrind, {what} ({result['closing_us']} us closing the player, "
              f"{time.monotonic() - started:.1f} s to end): " + "; ".join(summary))
        check(result["code"] == 0 and result["closed"], f"valgrind, {what}: no leak and no memory error, "
              f"the player's close {'done' if result['closed'] else 'NOT done'} before the end"
              + ("" if result["code"] == 0 else ":\n" + indent(report, 60)))
        quiet(result, f"valgrind, {what}")


def main():
    arguments = cues.driver_arguments(__doc__)
    if not arguments:
        return 2
    driver_program, folder, kind = arguments
    both_servers_alike = kind == "pulseaudio"
    valgrind = [] if cues.sanitized(driver_program) or not both_servers_alike else ["valgrind"]
    if cues.missing_tools(kind, valgrind):
        return cues.SKIP

    cues.check_leaks_at_exit(driver_program)
    work = tempfile.mkdtemp(prefix="frasolino-damaged-")
    server = cues.sound_servers.KINDS[kind](work)
    try:
        server.start()
        print(f"      {server.name}, null sink {server.sink}")
        program = damaged_folder(work, folder)
        damaged_cues_are_silent_and_the_next_cue_plays(server, driver_program, work, program)
        if both_servers_alike:
            for env, what in no_server_envs(server, work):
                no_sound_at_all(driver_program, work, env, what)
            leak_checks(server, driver_program, work, program)
    finally:
        server.stop()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(cues.failures)} failure(s)")
    return 1 if cues.failures else 0


if __name__ == "__main__":
    sys.exit(main())
