# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Stopping what a test started: asked first, then made to."""

import os
import signal
import subprocess


def stop(process, grace=5):
    """Ends a started process and reaps it: SIGTERM, then SIGKILL if it is
    still there after `grace` seconds. A stopped (frozen) process is woken
    first, or it could not act on the SIGTERM."""
    if process is None or process.poll() is not None:
        return
    try:
        os.kill(process.pid, signal.SIGCONT)
    except ProcessLookupError:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
