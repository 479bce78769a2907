#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind pupil's run of the installed program with the desktop's screen
reader, Orca, on a private desktop (Xvfb, a D-Bus session bus with its
accessibility bus, openbox). The pupil uses the keyboard alone: Tab until Orca
names the wanted button, then the space bar. The run chooses the complete
analysis, works through one whole sentence with a wrong answer at its first
question and one at its first noun's first step, through the grade screen that
the twentieth answer opens, and opens the error report. After every key the
test waits for what Orca says and checks it against what the pupil must hear;
Orca's transcript is printed at the end.

  orca_pupil.py --build DIR --artefacts DIR
"""

import argparse
import collections
import itertools
import json
import os
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import a11y  # noqa: E402
import design  # noqa: E402
from orca import Orca, time_of_day  # noqa: E402
from pupil_run import questions, wrong_choice  # noqa: E402
from xsession import Timeout, XSession, wait_for  # noqa: E402

SERIES = 20
FIRST_STEP = ("Com10", "Com11")
# Orca's "where am I": the keypad's Enter.
WHERE_AM_I = "KP_Enter"
# How she heard an answer's news when Orca had let it pass: by "where am I",
# or by finding the button again, which then says its own text alone.
FOUND_AGAIN = "Tab, Shift+Tab"
# How long the program shows an answer's feedback.
FEEDBACK_SECONDS = 1.0
# The program's log category of each answer's feedback, turned on for the run.
FEEDBACK_LOGGED = "frasolino.feedback"
# The groups of answer buttons, in the order their buttons are numbered.
GROUPS = {
    "Com10": ["Com10", "Com11"], "Com11": ["Com10", "Com11"],
    "Com1": [f"Com{k}" for k in range(1, 6)], "Com6": [f"Com{k}" for k in range(6, 10)],
    "art": ["art1", "art2", "art3"], "Masfem": ["Masfem1", "Masfem2"], "Singplu": ["Singplu1", "Singplu2"],
    "xy": ["xy1", "xy2"],
}
# What the summary label confirms after a right answer at each button.
CONFIRMED = {"Com10": "Parte variabile", "Com11": "Parte invariabile", "art1": "Comune", "art2": "Proprio",
             "art3": "Collettivo", "Masfem1": "Inanimato (cosa)", "Masfem2": "Animato (persona)",
             "Singplu1": "Maschile", "Singplu2": "Femminile", "xy1": "Singolare", "xy2": "Plurale",
             # The invariable parts in full words, where their captions abbreviate.
             "Com6": "Avverbio e locuzione avverbiale", "Com7": "Preposizione e locuzione prepositiva",
             "Com8": "Congiunzione e locuzione congiuntiva", "Com9": "Esclamazione e locuzione esclamativa"}
NOTICE_AT_END = "Bene, hai completato questa frase; ora premi il VIA per proseguire."
ASK_FINE = "Premi di nuovo FINE per uscire"
# The result text of each grade, by the wrong answers of the series (4 or more: the last).
GRADES = ["ottimo!!!", "distinto!!", "buono!", "sufficiente.", "occorre esercitarsi."]
ROWS = ["ottimo", "distinto", "buono", "sufficiente", "occorre esercitarsi"]
# The names of the roles Orca says after a control, on each desktop: Qt's own
# words, in the desktop's language.
ROLES = {"en": {"button": "push button", "label": "label", "dialog": "dialog"},
         "it": {"button": "pulsante", "label": "etichetta", "dialog": "dialogo"}}
ROLE = ROLES["en"]


class Check(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Check(message)


def plain(text):
    return " ".join(text.split())


def caption(name):
    return plain(design.CAPTIONS[name])


def button_said(name):
    """A button of the exercise screen by its name, any other by its caption."""
    return f"{caption(name) if name in design.CAPTIONS else name} {ROLE['button']}."


def is_button(text):
    return text.endswith(f" {ROLE['button']}.")


def focus_summary(text):
    """What "where am I" says on a button, "Comune push button Nome. Parola
    da classificare: …", as the button's name and role (group 1) and what
    is said with them (group 2)."""
    return re.fullmatch(rf"(.*? {re.escape(ROLE['button'])}) (.+)", plain(text))


def is_label(text):
    return text == f"{ROLE['label']}." or text.endswith(f" {ROLE['label']}.")


def grade_said(errors, answers, standings, record_before):
    """A pattern of what the grade screen says: the series' level and errors,
    a new record for the first error-free one, the standings (series per
    level, this one counted), and the best time once there is one."""
    level = min(errors, 4)
    errors_said = "Nessun errore" if errors == 0 else ("1 errore" if errors == 1 else f"{errors} errori")
    # The series of this run last far less than 200 s: the first error-free
    # one sets a record, a later one may beat it.
    record = "" if level else (r"( Nuovo Record!)?" if record_before else re.escape(" Nuovo Record!"))
    rows = ", ".join(f"{ROWS[k]} {n} serie" for k, n in enumerate(standings) if n)
    best = r" Tempo migliore \d+ secondi\." if record_before or not level else ""
    return (re.escape(f"{GRADES[level]} {errors_said} su {answers}.") + record
            + re.escape(f" Classifica: {rows}.") + best)


# The questions in full words, as the pupil must hear them (the captions on
# screen abbreviate them), by the first button of their group.
QUESTIONS = {"Com10": "Parte variabile o parte invariabile?",
             "Com1": "Articolo, nome, aggettivo, pronome o verbo?",
             "Com6": "Avverbio, preposizione, congiunzione o esclamazione?",
             "art1": "Comune, proprio o collettivo?", "Masfem1": "Inanimato o animato?",
             "Singplu1": "Maschile o femminile?", "xy1": "Singolare o plurale?"}
ABBREVIATED = re.compile(r"\b(avv|prep|cong|escl)\b\.?", re.IGNORECASE)


def question(group):
    return QUESTIONS[group[0]]


def bare(word):
    """A word without the punctuation of its place; an elision keeps its apostrophe."""
    return re.sub(r"^[^\w']+|[^\w']+$", "", plain(word or ""))


def readable(words):
    """The words as one sentence, an elided word run into the next."""
    text = ""
    for word in (plain(w or "") for w in words):
        if word:
            text += ("" if not text or text.endswith("'") else " ") + word
    return text


def word_said(cells, position):
    """The word to classify as the pupil hears it: its place too when the
    sentence has it twice."""
    words = [c["parola"] for c in cells[1:23]]
    word = bare(words[position - 1])
    if sum(bare(w).lower() == word.lower() for w in words) < 2:
        return f"Parola da classificare: «{word}»."
    return f"Parola {position} di {sum(1 for w in words if bare(w))}: «{word}»."


def group_after(step):
    """The buttons offered after a right answer at step, or None after a
    word's last step."""
    if step == "Com10":
        return GROUPS["Com1"]
    if step == "Com11":
        return GROUPS["Com6"]
    follow = {"Com2": "art", "art": "Masfem", "Masfem": "Singplu", "Singplu": "xy"}
    key = step if step == "Com2" else step.rstrip("0123456789")
    return GROUPS[follow[key]] if key in follow else None


def group_of(step):
    if step in FIRST_STEP:
        return GROUPS["Com10"]
    if step.startswith("Com"):
        return GROUPS["Com1"] if int(step[3:]) <= 5 else GROUPS["Com6"]
    return GROUPS[step.rstrip("0123456789")]


ANSWER_BUTTONS = set()  # what Orca says for each answer button, once the desktop is known


class BlindPupil:
    def __init__(self, session, orca, process, log_path, bank):
        self.session = session
        self.orca = orca
        self.process = process
        self.log_path = log_path
        self.bank = bank
        self.answers = 0
        self.series_errors = 0  # wrong answers of the series the counters show
        self.heard = []  # (what the pupil did, what Orca said)
        self.via_latency = None
        self.standings = [0] * len(ROWS)  # series ended at each level, best first
        self.record = False  # a series has set the best time
        self.answer_latencies = []  # seconds from an answer's key to the next question, in Orca's times
        self.via_key = None  # the key mark of VIA's key, and of each answer's whose latency is kept
        self.answer_keys = []
        self.asking_again = False

    def key(self, name):
        self.sent_key, self.sent_at = name, time_of_day()
        subprocess.run(["xdotool", "key", name], check=True)

    def press(self, what, key, condition, timeout=15):
        """Presses a key and waits until what Orca says after it satisfies
        condition; returns those utterances. asked_again tells whether she
        had to ask "where am I" for them."""
        mark = self.orca.mark()
        self.last_mark, self.last_key_mark = mark, self.orca.key_mark()
        self.key(key)
        self.asked_again = None
        try:
            self.orca.wait_for(what, condition, timeout, since=mark)
        except Timeout:
            said = self.ask_again(what, condition)
            if said is None:
                raise
            return said
        said = self.orca.since(mark)
        self.heard.append((what, said))
        return [plain(s) for s in said]

    def ask_again(self, what, condition):
        """Orca that began on a key more than the feedback second after it
        was pressed, or whose questions to the program went unanswered
        meanwhile (a program starved of processor time), can let the focus's
        arrival pass unsaid. A pupil who then hears nothing asks where she
        is, and if Orca has lost the focus too, finds it again with Tab and
        Shift+Tab; so does she, only then. Returns what was said before it
        and the button with its text, or None where Orca was not behind or
        what she heard does not answer what was waited for. asked_again
        becomes WHERE_AM_I, or FOUND_AGAIN where the text is the button's
        own without the news of the answer."""
        mark, key_mark, key = self.last_mark, self.last_key_mark, self.sent_key
        began = self.orca.began(key_mark, key)
        behind = None if began is None else (began - self.sent_at) % 86400
        unanswered = self.orca.unanswered_after(key_mark)
        if self.asking_again or not unanswered and (behind is None or behind < FEEDBACK_SECONDS):
            return None
        said = [plain(s) for s in self.orca.since(mark)]
        self.heard.append((what, said))
        said = list(itertools.takewhile(lambda x: not is_button(x), said))  # a button said alone is left out
        self.asking_again = True
        try:
            where = self.press("where am I, after silence", WHERE_AM_I, lambda u: u)[0]
            summary = focus_summary(where)
            if summary:
                found, how = [f"{summary.group(1)}.", summary.group(2)], WHERE_AM_I
            else:
                self.press("Tab, to find the focus again", "Tab", self.arrived)
                found, how = self.press("Shift+Tab, back to it", "shift+Tab", self.arrived)[:2], FOUND_AGAIN
        finally:
            self.asking_again = False
        why = "a question of Orca's to the program went unanswered" if unanswered else \
            f"Orca began on the key {behind:.2f} s after it"
        print(f"{what}: {why}; then Orca said nothing more; \"where am I\" said {where!r}"
              f"{'' if how == WHERE_AM_I else f', Tab and Shift+Tab {found}'}", flush=True)
        self.last_mark, self.last_key_mark, self.asked_again = mark, key_mark, how
        return said + found if condition(said + found) else None

    def feedback_read_late(self, feedback, said):
        """Orca read the feedback label blank, or passed over it. The program
        names the label and gives it the focus for its feedback second, then
        blanks it and moves the focus on: on a starved processor Orca can
        reach the label only after that. Taken as Orca's lateness only when
        the first thing Orca said after the key came a whole second after it
        began on the key, and the program's log says that this answer's
        feedback was the expected one."""
        behind = self.orca.latency(self.last_key_mark, "space", self.last_mark)
        check(behind is not None and behind >= FEEDBACK_SECONDS,
              f"answer {self.answers}: Orca said no feedback, "
              f"{'at an unknown time' if behind is None else f'{behind:.2f} s'} after the key, within the "
              f"feedback second: {said}")
        shown = self.feedback_shown()
        check(len(shown) == self.answers and shown[-1] == feedback,
              f"answer {self.answers}: the program's log does not show {feedback!r} as this answer's "
              f"feedback ({len(shown)} feedbacks logged, the last {shown[-1:]}); Orca said {said}")
        print(f"answer {self.answers}: Orca reached the feedback label {behind:.2f} s after the key, when its "
              f"second was over; the program had shown {feedback!r}", flush=True)

    def feedback_shown(self):
        """The feedback texts the program has logged so far, one per answer."""
        with open(self.log_path, errors="replace") as log:
            return [line.split(":", 1)[1].strip() for line in log if line.startswith(FEEDBACK_LOGGED)]

    def focus(self, name, said_now):
        """Tabs until Orca names the button; said_now is the focus it starts on."""
        target = button_said(name)
        for _ in range(40):
            if said_now == target:
                return
            said = self.press(f"Tab towards {name}", "Tab", self.arrived)
            said_now = next(x for x in said if is_button(x))
        raise Check(f"Tab never reached {name}")

    def arrived(self, utterances):
        """The focus has arrived when a button has been said, and for an
        answer button the word and the question it asks after it."""
        said = [plain(x) for x in utterances]
        for i, text in enumerate(said):
            if is_button(text):
                return text not in ANSWER_BUTTONS or i + 1 < len(said)
        return False

    def settled(self, utterances):
        """An answer's speech is complete when a button and the text said
        with it have been heard (after the window's name, if one opens)."""
        for i, text in enumerate(utterances):
            if is_button(plain(text)) and i + 1 < len(utterances):
                return True
        return False

    # The screens.

    def start(self, by_timer):
        """The start screen; by_timer: she waits instead of choosing."""
        self.orca.wait_for("the start screen", lambda u: len(u) >= 3 and u[-1].startswith("Scegli"), 30, since=1)
        said = self.orca.since(1)
        self.heard.append(("start", said))
        said = [plain(s) for s in said]
        check(said == ["Frasolino.", button_said("analisi completa"),
                       "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo i nomi."],
              f"the start screen says {said}")
        opened = ["Frasolino: esercizio.", button_said("VIA"), "Clicca sul tasto VIA per partire."]
        if not by_timer:
            said = self.press("choosing the complete analysis", "space", lambda u: len(u) >= 3)
            check(said == opened, f"the exercise screen opens with {said}")
            return
        instruction = len(self.orca.spoken) - 1
        mark = self.orca.mark()
        self.orca.wait_for("the timer to open the exercise", lambda u: len(u) >= 3, 40, since=mark)
        said = [plain(s) for s in self.orca.since(mark)]
        self.heard.append(("waiting for the timer", said))
        opened[-1] = "Analisi completa. " + opened[-1]
        check(said == opened, f"the exercise screen opened by the timer says {said}")
        self.timer_after_instruction = (self.orca.spoken_at[mark] - self.orca.spoken_at[instruction]) % 86400

    def via(self):
        said = self.press("VIA", "space", lambda u: len(u) >= 2)
        self.via_latency = self.orca.latency(self.last_key_mark, "space", self.last_mark + 1)
        self.via_key = self.last_key_mark
        check(said[0] == button_said("Com10"), f"after VIA the focus is not on PARTE VARIABILE: {said}")
        text = said[1]
        check(text.startswith("Frase: "), f"after VIA the sentence is not read: {said}")
        rows = [row for row in self.bank
                if text.startswith("Frase: " + readable(c["parola"] for c in row["cells"][1:23]))]
        check(len(rows) == 1, f"the sentence read after VIA, {text!r}, matches {len(rows)} sentences of the bank")
        cells = rows[0]["cells"]
        check(text.endswith(f" {word_said(cells, 1)} {question(GROUPS['Com10'])}"),
              f"after VIA the word and question are {text!r}")
        check(len(said) == 2, f"after VIA Orca said more: {said}")
        return cells

    def where_am_i(self, group, cells, position):
        """Orca's "where am I" (the keypad's Enter) on a button of group."""
        said = self.press("where am I", WHERE_AM_I, lambda u: any(question(group) in plain(x) for x in u))
        heard = " ".join(said)
        check(f"{word_said(cells, position)} {question(group)}" in heard,
              f"\"where am I\" on {group[0]} says {said}, without the word and the question")
        self.where_am_i_heard = said

    def answer(self, button, right, cells, position, said_now):
        """One answer. Checks the feedback, the news of a right answer and
        the group offered next; returns what the new focus said."""
        if button.startswith("art") and not hasattr(self, "where_am_i_heard"):
            self.where_am_i(GROUPS["art"], cells, position)
            said_now = self.report_and_back(said_now, GROUPS["art"], cells, position)
        self.focus(button, said_now)
        if self.answers % SERIES == 0:
            self.series_errors = 0  # the first answer of a series
        self.answers += 1
        last = self.answers % SERIES == 0
        self.series_errors += not right
        # What follows the feedback label; or all of it, if Orca passed over
        # a label that it reached too late.
        said = self.press(f"answer {self.answers} at {button}", "space",
                          lambda u: self.settled(u[1:]) or (u and not is_label(plain(u[0])) and self.settled(u)),
                          timeout=20)
        feedback = "No riprova" if not right else ("Bravo !" if button in FIRST_STEP else "bravo!")
        labelled = is_label(said[0])
        if said[0] == f"{ROLE['label']}." or not labelled:
            self.feedback_read_late(feedback, said)
        else:
            check(said[0] == f"{feedback} {ROLE['label']}.", f"answer {self.answers} at {button} starts with "
                                                              f"{said[0]!r}, not the feedback: {said}")
        rest = said[1:] if labelled else said
        if last:
            check(rest[0].startswith(f"Frasolino: livello raggiunto {ROLE['dialog']}"),
                  f"the grade screen opens with {rest}")
            check(rest[1] == button_said("PROSEGUI"), f"the grade screen's focus: {rest}")
            self.standings[min(self.series_errors, 4)] += 1
            expected = grade_said(self.series_errors, SERIES, self.standings, self.record)
            check(re.fullmatch(expected, rest[2]), f"the grade screen says {rest[2]!r}, not /{expected}/")
            self.record = self.record or "Tempo migliore" in rest[2]
            self.grade = rest[2]
            rest = self.press("PROSEGUI", "space", lambda u: self.settled(u[1:]))
            check(rest[0] == "Frasolino: esercizio.", f"back on the exercise screen Orca says {rest}")
            rest = rest[1:]
        check(len(rest) == 2 and is_button(rest[0]),
              f"answer {self.answers} at {button}: after the feedback Orca said {rest}, not a button and its text")
        if not last and not self.asked_again:
            self.answer_latencies.append(self.orca.latency(self.last_key_mark, "space", self.last_mark + labelled))
            self.answer_keys.append(self.last_key_mark)
        focused, news = rest
        if not right:
            group = group_of(button)
            check(focused == button_said(group[0]), f"after a wrong answer the focus is on {focused!r}")
            self.check_news(news, f"{word_said(cells, position)} {question(group)}",
                  f"after a wrong answer at {button} Orca says {news!r}")
            return focused
        group = group_after(button)
        confirmed = CONFIRMED.get(button, caption(button)).rstrip(".")
        if group:
            check(focused == button_said(group[0]), f"after {button} the focus is on {focused!r}")
            self.check_news(news, f"{confirmed}. {word_said(cells, position)} {question(group)}",
                  f"after {button} Orca says {news!r}")
            return focused
        count = cells[0]["categoria"]
        if position < count:
            check(focused == button_said("Com10"), f"the next word starts at {focused!r}")
            self.check_news(news, f"{confirmed}. {word_said(cells, position + 1)} {question(GROUPS['Com10'])}",
                  f"after the last step of word {position} Orca says {news!r}")
        else:
            check(focused == button_said("VIA"), f"at the sentence's end the focus is on {focused!r}")
            self.check_news(news, f"{confirmed}. {NOTICE_AT_END}", f"at the sentence's end Orca says {news!r}")
        return focused

    def check_news(self, news, expected, message):
        """A button found again after Orca lost the focus says its own text:
        what it says on arrival less the news of the answer before it."""
        if self.asked_again == FOUND_AGAIN:
            check(news == expected or expected.endswith(f". {news}"), message)
        else:
            check(news == expected, message)

    def sentence(self, cells):
        said_now = button_said("Com10")
        wrong_done = set()
        first_noun = next(p for p in range(1, cells[0]["categoria"] + 1) if cells[p]["categoria"] == 2)
        self.wrong_rows = {}
        for position in range(1, cells[0]["categoria"] + 1):
            for step in questions(cells, position):
                kind = "first" if position == 1 and step in FIRST_STEP else (
                    "noun" if position == first_noun and step.startswith("art") else None)
                if kind and kind not in wrong_done:
                    wrong, row = wrong_choice(step)
                    said_now = self.answer(wrong, False, cells, position, said_now)
                    wrong_done.add(kind)
                    self.wrong_rows[row] = self.wrong_rows.get(row, 0) + 1
                said_now = self.answer(step, True, cells, position, said_now)
        check(self.answers > SERIES, f"the sentence ended after {self.answers} answers, before the grade screen")
        return said_now

    def error_report(self, said_now):
        self.focus("Command8", said_now)
        said = self.press("mostra errori", "space", lambda u: len(u) >= 3)
        rows = [f"{caption(f'Com{k}')} {n}" for k, n in sorted(self.wrong_rows.items())]
        check(said == ["Frasolino: errori.", button_said("CHIUDI FINESTRA"), "Errori: " + ", ".join(rows) + "."],
              f"the error report opens with {said}")

    def report_and_back(self, said_now, group, cells, position):
        """Opens the error report in the middle of a word and closes it: the
        focus comes back to the first button of the step, with the word."""
        self.error_report(said_now)
        said = self.press("CHIUDI FINESTRA", "space", lambda u: len(u) >= 3)
        expected = ["Frasolino: esercizio.", button_said(group[0]), f"{word_said(cells, position)} {question(group)}"]
        check(said == expected, f"closing the report Orca says {said}, not {expected}")
        return said[1]

    def end_by_fine(self, said_now):
        """Ends the program from the keyboard: FINE asks first, and a second
        Space ends it."""
        self.focus("FINE", said_now)
        self.press("FINE from the keyboard", "space", lambda u: any(plain(x).startswith(ASK_FINE) for x in u))
        check(self.process.poll() is None, "one key on FINE ended the program")
        mark = self.orca.mark()
        self.key("space")
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Check(f"a second Space on FINE did not end the program; Orca said {self.orca.since(mark)}") \
                from None
        check(self.process.returncode == 0, f"the program ended with status {self.process.returncode} after FINE")

    def counters(self):
        """The counters read as what they count: as names, and on their line
        in Orca's flat review (the keypad's 9 moves to the next line)."""
        # A finished series stays on the counters until the next answer.
        expected = [f"risposte {(self.answers - 1) % SERIES + 1}", f"errori {self.series_errors}"]
        said = self.press("F2, the counters", "F2", lambda u: any(plain(x).startswith("risposte") for x in u))
        counted = next(x for x in said if x.startswith("risposte"))
        # Said by the feedback label, which holds the focus until her next key.
        check(re.fullmatch(rf"{expected[0]}, {expected[1]}, errori \d+ per cento, tempo \d+ secondi\. "
                           rf"{ROLE['label']}\.", plain(counted)), f"F2 says {counted!r}")
        # A read under load can miss the program's windows; another one will not.
        snap = wait_for("the program's windows on the accessibility bus", lambda: a11y.snapshot(self.process.pid), 20)
        names = {n.name for n in snap.nodes if n.role == "label"}
        for name in expected:
            check(name in names, f"no counter is named {name!r}; the labels are named {sorted(names)}")
        check(any(re.fullmatch(r"errori \d+ per cento", n) for n in names), "no counter is named 'errori N per cento'")
        for _ in range(40):
            line = self.press("flat review, next line", "KP_Prior", lambda u: u, timeout=5)[0]
            if "risposte" in line:
                break
        for name in expected:
            check(f" {name} " in f" {line} ", f"flat review reads the counters as {line!r}, without {name!r}")
        check(re.search(r"\berrori \d+ per cento\b", line), f"flat review reads the counters as {line!r}")
        check("%" not in line and "n°" not in line and "_" not in line,
              f"flat review reads a sign of the counters' line literally: {line!r}")


def main():
    global ROLE
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--artefacts", required=True)
    parser.add_argument("--desktop", choices=sorted(ROLES), default="en",
                        help="the desktop's language; on the Italian one the pupil lets the timer choose")
    args = parser.parse_args()
    ROLE = ROLES[args.desktop]
    ANSWER_BUTTONS.update(button_said(b) for group in GROUPS.values() for b in group)
    os.makedirs(args.artefacts, exist_ok=True)
    bank = json.loads(subprocess.run([os.path.join(args.build, "bin", "frasolino-bank"), "--json"],
                                     check=True, stdout=subprocess.PIPE, text=True).stdout)
    started = time.monotonic()
    pupil = None
    try:
        with tempfile.TemporaryDirectory(prefix="frasolino-prefix-") as prefix:
            subprocess.run(["cmake", "--install", args.build, "--prefix", prefix], check=True,
                           stdout=subprocess.DEVNULL)
            with XSession(["-screen", "0", "1280x800x24"]) as session:
                session.processes.append(subprocess.Popen(["openbox"], env=session.env, stdout=subprocess.DEVNULL,
                                                          stderr=subprocess.DEVNULL))
                orca = Orca(session, os.path.join(args.artefacts, "orca-debug.log"), args.desktop)
                orca.start()
                log_path = os.path.join(args.artefacts, "frasolino.log")
                session.env["QT_LOGGING_RULES"] = FEEDBACK_LOGGED + ".debug=true"
                process = session.start([os.path.join(prefix, "bin", "frasolino")], log_path)
                pupil = BlindPupil(session, orca, process, log_path, bank)
                pupil.start(by_timer=args.desktop == "it")
                cells = pupil.via()
                said_now = pupil.sentence(cells)
                pupil.counters()
                pupil.end_by_fine(said_now)
                # The question is the last sentence of what a button says.
                asked = [re.split(r"(?<=[.!»])\s+", x.rstrip())[-1] for x in orca.spoken if x.rstrip().endswith("?")]
                clipped = [x for x in asked if ABBREVIATED.search(x)]
                check(not clipped, f"questions said with abbreviations: {clipped}")
    finally:
        if pupil:
            with open(os.path.join(args.artefacts, "transcript.txt"), "w") as out:
                for what, said in pupil.heard:
                    out.write(f"[{what}]\n" + "".join(f"    {s}\n" for s in said))
            print(open(os.path.join(args.artefacts, "transcript.txt")).read())
    print(f"{pupil.answers} answers by keyboard, {time.monotonic() - started:.0f} s")
    # Figures, not verdicts: how long the pupil waited, in Orca's own times.
    if hasattr(pupil, "timer_after_instruction"):
        print(f"the timer opened the exercise {pupil.timer_after_instruction:.1f} s after Orca began the instruction")
    if pupil.via_latency is not None:
        print(f"VIA -> sentence: {pupil.via_latency:.3f} s")
    answered = sorted(x for x in pupil.answer_latencies if x is not None)
    if answered:
        print(f"answer key -> next question over {len(answered)} answers: min {answered[0]:.3f} s, "
              f"median {answered[len(answered) // 2]:.3f} s, max {answered[-1]:.3f} s")
    # What Orca had to go through: the program's accessibility events from
    # the key to the pupil's next key, by kind.
    def kinds(counts, per=1):
        return ", ".join(f"{kind} {round(n / per, 1):g}" for kind, n in counts.most_common())
    if pupil.via_key is not None:
        counts = orca.events_after(pupil.via_key, "space")
        print(f"accessibility events after VIA: {sum(counts.values())} ({kinds(counts)})")
    if pupil.answer_keys:
        counts = sum((orca.events_after(mark, "space") for mark in pupil.answer_keys), collections.Counter())
        per = len(pupil.answer_keys)
        print(f"accessibility events per answer, over {per} answers: {sum(counts.values()) / per:.1f} "
              f"({kinds(counts, per)})")


if __name__ == "__main__":
    main()
