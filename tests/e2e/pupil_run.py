#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's run of the installed program on a private X server.

Installs the build into a temporary prefix, starts bin/frasolino there and
drives it with real mouse clicks at the places where the stretched design puts
the controls: chooses a mode on the start screen, works through whole
sentences with right answers (taken from frasolino-bank --json) and a few
wrong ones, goes through the grade screen at the end of each series of twenty
answers, opens the error report and its standings, and ends with FINE. It
checks what the pupil sees (window titles, captions read through the
accessibility bus, colours on screen) and keeps a screenshot of every screen.

  pupil_run.py --build DIR --screen 1920x1080 --mode completa|nomi
               --wrong 1,6 --sentences 2 --artefacts DIR
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
import design  # noqa: E402
from xsession import Timeout, XSession, colours_in, wait_for  # noqa: E402

PINK, GREEN_AFTER_ERROR, EXERCISE_GREEN, START_BLUE = "FFC0C0", "C0FFC0", "91C691", "3C50DB"
RED_WORD = "FF0000"
SERIES = 20
REPORT_ROWS = [design.CAPTIONS[f"Com{k}"] for k in range(1, 10)] + [design.CAPTIONS["Com10"],
                                                                    design.CAPTIONS["Com11"]]


class Check(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Check(message)


def questions(cells, position):
    """The buttons that answer the word at position right, step by step."""
    word = cells[position]
    category = word["categoria"]
    steps = ["Com10" if category <= 5 else "Com11", f"Com{category}"]
    if category == 2:
        steps += [f"art{word['tiponome']}", f"Masfem{word['animato']}", f"Singplu{word['genere']}",
                  f"xy{word['numero']}"]
    return steps


def wrong_choice(right):
    """A wrong button among those shown with the right one, and the report
    row (1 to 11) that the wrong press is charged to."""
    if right in ("Com10", "Com11"):
        return ("Com11", 11) if right == "Com10" else ("Com10", 10)
    group = right.rstrip("0123456789")
    index = int(right[len(group):])
    if group == "Com":
        others = [k for k in (range(1, 6) if index <= 5 else range(6, 10)) if k != index]
        return f"Com{others[0]}", index
    return f"{group}{1 if index != 1 else 2}", 2


class PupilRun:
    def __init__(self, session, process, artefacts, bank, screen_size):
        self.session = session
        self.process = process
        self.artefacts = artefacts
        self.bank = bank
        self.width, self.height = screen_size
        self.shots = 0
        self.answers = 0          # answers in the current series
        self.errors = 0           # wrong answers in the current series
        self.total_answers = 0
        self.report = [0] * 12    # wrong answers per report row, whole run
        self.grades = {v: 0 for v in design.GRADE_ROWS}
        self.screen = None
        self.last_clock = 0
        self.noun_step_shown = False

    # What is on the display.

    def snap(self):
        return wait_for("the program's windows on the accessibility bus", lambda: a11y.snapshot(self.process.pid), 20)

    def shot(self, name):
        self.shots += 1
        path = os.path.join(self.artefacts, f"{self.shots:02d}-{name}.png")
        self.session.screenshot(path)
        return path

    def windows(self):
        return self.session.windows(self.process.pid)

    def alive(self):
        check(self.process.poll() is None, f"the program ended (status {self.process.returncode})")

    def wait_full_screen(self, what):
        """The window's rectangle once it covers the whole screen."""
        full = [0, 0, self.width, self.height]
        try:
            wait_for(f"{what} to fill the screen", lambda: [list(w[2:]) for w in self.windows()] == [full], 10)
        except Timeout:
            raise Check(f"{what} covers {[w[2:] for w in self.windows()]}, not the whole screen {full}")
        return full

    def main_window(self, snap):
        """Index of the stretched screen's window in a snapshot: the one that
        covers the whole screen."""
        full = [w.window for w in snap.windows if (w.x, w.y, w.w, w.h) == (0, 0, self.width, self.height)]
        check(len(full) == 1, f"{len(full)} windows cover the screen: {snap.windows}")
        return full[0]

    def label_at(self, snap, name, tolerance_x=0.03):
        """The exercise screen's label whose top-left corner lies where the
        stretched design puts that control."""
        x, y = self.screen.top_left(design.EXERCISE[name])
        near = [n for n in snap.find("label", window=self.main_window(snap))
                if abs(n.x - x) <= max(6, tolerance_x * self.width) and abs(n.y - y) <= max(6, 0.012 * self.height)]
        return min(near, key=lambda n: abs(n.x - x) + abs(n.y - y)) if near else None

    def caption(self, snap, name):
        label = self.label_at(snap, name)
        check(label is not None, f"no label where {name} belongs")
        return label.name

    def counters(self, snap):
        """The counters as a screen reader names them: "risposte 6"."""
        return tuple(self.caption(snap, n) for n in ("Lrisposte", "Lerrori", "Lpercentuale"))

    def expected_counters(self):
        if self.answers == 0:
            return None
        return (f"risposte {self.answers}", f"errori {self.errors}",
                f"errori {100 * self.errors // self.answers} per cento")

    def background(self):
        return self.session.pixel(*self.screen.centre(design.EXERCISE_BACKGROUND))

    def showing(self, snap, button):
        return snap.button(design.CAPTIONS[button], window=self.main_window(snap)) is not None

    def wait_for_buttons(self, buttons, what, absent=()):
        """The first snapshot in which these buttons are showing on the
        stretched screen and the absent ones are not."""
        def ready():
            snap = self.snap()
            if all(self.showing(snap, b) for b in buttons) and not any(self.showing(snap, b) for b in absent):
                return snap
            return None
        return wait_for(what, ready, 10)

    def check_centred(self, snap, index, what):
        """A results window stands centred over the exercise screen (within a
        window frame's height, which a window manager may add above it)."""
        window, main = snap.windows[index], snap.windows[self.main_window(snap)]
        dx = window.x + window.w / 2 - (main.x + main.w / 2)
        dy = window.y + window.h / 2 - (main.y + main.h / 2)
        check(abs(dx) <= 3 and abs(dy) <= 16, f"{what} at {window.x},{window.y} {window.w}x{window.h} stands "
              f"{dx:+.0f},{dy:+.0f} off the centre of the exercise screen")

    def check_placed(self, node, rect, what):
        """A control's on-screen rectangle matches the stretched design."""
        x, y, w, h = rect
        slack_x, slack_y = max(3, 0.01 * self.width), max(3, 0.01 * self.height)
        check(abs(node.x - x) <= slack_x and abs(node.y - y) <= slack_y and abs(node.w - w) <= slack_x
              and abs(node.h - h) <= slack_y,
              f"{what} is at {node.x},{node.y} {node.w}x{node.h}, the stretched design puts it at "
              f"{x:.0f},{y:.0f} {w:.0f}x{h:.0f}")

    # The start screen.

    def start_screen(self, mode_caption):
        wait_for("the start screen", lambda: self.snap().button(mode_caption), 20)
        windows = self.windows()
        check(len(windows) == 1, f"the start screen should be the only window, there are {windows}")
        _, title, *rect = windows[0]
        check(title == "Form1", f"the start window is titled {title!r}")
        rect = self.wait_full_screen("the start screen")
        snap = self.snap()
        self.screen = design.Stretched(rect, design.START_CLIENT)
        for caption, twips in design.START.items():
            self.check_placed(snap.button(caption), self.screen.rect(twips), f"start button {caption!r}")
        for text in ("NOMI", "Frasolino"):
            check(snap.find("label", text), f"the start screen does not show {text!r}")
        pixel = self.session.pixel(*self.screen.centre((300, 300, 15, 15)))
        check(pixel == START_BLUE, f"start screen background is #{pixel}, not #{START_BLUE}")
        self.shot("start-screen")
        self.session.click(*self.screen.centre(design.START[mode_caption]))

    # The exercise screen.

    def exercise_loaded(self):
        snap = wait_for("the exercise screen",
                        lambda: (s := self.snap()).button("VIA") and not s.button("analisi completa") and s, 20)
        windows = wait_for("the start window to close", lambda: len(w := self.windows()) == 1 and w, 10)
        _, title, *rect = windows[0]
        check(title == "Form1", f"the exercise window is titled {title!r}")
        rect = self.wait_full_screen("the exercise screen")
        snap = self.snap()
        self.screen = design.Stretched(rect, design.EXERCISE_CLIENT)
        for name in ("VIA", "Command8", "FINE"):
            self.check_placed(snap.button(design.CAPTIONS[name]), self.screen.rect(design.EXERCISE[name]),
                              f"button {name}")
        check(self.caption(snap, "AVVISO") == "Clicca sul tasto VIA per partire",
              f"the notice reads {self.caption(snap, 'AVVISO')!r}")
        check(self.counters(snap) == ("risposte 0", "errori 0", "errori 0 per cento"),
              f"counters before any answer: {self.counters(snap)}")
        check(self.caption(snap, "Lbclock") == "0", "the clock runs before the first press of VIA")
        check(self.background() == EXERCISE_GREEN, f"exercise background is #{self.background()}")
        self.shot("exercise-screen")

    def press_via(self, mode):
        snap = self.snap()
        check(self.showing(snap, "VIA"), "VIA is not offered")
        self.session.click(*self.screen.centre(design.EXERCISE["VIA"]))
        snap = self.wait_for_buttons(["Com10", "Com11"], "the first question of a sentence", absent=["VIA"])
        words = []
        for i in range(1, 23):
            label = self.label_at(snap, f"Lbmostra{i}", tolerance_x=0.004)
            words.append(label.name if label else "")
        matches = [row for row in self.bank
                   if [(c["parola"] or "") for c in row["cells"][1:23]] == words]
        check(len(matches) == 1, f"the words on screen {words} match {len(matches)} sentences of the bank")
        cells = matches[0]["cells"]
        count = cells[0]["categoria"]
        positions = [p for p in range(1, count + 1) if mode == "completa" or cells[p]["categoria"] == 2]
        return cells, positions

    def check_red_word(self, position):
        snap = self.snap()
        marked = [i for i in range(1, 23)
                  if (label := self.label_at(snap, f"Lbmostra{i}", tolerance_x=0.004))
                  and label.description == "parola da classificare"]
        check(marked == [position], f"the word to classify should be word {position}, the screen marks {marked}")
        label = self.label_at(snap, f"Lbmostra{position}", tolerance_x=0.004)
        png = self.shot(f"word{position}") if position <= 2 else os.path.join(self.artefacts, "current.png")
        if position > 2:
            self.session.screenshot(png)
        check(RED_WORD in colours_in(png, label.x, label.y, max(1, label.w), max(1, label.h)),
              f"word {position} {label.name!r} is not drawn in red")

    def answer(self, button, right, next_buttons):
        """Clicks an answer button and waits until the program has judged it."""
        self.alive()
        snap = self.snap()
        node = snap.button(design.CAPTIONS[button], window=self.main_window(snap))
        check(node is not None, f"{button} {design.CAPTIONS[button]!r} is not on screen")
        self.check_placed(node, self.screen.rect(design.EXERCISE[button]), f"button {button}")
        self.session.click(*self.screen.centre(design.EXERCISE[button]))
        self.answers += 1
        self.total_answers += 1
        if not right:
            self.errors += 1
            wait_for("the pink flash of a wrong answer", lambda: self.background() == PINK, 3, 0.02)
            if self.total_answers == 1:
                self.shot("wrong-answer-feedback")
        elif self.total_answers == 2:
            self.shot("right-answer-feedback")
        expected = self.expected_counters()
        if self.answers == SERIES:
            # The counters show the finished series while its grade is shown,
            # and after PROSEGUI until the next answer.
            self.grade_screen(just_graded=True, counters=expected)
            check(self.counters(self.snap()) == expected, "PROSEGUI changed the counters before the next answer")
        else:
            wait_for(f"the counters to show {expected}", lambda: self.counters(self.snap()) == expected, 10)
        if not right:
            wait_for("the background after a wrong answer", lambda: self.background() == GREEN_AFTER_ERROR, 5)
        snap = self.wait_for_buttons(next_buttons, f"{next_buttons} after {button}")
        clock = self.caption(snap, "Lbclock")
        check(clock.isdigit() and int(clock) >= self.last_clock, f"the clock reads {clock!r} after {self.last_clock}")
        self.last_clock = int(clock)

    def sentence(self, mode, wrong_at):
        cells, positions = self.press_via(mode)
        for n, position in enumerate(positions):
            self.check_red_word(position)
            steps = questions(cells, position)
            if n + 1 < len(positions):
                after_word = ["Com10", "Com11"]
            else:
                after_word = ["VIA"]
            for s, button in enumerate(steps):
                following = [steps[s + 1]] if s + 1 < len(steps) else after_word
                if self.answers + 1 in wrong_at:
                    wrong, row = wrong_choice(button)
                    self.report[row] += 1
                    self.answer(wrong, False, [button])
                    if self.total_answers == 1:
                        self.shot("after-wrong-answer")
                self.answer(button, True, following)
                if following[0].startswith("art") and not self.noun_step_shown:
                    self.noun_step_shown = True
                    self.shot("noun-step")
        snap = self.snap()
        check(self.caption(snap, "gratifica") == "COMPLETATA", "a finished sentence does not say COMPLETATA")
        self.shot("sentence-completed")

    # The results screens.

    def grade_window(self):
        """The grade screen once it is showing with its single button."""
        def found():
            snap = self.snap()
            proceed = snap.button("PROSEGUI")
            return (snap, proceed) if proceed else None
        return wait_for("the grade screen", found, 10)

    def grade_screen(self, just_graded, counters=None):
        snap, proceed = self.grade_window()
        if counters:
            check(self.counters(snap) == counters, f"with the grade screen up the counters show {self.counters(snap)}")
        titles = [w[1] for w in self.windows()]
        check(titles.count("Form1") >= 2, f"the grade screen has no window of its own: {titles}")
        window = snap.windows[proceed.window]
        self.check_centred(snap, proceed.window, "the grade screen")
        result = [n.name for n in snap.find("label", window=proceed.window)]
        if just_graded:
            voto = 5 - min(self.errors, 4)
            self.grades[voto] += 1
            text = design.GRADE_ROWS[voto][2]
            check(text in result, f"{self.errors} wrong answers should read {text!r}; the grade screen shows {result}")
        else:
            check("RISULTATO" in result, f"the grade screen opened for viewing shows {result}")
        png = self.shot("grade-screen" if just_graded else "grade-screen-viewed")
        for voto, (top, colour, _) in design.GRADE_ROWS.items():
            for dot in range(1, 11):
                x, y = design.unstretched(window.x, window.y, design.GRADE_DOT_LEFT + design.GRADE_DOT_STEP * (dot - 1)
                                          + design.GRADE_DOT_SIZE / 2, top + design.GRADE_DOT_SIZE / 2)
                seen = colours_in(png, round(x), round(y), 1, 1).pop()
                want = colour if dot <= min(self.grades[voto], 10) else design.GRADE_BACKGROUND
                check(seen == want, f"grade row {voto} dot {dot} is #{seen}, expected #{want}")
        self.session.click(*proceed.centre)
        wait_for("the grade screen to close", lambda: not self.snap().button("PROSEGUI"), 10)
        self.answers = self.errors = 0

    def error_report(self):
        self.session.click(*self.screen.centre(design.EXERCISE["Command8"]))
        snap = wait_for("the error report", lambda: (s := self.snap()).button("CHIUDI FINESTRA") and s, 10)
        titles = [w[1] for w in self.windows()]
        check("Form2" in titles, f"the error report has no window titled Form2: {titles}")
        close = snap.button("CHIUDI FINESTRA")
        self.check_centred(snap, close.window, "the error report")
        for row, name in enumerate(REPORT_ROWS, start=1):
            counts = [n for n in snap.find("label", window=close.window) if n.description == f"errori: {name}"]
            check(len(counts) == 1, f"the report has {len(counts)} count labels for {name!r}")
            want = str(self.report[row]) if self.report[row] else ""
            check(counts[0].name == want, f"report row {name!r} shows {counts[0].name!r}, expected {want!r}")
            rows = [n for n in snap.find("label", name, window=close.window)]
            check(rows and abs(rows[0].y - counts[0].y) <= 4 and rows[0].x > counts[0].x,
                  f"the row name {name!r} does not stand to the right of its count")
        self.shot("error-report")
        self.session.click(*snap.button("mostra classifica").centre)
        self.grade_screen(just_graded=False)
        snap = self.snap()
        check(snap.button("CHIUDI FINESTRA"), "the error report went away with the grade screen")
        self.session.click(*snap.button("CHIUDI FINESTRA").centre)
        wait_for("the error report to close", lambda: not self.snap().button("CHIUDI FINESTRA"), 10)

    def finish(self):
        self.session.click(*self.screen.centre(design.EXERCISE["FINE"]))
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Check("FINE did not end the program")
        check(self.process.returncode == 0, f"the program ended with status {self.process.returncode} after FINE")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--screen", required=True)
    parser.add_argument("--mode", choices=("completa", "nomi"), default="completa")
    parser.add_argument("--wrong", default="1,6", help="answers of each series that are given wrong first")
    parser.add_argument("--sentences", type=int, default=2)
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()

    width, height = (int(v) for v in args.screen.split("x"))
    wrong_at = {int(v) for v in args.wrong.split(",") if v}
    os.makedirs(args.artefacts, exist_ok=True)
    for old in os.listdir(args.artefacts):
        if old.endswith(".png"):
            os.remove(os.path.join(args.artefacts, old))
    bank = json.loads(subprocess.run([os.path.join(args.build, "bin", "frasolino-bank"), "--json"],
                                     check=True, stdout=subprocess.PIPE, text=True).stdout)
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="frasolino-prefix-") as prefix:
        subprocess.run(["cmake", "--install", args.build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        with XSession(["-screen", "0", f"{width}x{height}x24"]) as session:
            process = session.start([os.path.join(prefix, "bin", "frasolino")],
                                    os.path.join(args.artefacts, "frasolino.log"))
            run = PupilRun(session, process, args.artefacts, bank, (width, height))
            try:
                run.start_screen("analisi completa" if args.mode == "completa" else "   solo   nomi")
                run.exercise_loaded()
                for _ in range(args.sentences):
                    run.sentence(args.mode, wrong_at)
                check(sum(run.grades.values()) >= 1, "the run ended no series")
                run.error_report()
                run.finish()
            except (Check, Timeout):
                run.shot("failure")
                raise
    scratch = os.path.join(args.artefacts, "current.png")
    if os.path.exists(scratch):
        os.remove(scratch)
    print(f"{run.total_answers} answers, {sum(run.grades.values())} series graded, "
          f"{run.shots} screenshots in {args.artefacts}, {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
