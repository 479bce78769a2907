#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program is one application on the accessibility bus under GNOME too.

Starts the installed program on a private X server with XDG_CURRENT_DESKTOP
set to GNOME, where Qt loads GNOME's platform theme and with it GTK, and
reads the accessibility bus once the start screen is on it: the process has
registered one application, with the start screen as its one window.

  one_application.py --build DIR --artefacts DIR
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
from xsession import XSession, wait_for  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()
    os.makedirs(args.artefacts, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="frasolino-prefix-") as prefix:
        subprocess.run(["cmake", "--install", args.build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        with XSession(["-screen", "0", "1280x800x24"]) as session:
            session.env["XDG_CURRENT_DESKTOP"] = "GNOME"
            process = session.start([os.path.join(prefix, "bin", "frasolino")],
                                    os.path.join(args.artefacts, "frasolino.log"))
            snap = wait_for("the start screen on the accessibility bus",
                            lambda: (s := a11y.snapshot(process.pid)) and s.button("analisi completa") and s, 20)
            # GTK registers its application as it starts, before Qt's first
            # window: by now both would be there.
            apps = a11y.applications(process.pid)
            described = [(app.get_name(), app.get_toolkit_name(), app.get_child_count()) for app in apps]
            if len(apps) != 1 or len(snap.windows) != 1:
                sys.exit(f"the program is on the accessibility bus as {described}, with windows {snap.windows}")
            print(f"one application on the bus: {described[0]}")


if __name__ == "__main__":
    main()
