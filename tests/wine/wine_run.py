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
import tarfile
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True  # keep the source folder clean
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
sys.path.insert(0, os.path.join(here, "..", "services"))
sys.path.insert(0, os.path.join(here, "..", "support"))

import design  # noqa: E402
import pe_resources  # noqa: E402
from sound_cues_test import RATE, envelope, levels, raw_samples, wav_envelope  # noqa: E402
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

    The server lives as long as this script. Beside it a guard waits for the
    end of its input, a pipe from this script: at the end, or when the
    script dies in any way, even killed outright, the guard ends the server
    and with it every program of the prefix (wineserver -k for this prefix)
    and waits for it (wineserver -w). A dead server alone would not do: the
    prefix's service programs stay, blocked, without it. Then no process of
    the prefix may remain."""

    # The first boot takes about 16 s on an idle machine, a minute or more on
    # a busy one; on a busy machine it has also failed once and passed when
    # tried again.
    BOOT_BOUND_S = 180
    STOP_BOUND_S = 30

    def __init__(self, folder, env):
        self.env = dict(env, WINEPREFIX=os.path.join(folder, "prefix"), WINEDEBUG="-all",
                        # No offer to install Mono or Gecko, which nothing here needs.
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.server = self.guard = None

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
        self.server = subprocess.Popen(["/usr/lib/wine/wineserver", "--foreground", "--persistent"],
                                       env=self.env)
        # Its own session: a Ctrl-C in the terminal does not stop it before it has done its work.
        ends = "read _; /usr/lib/wine/wineserver -k; exec /usr/lib/wine/wineserver -w"
        self.guard = subprocess.Popen(["sh", "-c", ends], stdin=subprocess.PIPE, env=self.env, start_new_session=True,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            status = subprocess.run([WINE, "wineboot", "--init"], env=self.env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, timeout=self.BOOT_BOUND_S).returncode
        except subprocess.TimeoutExpired:
            return f"wineboot --init had not ended after {self.BOOT_BOUND_S} s"
        return f"wineboot --init returned {status}" if status else None

    def __exit__(self, kind, *_):
        alive = self.server.poll() is None
        left = self._stop()
        if kind is None:
            check(alive, "the wineserver started for this run ended before the run did")
            check(not left, f"processes of the Wine prefix were still running after its wineserver had ended: {left}")

    def _stop(self):
        """Ends the prefix's server and with it every program of the prefix;
        kills, by PID, what is left, and returns what that was."""
        if self.guard is not None:
            self.guard.stdin.close()
            try:
                self.guard.wait(timeout=self.STOP_BOUND_S)
            except subprocess.TimeoutExpired:
                print(f"wineserver -k and -w had not ended after {self.STOP_BOUND_S} s", flush=True)
                self.guard.kill()
                self.guard.wait()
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

    def windows_path(self, path):
        """The Windows path of a file on the prefix's drive C:."""
        drive = os.path.join(self.env["WINEPREFIX"], "dosdevices", "c:")
        return "C:\\" + os.path.relpath(path, drive).replace("/", "\\")

    def folder(self, variable):
        """The unix path of a folder on drive C: that a Windows variable names (LOCALAPPDATA)."""
        windows_path = subprocess.run([WINE, "cmd", "/c", f"echo %{variable}%"], env=self.env, check=True,
                                      capture_output=True, text=True).stdout.strip()
        check(windows_path[:3].upper() == "C:\\", f"%{variable}% is {windows_path}, not on drive C:")
        return os.path.join(self.env["WINEPREFIX"], "dosdevices", "c:", *windows_path[3:].split("\\"))


class Sink:
    """What the program plays into the null sink, recorded from its monitor."""

    def __init__(self, server, path):
        self.server, self.path = server, path
        self.process = subprocess.Popen(
            ["parec", "--latency-msec=20", "-d", "frasolino.monitor", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--raw", path], env=server.env, stderr=subprocess.DEVNULL)

    def heard(self):
        """10 ms windows of sound so far."""
        return sum(envelope(levels(raw_samples(self.path)))) if os.path.exists(self.path) else 0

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

    def run(self, exe, while_running=None):
        """The pupil's run; while_running is called once the start screen is up."""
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
        if while_running:
            while_running()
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


UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
VENDOR_KEY = r"Software\The Frasolino developers"
ENTRIES = ("Frasolino.lnk", "Frasolino (lettura ad alta voce).lnk")


def registry_keys(prefix, key, recursive=False):
    """{key: {value name: (type, data)}} of a registry key, and with
    recursive of every key below it; None if there is no such key."""
    result = subprocess.run([WINE, "reg", "query", key, *(["/s"] if recursive else [])], env=prefix.env,
                            capture_output=True, text=True)
    if result.returncode != 0:
        return None
    keys, values = {}, None
    for line in result.stdout.splitlines():
        if line.startswith("HKEY_"):
            values = keys.setdefault(line.strip(), {})
            continue
        parts = line.strip().split("    ")
        if values is not None and len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = (parts[1], parts[2] if len(parts) > 2 else "")
    return keys


def registry(prefix, key):
    """A registry key's values as {name: (type, data)}; None if there is no such key."""
    keys = registry_keys(prefix, key)
    return None if keys is None else next(iter(keys.values()), {})


def uninstall_entries(prefix, hive):
    """The entries for Frasolino in a hive's list of programs: the
    installer's key is Frasolino, the MSI's its product code."""
    keys = registry_keys(prefix, rf"{hive}\{UNINSTALL_KEY}", recursive=True) or {}
    return {key: values for key, values in keys.items() if values.get("DisplayName", ("", ""))[1] == "Frasolino"}


def check_folder(folder, version):
    """The program's folder, as a package leaves it: the licences and notices
    of what it holds, the pointer to their sources with the program's own,
    and the version and manifest in frasolino.exe."""
    licences = os.path.join(folder, "licenses")
    def text(name):
        path = os.path.join(licences, name)
        check(os.path.isfile(path), f"no {name} in {licences}")
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    with open(os.path.join(here, "..", "..", "LICENSE")) as f:
        check(text("Frasolino-GPL-3.txt") == f.read(), "Frasolino-GPL-3.txt is not the program's LICENSE")
    check("GNU LESSER GENERAL PUBLIC LICENSE" in text("Qt-LGPL-3.txt"), "Qt-LGPL-3.txt is not the LGPL")
    check("Version 3, 29 June 2007" in text("Qt-GPL-3.txt"), "Qt-GPL-3.txt is not the GPL 3")
    check("Version 2, June 1991" in text("Qt-GPL-2.txt"), "Qt-GPL-2.txt is not the GPL 2")
    # What the Qt DLLs hold beyond Qt's own code, each with its notice.
    qt = text("Qt-copyright.txt")
    for library in ("zlib", "pcre2", "freetype", "harfbuzz-ng", "libpng", "md4c", "double-conversion"):
        check(f"src/3rdparty/{library}/" in qt, f"Qt-copyright.txt has no notice for {library}")
    check("GCC RUNTIME LIBRARY EXCEPTION" in text("gcc-mingw-w64-x86-64-posix-runtime-copyright.txt"),
          "no GCC Runtime Library Exception")
    check("winpthreads" in text("mingw-w64-x86-64-dev-copyright.txt"), "no notice for winpthreads")
    for font in ("LiberationSans-LICENCE.txt", "LiberationSans-GPL-2.txt", "URWBookman-LICENCE.txt"):
        text(font)
    sources = text("SOURCES.txt")
    archive = f"frasolino-{version}-source.tar.gz"
    for named in ("qt6-base 6.4.2+dfsg-10", "gcc-mingw-w64", "mingw-w64", archive):
        check(named in sources, f"SOURCES.txt does not say where {named} is")
    with tarfile.open(os.path.join(licences, archive)) as tree:
        names = tree.getnames()
    for source in ("LICENSE", "CMakeLists.txt", "app/main.cpp", "scripts/windows"):
        check(f"frasolino-{version}/{source}" in names, f"{archive} has no {source}")

    with open(os.path.join(folder, "frasolino.exe"), "rb") as f:
        exe = f.read()
    strings = pe_resources.version_strings(exe)
    for key, value in (("ProductName", "Frasolino"), ("ProductVersion", version), ("FileVersion", version),
                       ("CompanyName", "The Frasolino developers")):
        check(strings.get(key) == value, f"frasolino.exe's {key} is {strings.get(key)!r}, not {value!r}")
    check("Copyright" in strings.get("LegalCopyright", "") and strings.get("FileDescription"),
          f"frasolino.exe has no copyright or description: {strings}")
    manifest = pe_resources.manifest(exe) or ""
    for needed in ("PerMonitorV2", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "Microsoft.Windows.Common-Controls"):
        check(needed in manifest, f"frasolino.exe's manifest has no {needed}")


def check_installer(installer, version):
    with open(installer, "rb") as f:
        strings = pe_resources.version_strings(f.read())
    for key, value in (("ProductName", "Frasolino"), ("ProductVersion", version)):
        check(strings.get(key) == value, f"the installer's {key} is {strings.get(key)!r}, not {value!r}")


class Installation:
    """One way of installing: where it puts the program and its Start-menu
    entries, which part of the registry keeps its entry, and the commands."""

    def __init__(self, name, prefix, install, programs, start_menu, hive):
        self.name, self.prefix, self.install_command = name, prefix, install
        self.folder = os.path.join(programs, "Frasolino")
        self.menu = os.path.join(start_menu, "Microsoft", "Windows", "Start Menu", "Programs", "Frasolino")
        self.hive = hive
        # NSIS's uninstaller, unless the MSI's is given
        self.uninstall_command = [os.path.join(self.folder, "Disinstalla.exe"), "/S"]

    def install(self):
        subprocess.run([WINE, *self.install_command], env=self.prefix.env, check=True, timeout=180)
        check(os.path.isfile(os.path.join(self.folder, "frasolino.exe")), f"{self.name}: nothing in {self.folder}")
        for entry in ENTRIES:
            check(os.path.isfile(os.path.join(self.menu, entry)), f"{self.name}: no {entry} in {self.menu}")

    def entry(self):
        """The values of the system's entry for the program in its list of programs."""
        entries = uninstall_entries(self.prefix, self.hive)
        check(len(entries) == 1, f"{self.name}: {len(entries)} entries for Frasolino in {self.hive}")
        return next(iter(entries.values()))

    def check_entry(self, expected):
        values = self.entry()
        for name, (kind, data) in expected.items():
            found = values.get(name)
            check(found is not None and found[0] == kind
                  and (data is None or found[1].rstrip("\\").lower() == data.lower()),
                  f"{self.name}: {name} is {found}, not {kind} {data}")

    def uninstall(self):
        subprocess.run([WINE, *self.uninstall_command], env=self.prefix.env, check=True, timeout=120)
        # NSIS's uninstaller goes on in a copy of itself after its first part returns.
        wait_for(f"{self.name}: the uninstaller to remove the program and its Start-menu entries",
                 lambda: not os.path.exists(self.folder) and not os.path.exists(self.menu), 60)
        for hive in ("HKCU", "HKLM"):
            check(not uninstall_entries(self.prefix, hive), f"{self.name}: the entry in {hive} is left")
            check(registry(self.prefix, rf"{hive}\{VENDOR_KEY}") is None, f"{self.name}: {hive}\\{VENDOR_KEY} is left")
        drive = os.path.join(self.prefix.env["WINEPREFIX"], "drive_c")
        left = [os.path.join(top, name) for top, folders, files in os.walk(drive)
                for name in folders + files if "frasolino" in name.lower()]
        check(not left, f"{self.name}: left behind {left}")


def wine_processes(prefix, program):
    """PIDs of the prefix's processes that run program, with their command lines."""
    found = []
    for pid, _ in prefix.processes():
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                arguments = f.read().decode(errors="replace").split("\0")
        except OSError:
            continue
        if any(a.lower().endswith(program) for a in arguments):
            found.append((pid, arguments))
    return found


def read_aloud_entry_starts(installation, session):
    """The read-aloud entry starts frasolino.exe of the installed folder with
    --leggi, and the start screen comes up."""
    subprocess.run([WINE, "start", "/unix", os.path.join(installation.menu, ENTRIES[1])],
                   env=installation.prefix.env, check=True, timeout=60)
    started = wait_for(f"{installation.name}: the program started by {ENTRIES[1]}",
                       lambda: wine_processes(installation.prefix, "frasolino.exe"), 30)
    (pid, arguments), = started
    try:
        program = installation.prefix.windows_path(os.path.join(installation.folder, "frasolino.exe"))
        check([a.lower() for a in arguments if a] == [program.lower(), "--leggi"],
              f"{installation.name}: {ENTRIES[1]} started {arguments}, not {program} --leggi")
        wait_for(f"{installation.name}: the window of the program started by {ENTRIES[1]}",
                 lambda: session.windows(pid), 30)
    finally:
        os.kill(pid, signal.SIGTERM)
        wait_for("the read-aloud run to end", lambda: not wine_processes(installation.prefix, "frasolino.exe"), 30)


def refuses_while_running(installation, installer):
    """With the program open, neither the uninstaller nor the installer goes
    on: the installer ends with status 3, the uninstaller, which goes on in a
    copy of itself (Au_.exe) and returns at once, leaves everything in place."""
    status = subprocess.run([WINE, *installation.uninstall_command], env=installation.prefix.env,
                            timeout=60).returncode
    check(status == 0, f"{installation.name}: the uninstaller returned {status}")
    wait_for("the uninstaller's copy to end", lambda: not wine_processes(installation.prefix, "au_.exe"), 60)
    status = subprocess.run([WINE, installer, "/S"], env=installation.prefix.env, timeout=60).returncode
    check(status == 3, f"{installation.name}: the installer returned {status} while the program ran")
    check(os.path.isfile(os.path.join(installation.folder, "frasolino.exe")) and installation.entry(),
          f"{installation.name}: the running program was removed")


# What Windows Installer returns when an installation fails (ERROR_INSTALL_FAILURE);
# Wine's msiexec hands it on as an exit status, which keeps its low byte.
INSTALL_FAILURE = 1603 & 0xFF
REFUSAL = "Frasolino è aperto. Chiudi il programma e riprova."


def check_msi_refusal(msi):
    """The MSI carries the refusal in Italian as a launch condition on the
    running check's property; Wine's msiexec shows no message when quiet,
    and logs none."""
    table = subprocess.run(["msiinfo", "export", msi, "LaunchCondition"], check=True, capture_output=True,
                           text=True).stdout
    check("NOT ProgramRunning\t" + REFUSAL in table.splitlines(), f"the MSI's launch conditions are {table!r}")


def msi_refuses_while_running(installation, msi, work):
    """With the program open, the MSI neither removes it nor installs over
    it: msiexec fails, its log shows that the running check found the
    program, and everything stays in place."""
    log = os.path.join(work, "msiexec.log")
    for action in ("/x", "/i"):
        status = subprocess.run([WINE, "msiexec", action, msi, "/qn", "/l*", "Z:" + log.replace("/", "\\")],
                                env=installation.prefix.env, timeout=120).returncode
        check(status == INSTALL_FAILURE, f"msiexec {action} returned {status} while the program ran")
        with open(log, errors="replace") as f:
            text = f.read()
        check("Property(S): ProgramRunning = 1" in text, f"msiexec {action} failed, but not for the running program")
        os.remove(log)
    check(os.path.isfile(os.path.join(installation.folder, "frasolino.exe")) and installation.entry(),
          f"{installation.name}: the running program was removed")


def installed_runs(installer, msi, version, session, prefix, sound, artefacts, screen, work):
    """Installs each way, runs the installed program, uninstalls; nothing is left."""
    programs, common = prefix.folder("ProgramFiles"), prefix.folder("ProgramData")
    per_user = Installation("per-user", prefix, [installer, "/S"], os.path.join(prefix.folder("LOCALAPPDATA"),
                            "Programs"), prefix.folder("APPDATA"), "HKCU")
    all_users = Installation("all-users", prefix, [installer, "/S", "/ALLUSERS"], programs, common, "HKLM")
    # Wine's msiexec puts the Start-menu entries of an all-users MSI in the
    # user's Start menu ("FIXME: set to AllUsers profile path if ALLUSERS is
    # set"); Windows puts them in that of all users.
    from_msi = Installation("msi", prefix, ["msiexec", "/i", msi, "/qn"], programs, prefix.folder("APPDATA"),
                            "HKLM")
    from_msi.uninstall_command = ["msiexec", "/x", msi, "/qn"]
    for installation in (per_user, all_users, from_msi):
        installation.install()
        check_folder(installation.folder, version)
        nsis = installation is not from_msi
        installation.check_entry({
            "DisplayName": ("REG_SZ", "Frasolino"), "DisplayVersion": ("REG_SZ", version),
            "NoModify": ("REG_DWORD", "0x1"), "NoRepair": ("REG_DWORD", "0x1"),
            "InstallLocation": ("REG_SZ", prefix.windows_path(installation.folder)),
            # Windows Installer reckons the MSI's size itself; Wine's leaves it 0.
            **({"EstimatedSize": ("REG_DWORD", None)} if nsis else {})})
        read_aloud_entry_starts(installation, session)
        run = PupilRun(session, sound, artefacts, screen, installation.name)
        run.run(os.path.join(installation.folder, "frasolino.exe"),
                while_running=(lambda i=installation: refuses_while_running(i, installer)) if nsis
                else (lambda i=installation: msi_refuses_while_running(i, msi, work)))
        installation.uninstall()
        print(f"{installation.name}: installed, run and uninstalled, nothing left behind", flush=True)


def portable_run(portable, version, work, session, sound, artefacts, screen):
    """Unzips as onto a USB stick and runs the program from there: it writes nothing."""
    usb = os.path.join(work, "usb")
    with zipfile.ZipFile(portable) as archive:
        archive.extractall(usb)
    exe, = glob.glob(os.path.join(usb, "*", "frasolino.exe"))
    check_folder(os.path.dirname(exe), version)
    before = sorted(os.walk(usb))
    PupilRun(session, sound, artefacts, screen, "portable").run(exe)
    check(sorted(os.walk(usb)) == before, "the portable program wrote into its folder")


def count_exits(portable, work, session, artefacts, screen, exits):
    """Ends the unzipped program with FINE again and again, and counts the
    exits whose status is not 0: a measurement, which fails nothing."""
    usb = os.path.join(work, "exits")
    with zipfile.ZipFile(portable) as archive:
        archive.extractall(usb)
    exe, = glob.glob(os.path.join(usb, "*", "frasolino.exe"))
    statuses = []
    for n in range(exits):
        run = PupilRun(session, None, artefacts, screen, "exit")
        run.process = session.start([WINE, exe], os.path.join(artefacts, "exit.log"))
        start = run.wait_for_screen("the start screen", START_BLUE, (design.START_CLIENT, (300, 300, 15, 15)))
        run.click(start, design.START_CLIENT, design.START["analisi completa"])
        exercise = run.wait_for_screen("the exercise screen", EXERCISE_GREEN,
                                       (design.EXERCISE_CLIENT, design.EXERCISE_BACKGROUND))
        run.click(exercise, design.EXERCISE_CLIENT, design.EXERCISE["FINE"])
        try:
            statuses.append(run.process.wait(timeout=15))
        except subprocess.TimeoutExpired:
            raise Check(f"FINE did not end the program at exit {n + 1}")
        if (n + 1) % 10 == 0:
            print(f"{n + 1} exits, {sum(s != 0 for s in statuses)} with a status other than 0", flush=True)
    crashes = [s for s in statuses if s != 0]
    print(f"{len(crashes)} of {exits} exits with FINE ended with a status other than 0: {crashes}", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--artefacts")
    parser.add_argument("--screen", default="1366x768")
    parser.add_argument("--count-exits", type=int, metavar="N",
                        help="only end the unzipped program with FINE N times, and count the exits that fail")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    artefacts = os.path.abspath(args.artefacts or os.path.join(build, "wine-artefacts"))
    os.makedirs(artefacts, exist_ok=True)
    for old in glob.glob(os.path.join(artefacts, "*")):
        os.remove(old)
    installer, = glob.glob(os.path.join(build, "frasolino-*-windows-x64.exe"))
    portable, = glob.glob(os.path.join(build, "frasolino-*-windows-x64.zip"))
    msi, = glob.glob(os.path.join(build, "frasolino-*-windows-x64.msi"))
    version = os.path.basename(portable).split("-")[1]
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
                    if args.count_exits:
                        count_exits(portable, work, session, artefacts, screen, args.count_exits)
                        return 0
                    ok = unit_tests(build, prefix)
                    check_installer(installer, version)
                    check_msi_refusal(msi)
                    installed_runs(installer, msi, version, session, prefix, sound, artefacts, screen, work)
                    portable_run(portable, version, work, session, sound, artefacts, screen)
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
