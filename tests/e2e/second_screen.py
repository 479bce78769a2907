#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The stretched screens fill the screen the program starts on, not always
the first one: an X server with two screens of different sizes, the
installed program started once on each. Screenshots of both screens are kept.

  second_screen.py --build DIR --artefacts DIR
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design  # noqa: E402
from xsession import XSession, colours_in, wait_for  # noqa: E402

SCREENS = [(1366, 768), (1920, 1080)]


def whole_screen_window(session, pid, size):
    full = [0, 0, *size]
    return wait_for(f"a window of the program covering the whole {size[0]}x{size[1]} screen",
                    lambda: [list(w[2:]) for w in session.windows(pid)] == [full], 15)


def run_on(session, prefix, artefacts, index):
    size = SCREENS[index]
    other = 1 - index
    session.use_screen(index)
    name = f"screen{index}-{size[0]}x{size[1]}"
    process = session.start([os.path.join(prefix, "bin", "frasolino")], os.path.join(artefacts, f"{name}.log"))
    try:
        whole_screen_window(session, process.pid, size)
        start = design.Stretched((0, 0, *size), design.START_CLIENT)
        wait_for("the start screen painted",
                 lambda: session.pixel(*start.centre((300, 300, 15, 15))) == "3C50DB", 10)
        session.screenshot(os.path.join(artefacts, f"{name}-start.png"))
        session.use_screen(other)
        untouched = session.screenshot(os.path.join(artefacts, f"{name}-start-other-screen.png"))
        width, height = SCREENS[other]
        if colours_in(untouched, 0, 0, width, height) != {"000000"}:
            raise AssertionError(f"the program drew on screen {other} too")
        session.use_screen(index)
        session.click(*start.centre(design.START["analisi completa"]))
        exercise = design.Stretched((0, 0, *size), design.EXERCISE_CLIENT)
        wait_for("the exercise screen painted",
                 lambda: session.pixel(*exercise.centre(design.EXERCISE_BACKGROUND)) == "91C691", 10)
        whole_screen_window(session, process.pid, size)
        session.screenshot(os.path.join(artefacts, f"{name}-exercise.png"))
        session.click(*exercise.centre(design.EXERCISE["FINE"]))
        if process.wait(timeout=10) != 0:
            raise AssertionError(f"the program ended with status {process.returncode} after FINE")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()
    os.makedirs(args.artefacts, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="frasolino-prefix-") as prefix:
        subprocess.run(["cmake", "--install", args.build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        xvfb = []
        for index, (width, height) in enumerate(SCREENS):
            xvfb += ["-screen", str(index), f"{width}x{height}x24"]
        with XSession(xvfb) as session:
            for index in (1, 0):
                run_on(session, prefix, args.artefacts, index)
    print(f"each screen filled on the screen it started on; screenshots in {args.artefacts}")


if __name__ == "__main__":
    main()
