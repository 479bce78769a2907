#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's run of the installed program on a private Wayland compositor.

Installs the build into a temporary prefix and starts bin/frasolino there on
Qt's Wayland platform, under Weston with its panel, under GNOME's compositor
or under KDE's, all headless. A Wayland client cannot be driven by synthetic clicks, so the
run presses the controls through the accessibility bus, as a screen reader's
user does: it chooses the complete analysis, answers whole sentences right
(taken from frasolino-bank --json) with a few wrong answers until a series is
graded, goes through the grade screen, opens the error report and its
standings, and ends with FINE. It checks that the program stays up and fills
the output, that it is one application on the accessibility bus (under GNOME's
compositor Qt brings up GTK for its platform theme), that the grade screen
and the error report stand centred over the exercise screen, and keeps a
screenshot of every screen (under Weston and KDE's compositor; GNOME's
offers no screenshot to a client of its own).

  wayland_run.py --build DIR --compositor weston|mutter|kwin --artefacts DIR
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source folder clean
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
sys.path.insert(0, here)

import a11y  # noqa: E402
import design  # noqa: E402
from pupil_run import SERIES, Check, check, questions, wrong_choice  # noqa: E402
from wayland_session import WaylandSession  # noqa: E402
from xsession import Timeout, colours_in, wait_for  # noqa: E402

SIZE = (1920, 1080)
EXERCISE_GREEN = "91C691"
FORM_GREY, OUTLINE_BLUE = "C0C0C0", "0000FF"
GRADE_NAME, REPORT_NAME = "Frasolino: livello raggiunto", "Frasolino: errori"
# A client-side window frame (Qt draws its own under Weston and GNOME) takes
# a few pixels at each side and a title bar at the top; Weston's panel 32 rows.
FRAME_SIDES, FRAME_AND_PANEL_TOP = 8, 80
# What Qt prints when the compositor ends the connection.
WAYLAND_FAULTS = ("Wayland connection", "Protocol error", "does not match the configured")


def column(png, x):
    """The colours of a screenshot's column x, top to bottom, as RRGGBB."""
    raw = subprocess.run(["convert", png, "-crop", f"1x{SIZE[1]}+{x}+0", "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return [raw[i:i + 3].hex().upper() for i in range(0, len(raw), 3)]


def near_colour(seen, want):
    """The same colour but for the last bit or two of a channel, which the
    compositor's blending of a window with an alpha channel may change."""
    return all(abs(int(seen[i:i + 2], 16) - int(want[i:i + 2], 16)) <= 2 for i in (0, 2, 4))


class WaylandRun:
    def __init__(self, session, process, artefacts, bank):
        self.session = session
        self.process = process
        self.artefacts = artefacts
        self.bank = bank
        self.shots = 0
        self.answers = 0
        self.errors = 0
        self.graded = 0
        self.report = [0] * 12
        self.screen = None

    def snap(self):
        def read():
            self.alive()
            return a11y.snapshot(self.process.pid)
        return wait_for("the program's windows on the accessibility bus", read, 20)

    def alive(self):
        check(self.process.poll() is None, f"the program ended (status {self.process.returncode})")

    def shot(self, name):
        if self.session.compositor == "mutter":
            return None
        self.shots += 1
        return self.session.screenshot(os.path.join(self.artefacts, f"{self.shots:02d}-{name}.png"))

    def windows(self, snap, name=None):
        return [w for w in snap.windows if name is None or w.name == name]

    def main_window(self, snap):
        found = [w for w in snap.windows if w.role != "dialog"]
        check(len(found) == 1, f"the program shows {len(found)} windows: {snap.windows}")
        return found[0]

    def button(self, snap, caption, window):
        found = snap.find("push button", caption, window.window)
        return found[0] if found else None

    def wait_for_buttons(self, shown, what, absent=()):
        def ready():
            snap = self.snap()
            main = self.main_window(snap)
            if all(self.button(snap, design.CAPTIONS[b], main) for b in shown) and not any(
                    self.button(snap, design.CAPTIONS[b], main) for b in absent):
                return snap
            return None
        return wait_for(what, ready, 10)

    def dialog(self, name, button):
        """The snapshot and window-like object of a results screen, once it
        shows with the given button."""
        def found():
            snap = self.snap()
            dialogs = self.windows(snap, name)
            if len(dialogs) == 1 and self.button(snap, button, dialogs[0]):
                return snap, dialogs[0]
            return None
        return wait_for(f"{name!r}", found, 10)

    def check_centred(self, snap, dialog):
        main = self.main_window(snap)
        dx = (dialog.x + dialog.w / 2) - (main.x + main.w / 2)
        dy = (dialog.y + dialog.h / 2) - (main.y + main.h / 2)
        check(abs(dx) <= 2 and abs(dy) <= 2, f"{dialog.name!r} at {dialog.x},{dialog.y} {dialog.w}x{dialog.h} is "
              f"{dx:+.0f},{dy:+.0f} off the centre of the exercise screen {main.x},{main.y} {main.w}x{main.h}")

    # The screens.

    def start_screen(self):
        snap = wait_for("the start screen", lambda: (s := self.snap()) and s.button("analisi completa") and s, 20)
        main = self.main_window(snap)
        check(main.name == "Frasolino", f"the start window is named {main.name!r}")
        apps = [(app.get_name(), app.get_toolkit_name()) for app in a11y.applications(self.process.pid)]
        check(len(apps) == 1, f"the program is on the accessibility bus as {apps}")
        self.shot("start-screen")
        a11y.press(snap.button("analisi completa"))

    def exercise_screen(self):
        snap = wait_for("the exercise screen",
                        lambda: (s := self.snap()) and s.button("VIA") and not s.button("analisi completa") and s, 20)
        main = self.main_window(snap)
        check(main.name == "Frasolino: esercizio", f"the exercise window is named {main.name!r}")
        width, height = SIZE

        def filling():
            window = self.main_window(self.snap())
            return window if window.w >= width - FRAME_SIDES and window.h >= height - FRAME_AND_PANEL_TOP else None
        try:
            main = wait_for("the exercise window to fill the output", filling, 10)
        except Timeout:
            main = self.main_window(self.snap())
            raise Check(f"the exercise window is {main.w}x{main.h} on an output of {width}x{height}")
        self.screen = design.Stretched((main.x, main.y, main.w, main.h), design.EXERCISE_CLIENT)
        png = self.shot("exercise-screen")
        if png:
            # The window's own background reaches the output's edges: left,
            # right and bottom, below the status bar.
            for x, y in ((4, height - 4), (width - 5, height - 4), (width - 5, height // 3), (4, height // 3)):
                seen = colours_in(png, x, y, 1, 1).pop()
                check(near_colour(seen, EXERCISE_GREEN),
                      f"the output at {x},{y} is #{seen}, not the exercise screen's green")

    def sentence(self, wrong_at):
        snap = self.snap()
        a11y.press(self.button(snap, "VIA", self.main_window(snap)))
        self.wait_for_buttons(["Com10", "Com11"], "the first question of a sentence", absent=["VIA"])
        # The word labels run down the left of the screen as a staircase, one
        # below the other, between the notice and the status bar.
        top = self.screen.top_left(design.EXERCISE["Lbmostra1"])[1] - 10
        bottom = self.screen.top_left(design.EXERCISE["Frame5"])[1]
        column = self.screen.top_left(design.EXERCISE["Lbmostra22"])[0] + 20
        seen = []

        def shown_sentence():
            snap = self.snap()
            staircase = sorted((n for n in snap.find("label", window=self.main_window(snap).window)
                                if n.x <= column and top <= n.y < bottom), key=lambda n: n.y)
            seen[:] = [n.name for n in staircase]
            matches = [row for row in self.bank if [(c["parola"] or "") for c in row["cells"][1:23]] == seen]
            return matches[0]["cells"] if len(matches) == 1 else None
        # The bus may bring the new captions a moment after the new buttons.
        try:
            cells = wait_for("the words of a sentence of the bank", shown_sentence, 10)
        except Timeout:
            raise Check(f"the words on screen {seen} are those of no sentence of the bank")
        count = cells[0]["categoria"]
        for position in range(1, count + 1):
            steps = questions(cells, position)
            after_word = ["Com10", "Com11"] if position < count else ["VIA"]
            for s, button in enumerate(steps):
                following = [steps[s + 1]] if s + 1 < len(steps) else after_word
                if self.answers + 1 in wrong_at:
                    wrong, row = wrong_choice(button)
                    self.report[row] += 1
                    self.answer(wrong, False, [button])
                self.answer(button, True, following)

    def answer(self, button, right, following):
        snap = self.snap()
        node = self.button(snap, design.CAPTIONS[button], self.main_window(snap))
        check(node is not None, f"{button} is not offered")
        a11y.press(node)
        self.answers += 1
        self.errors += 0 if right else 1
        if self.answers == SERIES:
            self.grade_screen(just_graded=True)
        else:
            want = f"risposte {self.answers}"
            wait_for(f"the counters to show {want!r}", lambda: self.snap().find("label", want), 10)
        self.wait_for_buttons(following, f"{following} after {button}")

    def grade_screen(self, just_graded):
        snap, grade = self.dialog(GRADE_NAME, "PROSEGUI")
        result = [n.name for n in snap.find("label", window=grade.window)]
        if just_graded:
            text = design.GRADE_ROWS[5 - min(self.errors, 4)][2]
            check(text in result, f"{self.errors} wrong answers should read {text!r}; the grade screen shows {result}")
            self.graded += 1
        else:
            check("RISULTATO" in result, f"the grade screen opened for viewing shows {result}")
        self.check_centred(snap, grade)
        png = self.shot("grade-screen" if just_graded else "grade-screen-viewed")
        if png:
            # The panel shows the grade screen as its window does but for the
            # title bar: down the middle of the output, its blue outline comes
            # first, with no band of the screen's grey above it.
            colours = column(png, SIZE[0] // 2)
            check(OUTLINE_BLUE in colours[:SIZE[1] // 2], "no blue outline of the grade screen down the middle")
            top = colours.index(OUTLINE_BLUE)
            check(FORM_GREY not in colours[top - 3:top],
                  f"the grade screen's grey shows above its outline at row {top}")
        a11y.press(self.button(snap, "PROSEGUI", grade))
        wait_for("the grade screen to close", lambda: not self.windows(self.snap(), GRADE_NAME), 10)
        self.answers = self.errors = 0

    def error_report(self):
        snap = self.snap()
        a11y.press(self.button(snap, "mostra errori", self.main_window(snap)))
        snap, report = self.dialog(REPORT_NAME, "CHIUDI FINESTRA")
        for row in range(1, 12):
            name = design.CAPTIONS["Com10" if row == 10 else "Com11" if row == 11 else f"Com{row}"]
            counts = [n.name for n in snap.find("label", window=report.window) if n.description == f"errori: {name}"]
            want = [str(self.report[row]) if self.report[row] else ""]
            check(counts == want, f"report row {name!r} shows {counts}, expected {want}")
        self.check_centred(snap, report)
        self.shot("error-report")
        a11y.press(self.button(snap, "mostra classifica", report))
        self.grade_screen(just_graded=False)
        snap, report = self.dialog(REPORT_NAME, "CHIUDI FINESTRA")
        a11y.press(self.button(snap, "CHIUDI FINESTRA", report))
        wait_for("the error report to close", lambda: not self.windows(self.snap(), REPORT_NAME), 10)

    def finish(self):
        # A press that is not a mouse click asks first, so that no pupil quits
        # by accident; a second press ends the program.
        snap = self.snap()
        a11y.press(self.button(snap, "FINE", self.main_window(snap)))
        wait_for("FINE to ask for a second press",
                 lambda: self.snap().find("label", "Premi di nuovo FINE per uscire"), 10)
        check(self.process.poll() is None, "a single press of FINE through the accessibility bus ended the program")
        snap = self.snap()
        a11y.press(self.button(snap, "FINE", self.main_window(snap)))
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Check("FINE did not end the program")
        check(self.process.returncode == 0, f"the program ended with status {self.process.returncode} after FINE")


def wayland_faults(log):
    with open(log, errors="replace") as f:
        return [line for line in f if any(fault in line for fault in WAYLAND_FAULTS)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--compositor", choices=("weston", "mutter", "kwin"), required=True)
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()

    os.makedirs(args.artefacts, exist_ok=True)
    for old in os.listdir(args.artefacts):
        if old.endswith(".png"):
            os.remove(os.path.join(args.artefacts, old))
    bank = json.loads(subprocess.run([os.path.join(args.build, "bin", "frasolino-bank"), "--json"],
                                     check=True, stdout=subprocess.PIPE, text=True).stdout)
    started = time.monotonic()
    log = os.path.join(args.artefacts, "frasolino.log")
    with tempfile.TemporaryDirectory(prefix="frasolino-prefix-") as prefix:
        subprocess.run(["cmake", "--install", args.build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        with WaylandSession(args.compositor, SIZE) as session:
            process = session.start([os.path.join(prefix, "bin", "frasolino")], log)
            run = WaylandRun(session, process, args.artefacts, bank)
            try:
                run.start_screen()
                run.exercise_screen()
                for _ in range(4):
                    run.sentence(wrong_at={1, 6})
                    if run.graded:
                        break
                check(run.graded >= 1, "four sentences ended no series")
                run.error_report()
                run.finish()
            except (Check, Timeout):
                print("".join(wayland_faults(log)), end="", flush=True)
                run.shot("failure")
                with open(os.path.join(args.artefacts, "compositor.log"), "w") as out:
                    out.write(session.compositor_log())
                raise
    faults = wayland_faults(log)
    check(not faults, f"the Wayland connection failed: {faults}")
    print(f"{run.shots} screenshots in {args.artefacts}, {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
