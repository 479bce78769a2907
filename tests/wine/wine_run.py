#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build under Wine: its unit tests, then a pupil's run of the
program installed by the installer and of the program unpacked from the zip.

Everything runs in one private session made for this run: an X server with a
window manager (openbox), a PulseAudio server whose null sink takes the
program's sound (Wine's sound driver follows PULSE_SERVER), and a Wine prefix
in a temporary folder, whose wineserver is started here and stopped by its
PID at the end.

The pupil's run, for each package: the program starts and fills the screen,
"conga" reaches the sink, a click on "analisi completa" opens the exercise,
VIA offers the first question, and answers are given until one was right and
one wrong (the pink flash tells which), with a screenshot of each; FINE ends
the program with exit code 0.

  wine_run.py --build build-windows [--artefacts DIR] [--screen 1366x768]
"""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True  # keep the source folder clean
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
sys.path.insert(0, os.path.join(here, "..", "services"))
sys.path.insert(0, os.path.join(here, "..", "support"))

import design  # noqa: E402
from sound_cues_test import RATE, envelope, raw_samples, wav_envelope  # noqa: E402
from sound_servers import PulseAudioServer  # noqa: E402
from xsession import Timeout, XSession, colours_in, wait_for  # noqa: E402

WINE = "/usr/lib/wine/wine64"
PINK, EXERCISE_GREEN, START_BLUE, PRAISE_RED = "FFC0C0", "91C691", "3C50DB", "FF0000"
# The answer buttons of the exercise screen's first two steps, and what
# follows a right press of each: the part of speech after PARTE VARIABILE,
# the next word's first step after an article.
FIRST_STEP, VARIABLE_STEP = "Com10", "Com1"


class Check(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Check(message)


class WinePrefix:
    """A Wine prefix of its own in a temporary folder, with its wineserver.

    The server keeps running 30 s after its last program has ended, not for
    ever: if this script is killed outright, the server and the prefix's
    service processes still go by themselves. Otherwise the end ends them:
    wineserver -k for this prefix, wineserver -w to wait for it, and then no
    process of the prefix may remain."""

    # The first boot takes about 16 s on an idle machine, a minute or more on
    # a busy one; on a busy machine it has also failed once and passed when
    # tried again.
    BOOT_BOUND_S = 180
    STOP_BOUND_S = 30

    def __init__(self, folder, env):
        self.env = dict(env, WINEPREFIX=os.path.join(folder, "prefix"), WINEDEBUG="-all",
                        # No offer to install Mono or Gecko, which nothing here needs.
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.server = None

    def __enter__(self):
        started = time.monotonic()
        try:
            failure = self._boot()
            if failure:
                print(f"the Wine prefix's first boot failed ({failure}); trying again in a new prefix", flush=True)
                self._stop()
                shutil.rmtree(self.env["WINEPREFIX"])
                failure = self._boot()
                check(not failure, f"the Wine prefix's first boot failed twice, the second time: {failure}")
        except BaseException:
            self._stop()
            raise
        print(f"Wine prefix made in {time.monotonic() - started:.1f} s", flush=True)
        return self

    def _boot(self):
        """Makes the prefix; what went wrong, or None."""
        # The server needs the prefix's folder; wineboot fills it.
        os.makedirs(self.env["WINEPREFIX"])
        self.server = subprocess.Popen(["/usr/lib/wine/wineserver", "--foreground", "--persistent=30"],
                                       env=self.env)
        try:
            status = subprocess.run([WINE, "wineboot", "--init"], env=self.env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, timeout=self.BOOT_BOUND_S).returncode
        except subprocess.TimeoutExpired:
            return f"wineboot --init had not ended after {self.BOOT_BOUND_S} s"
        return f"wineboot --init returned {status}" if status else None

    def __exit__(self, *exc):
        alive = self.server.poll() is None
        left = self._stop()
        check(alive, "the wineserver started for this run ended before the run did")
        check(not left, f"processes of the Wine prefix were still running after its wineserver had ended: {left}")

    def _stop(self):
        """Ends the prefix's server and with it every program of the prefix;
        kills, by PID, what is left, and returns what that was."""
        for option in ("-k", "-w"):
            try:
                subprocess.run(["/usr/lib/wine/wineserver", option], env=self.env, timeout=self.STOP_BOUND_S,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            except subprocess.TimeoutExpired:
                print(f"wineserver {option} had not ended after {self.STOP_BOUND_S} s", flush=True)
        if self.server is not None:
            try:
                self.server.wait(timeout=self.STOP_BOUND_S)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        left = self.processes()
        for pid, _ in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        return left

    def processes(self):
        """(pid, name) of every process that runs in this prefix."""
        mark = b"\0WINEPREFIX=" + os.fsencode(self.env["WINEPREFIX"]) + b"\0"
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    environ = b"\0" + f.read()
                with open(f"/proc/{entry}/comm") as f:
                    name = f.read().strip()
            except OSError:
                continue
            if mark in environ:
                found.append((int(entry), name))
        return found

    def folder(self, variable):
        """The unix path of a folder that a Windows variable names (LOCALAPPDATA)."""
        windows_path = subprocess.run([WINE, "cmd", "/c", f"echo %{variable}%"], env=self.env, check=True,
                                      capture_output=True, text=True).stdout.strip()
        return subprocess.run([WINE, "winepath", "--unix", windows_path], env=self.env, check=True,
                              capture_output=True, text=True).stdout.strip()


class Sink:
    """What the program plays into the null sink, recorded from its monitor."""

    def __init__(self, server, path):
        self.server, self.path = server, path
        self.process = subprocess.Popen(
            ["parec", "--latency-msec=20", "-d", "frasolino.monitor", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--raw", path], env=server.env, stderr=subprocess.DEVNULL)

    def heard(self):
        """10 ms windows of sound so far."""
        return sum(envelope(raw_samples(self.path))) if os.path.exists(self.path) else 0

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=5)


class PupilRun:
    def __init__(self, session, sound, artefacts, screen, name):
        self.session, self.sound = session, sound
        self.artefacts, (self.width, self.height), self.name = artefacts, screen, name
        self.process = None

    def shot(self, what):
        return self.session.screenshot(os.path.join(self.artefacts, f"{self.name}-{what}.png"))

    def window(self):
        """The program's one visible window as (x, y, w, h), once it fills the
        screen below the window manager's title bar."""
        def filling():
            found = self.session.windows(self.process.pid)
            if len(found) != 1:
                return None
            x, y, w, h = found[0][2:]
            return (x, y, w, h) if (x, w, y + h) == (0, self.width, self.height) and y < 64 else None
        return filling()

    def wait_for_screen(self, what, colour, spot, timeout=30):
        def shown():
            rect = self.window()
            if rect is None:
                return None
            return rect if self.session.pixel(*design.Stretched(rect, spot[0]).centre(spot[1])) == colour else None
        try:
            return wait_for(what, shown, timeout, 0.1)
        except Timeout:
            self.shot("failure")
            raise Check(f"{what}: the program's windows are {self.session.windows(self.process.pid)}")

    def click(self, rect, client, twips):
        self.session.click(*design.Stretched(rect, client).centre(twips))

    def run(self, exe):
        conga = sum(wav_envelope(os.path.join(os.path.dirname(exe), "suoni", "conga.wav"), self.artefacts))
        sink = Sink(self.sound, os.path.join(self.artefacts, f"{self.name}-sink.raw"))
        try:
            started = time.monotonic()
            self.process = self.session.start([WINE, exe], os.path.join(self.artefacts, f"{self.name}.log"))
            # The start screen, by a spot of its blue background.
            start = self.wait_for_screen("the start screen", START_BLUE, (design.START_CLIENT, (300, 300, 15, 15)))
            print(f"{self.name}: start screen {time.monotonic() - started:.1f} s after the program was started",
                  flush=True)
            self.shot("start-screen")
            wait_for("conga in the sink", lambda: sink.heard() >= 0.9 * conga, 10, 0.1)
            print(f"{self.name}: conga reached the sink ({sink.heard() / 100:.2f} s of its "
                  f"{conga / 100:.2f} s of sound)", flush=True)
        finally:
            sink.close()
        self.click(start, design.START_CLIENT, design.START["analisi completa"])
        exercise = self.wait_for_screen("the exercise screen", EXERCISE_GREEN,
                                        (design.EXERCISE_CLIENT, design.EXERCISE_BACKGROUND))
        self.click(exercise, design.EXERCISE_CLIENT, design.EXERCISE["VIA"])
        self.answer_until_right_and_wrong(exercise)
        self.end_with_fine(exercise, os.path.join(os.path.dirname(exe), "suoni", "congafine.wav"))

    def end_with_fine(self, exercise, cue):
        """FINE ends the program once its closing cue has been heard whole."""
        closing = sum(wav_envelope(cue, self.artefacts))
        sink = Sink(self.sound, os.path.join(self.artefacts, f"{self.name}-fine-sink.raw"))
        try:
            pressed = time.monotonic()
            self.click(exercise, design.EXERCISE_CLIENT, design.EXERCISE["FINE"])
            try:
                status = self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                raise Check("FINE did not end the program")
            ended = time.monotonic() - pressed
        finally:
            sink.close()
        check(status == 0, f"the program ended with status {status} after FINE")
        heard = sink.heard()
        print(f"{self.name}: FINE ended the program in {ended:.2f} s; {heard / 100:.2f} s of the closing cue's "
              f"{closing / 100:.2f} s of sound reached the sink", flush=True)
        check(heard >= 0.9 * closing, "the closing cue was cut short")

    def feedback_shown(self, rect):
        """Whether the praise or "No riprova" is up, in red right of the answer buttons."""
        x, y, _, h = design.Stretched(rect, design.EXERCISE_CLIENT).rect(design.EXERCISE["gratifica"])
        png = self.session.screenshot(os.path.join(self.artefacts, "current.png"))
        return PRAISE_RED in colours_in(png, round(x), round(y), round(rect[2] - x), round(h))

    def answer_until_right_and_wrong(self, rect):
        """PARTE VARIABILE on a word's first step, then Articolo: each is right
        for some words and wrong for the others, and the pink flash tells."""
        stretched = design.Stretched(rect, design.EXERCISE_CLIENT)
        background = stretched.centre(design.EXERCISE_BACKGROUND)
        x, y, w, h = stretched.rect(design.EXERCISE[FIRST_STEP])
        wait_for("the first question", lambda: self.session.pixel(x + w / 10, y + h / 10) != EXERCISE_GREEN, 10)
        seen, button = set(), FIRST_STEP
        for _ in range(12):
            self.click(rect, design.EXERCISE_CLIENT, design.EXERCISE[button])
            wait_for(f"the feedback to {button}", lambda: self.feedback_shown(rect), 5, 0.05)
            outcome = "wrong" if self.session.pixel(*background) == PINK else "right"
            if outcome not in seen:
                self.shot(f"{outcome}-answer")
                seen.add(outcome)
            # The one-second feedback holds the program; a press meanwhile is lost.
            wait_for("the end of the feedback", lambda: not self.feedback_shown(rect), 5, 0.1)
            if seen == {"right", "wrong"}:
                break
            if outcome == "wrong":
                button = "Com11" if button == FIRST_STEP else button
            else:
                button = VARIABLE_STEP if button == FIRST_STEP else FIRST_STEP
        check(seen == {"right", "wrong"}, f"only {seen} answers were seen")


def unit_tests(build, prefix):
    env = dict(prefix.env)
    env.pop("DISPLAY", None)
    jobs = str(len(os.sched_getaffinity(0)))
    return subprocess.run(["ctest", "--output-on-failure", "--parallel", jobs, "-L", "wine"],
                          cwd=build, env=env).returncode == 0


def installed_run(installer, session, prefix, sound, artefacts, screen):
    """Installs silently for this user, runs the installed program, uninstalls."""
    subprocess.run([WINE, installer, "/S"], env=prefix.env, check=True, timeout=120)
    folder = os.path.join(prefix.folder("LOCALAPPDATA"), "Programs", "Frasolino")
    check(os.path.isfile(os.path.join(folder, "frasolino.exe")), f"nothing installed in {folder}")
    check(os.path.isfile(os.path.join(folder, "Uninstall.exe")), "no uninstaller")
    menu = os.path.join(prefix.folder("APPDATA"), "Microsoft", "Windows", "Start Menu", "Programs", "Frasolino")
    check(os.path.isfile(os.path.join(menu, "Frasolino.lnk")), f"no Start-menu entry in {menu}")
    PupilRun(session, sound, artefacts, screen, "installed").run(os.path.join(folder, "frasolino.exe"))
    subprocess.run([WINE, os.path.join(folder, "Uninstall.exe"), "/S"], env=prefix.env, check=True, timeout=60)
    wait_for("the uninstaller to remove the program and its Start-menu entry",
             lambda: not os.path.exists(os.path.join(folder, "frasolino.exe"))
             and not os.path.exists(os.path.join(menu, "Frasolino.lnk")), 30)


def portable_run(portable, work, session, sound, artefacts, screen):
    """Unzips as onto a USB stick and runs the program from there: it writes nothing."""
    usb = os.path.join(work, "usb")
    with zipfile.ZipFile(portable) as archive:
        archive.extractall(usb)
    exe, = glob.glob(os.path.join(usb, "*", "frasolino.exe"))
    before = sorted(os.walk(usb))
    PupilRun(session, sound, artefacts, screen, "portable").run(exe)
    check(sorted(os.walk(usb)) == before, "the portable program wrote into its folder")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--artefacts")
    parser.add_argument("--screen", default="1366x768")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    artefacts = os.path.abspath(args.artefacts or os.path.join(build, "wine-artefacts"))
    os.makedirs(artefacts, exist_ok=True)
    for old in glob.glob(os.path.join(artefacts, "*")):
        os.remove(old)
    installer, = glob.glob(os.path.join(build, "frasolino-*-windows-x64.exe"))
    portable, = glob.glob(os.path.join(build, "frasolino-*-windows-x64.zip"))
    screen = tuple(int(v) for v in args.screen.split("x"))

    with tempfile.TemporaryDirectory(prefix="frasolino-wine-") as work:
        os.makedirs(os.path.join(work, "sound"))
        sound = PulseAudioServer(os.path.join(work, "sound"))
        sound.start()
        try:
            with XSession(["-screen", "0", f"{args.screen}x24"]) as session:
                session.start(["openbox"], os.path.join(artefacts, "openbox.log"))
                wait_for("the window manager", lambda: subprocess.run(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                    text=True).stdout.find("window id") >= 0, 10)
                session.env["PULSE_SERVER"] = sound.env["PULSE_SERVER"]
                with WinePrefix(work, session.env) as prefix:
                    session.env = prefix.env
                    ok = unit_tests(build, prefix)
                    installed_run(installer, session, prefix, sound, artefacts, screen)
                    portable_run(portable, work, session, sound, artefacts, screen)
        finally:
            sound.stop()
    for scratch in glob.glob(os.path.join(artefacts, "*.raw")) + glob.glob(os.path.join(artefacts, "current.png")):
        os.remove(scratch)
    if not ok:
        print("the unit tests under Wine failed")
    return 0 if ok else 1


def end_on_signal(number, _frame):
    """A test that is stopped (ctest's timeout, a terminal closed) still ends
    its Wine prefix, sound server and X server on the way out."""
    raise SystemExit(f"stopped by signal {number}")


if __name__ == "__main__":
    for stop in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(stop, end_on_signal)
    try:
        sys.exit(main())
    except (Check, Timeout) as failure:
        print(f"FAIL  {failure}")
        sys.exit(1)
