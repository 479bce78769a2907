#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The read-aloud mode with a real voice, on a private desktop.

Starts a private X server, a private PulseAudio server with a null sink and a
private speech-dispatcher that speaks through espeak-ng into that sink, then
the program, whose own cues go nowhere. Started normally, it has loaded no
speech engine and connected to no speech server after VIA. Started with
--leggi, after VIA the speech
server must have received the sentence and its first word, and the voice must
reach the sink; F5 sends the same text again. FINE then ends the program. (The
steps between words are the offscreen tests'.) What
speech-dispatcher received is read from its log ("Queueing message |...|").
Everything started here is stopped again by its PID.

  readaloud_run.py --build DIR --artefacts DIR
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))

import design  # noqa: E402
from processes import stop  # noqa: E402
from sound_servers import PulseAudioServer, missing_tools  # noqa: E402
from xsession import XSession, wait_for  # noqa: E402

SKIP = 77
EXERCISE_GREEN = "91C691"
QUEUED = re.compile(r"Queueing message \|(.*)\| with priority")
# espeak-ng alone: every module's voices are listed when the program opens
# its voice, and the full log makes that slow.
SPEECHD_CONF = """AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "it"
"""


class Check(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Check(message)


# How a person reads the bank's words, written here apart from the program's
# own helpers: blanks tidied, an elided word run into the next, a word alone
# without the punctuation around it.
def sentence_text(words):
    text = ""
    for word in (" ".join(w.split()) for w in words):
        if word:
            text += word if not text or text.endswith(("'", "\u2019")) else " " + word
    return text


def bare(word):
    return re.sub(r"^[^\w']+|[^\w']+$", "", " ".join(word.split()))


def spoken_sentence(words, position):
    return f"{sentence_text(words)} Parola da classificare: {bare(words[position - 1])}"


def thread_names(pid):
    """The names of a process's threads; one that ends meanwhile is left out."""
    names = []
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as comm:
                names.append(comm.read().strip())
        except FileNotFoundError:
            pass
    return names


class SinkRecording:
    """parec on the sink's monitor for as long as the test runs."""

    def __init__(self, sound, path):
        self.path = path
        self.process = subprocess.Popen(["parec", "-d", sound.monitor, "--format=s16le", "--rate=16000",
                                         "--channels=1", "--raw", path], env=sound.env)

    def loud_since(self, offset):
        """Whether a tenth of a second after byte offset has a sample above a whisper."""
        with open(self.path, "rb") as f:
            f.seek(offset)
            data = f.read()
        samples = memoryview(data[:len(data) // 2 * 2]).cast("h")
        return any(abs(s) > 500 for s in samples)

    def size(self):
        return os.path.getsize(self.path)

    def stop(self):
        stop(self.process)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()
    missing = missing_tools("pulseaudio", ["speech-dispatcher", "xdotool", "Xvfb"])
    if missing or not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"):
        print(f"skipped: missing {missing or ['sd_espeak-ng']}")
        return SKIP
    shutil.rmtree(args.artefacts, ignore_errors=True)
    os.makedirs(args.artefacts)
    bin_dir = os.path.join(args.build, "bin")
    bank = json.loads(subprocess.run([os.path.join(bin_dir, "frasolino-bank"), "--json"], check=True,
                                     capture_output=True, text=True).stdout)
    sentences = {spoken_sentence([c["parola"] for c in row["cells"][1:row["cells"][0]["categoria"] + 1]], 1)
                 for row in bank}

    with XSession(["-screen", "0", "1366x768x24"]) as session, \
            PulseAudioServer(args.artefacts) as sound:
        recording = None
        try:
            home = session.folder
            speechd = os.path.join(home, "speechd")
            os.makedirs(speechd)
            with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
                conf.write(SPEECHD_CONF)
            log_dir = os.path.join(args.artefacts, "speechd")
            os.makedirs(log_dir)
            socket = os.path.join(home, "speechd.sock")
            speech_env = sound.with_env(dict(session.env, LANG="C.UTF-8"))
            session.processes.append(subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
                 "--log-level", "5", "--log-dir", log_dir, "--pid-file", os.path.join(home, "speechd.pid"),
                 "--communication-method", "unix_socket", "--socket-path", socket],
                env=speech_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            speechd_log = os.path.join(log_dir, "speech-dispatcher.log")

            def speechd_ready():
                return os.path.exists(speechd_log) and "waiting for clients" in open(speechd_log).read()
            # A client that comes before the modules are loaded hears of no voice.
            wait_for("speech-dispatcher to load its modules", speechd_ready, 30)

            def received():
                with open(speechd_log, errors="replace") as f:
                    return QUEUED.findall(f.read())

            def wait_received(what, count, timeout=30):
                return wait_for(what, lambda: len(r := received()) >= count and r, timeout)[count - 1]

            recording = SinkRecording(sound, os.path.join(args.artefacts, "sink.raw"))
            # The program's own cues go to no sound server: what reaches the
            # sink is the voice.
            program_env = dict(session.env, SPEECHD_ADDRESS="unix_socket:" + socket,
                               PULSE_SERVER="unix:" + os.path.join(home, "no-sound-server"),
                               PULSE_CLIENTCONFIG=sound.env["PULSE_CLIENTCONFIG"])
            program_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)

            def start(*options):
                log = open(os.path.join(args.artefacts, f"frasolino{''.join(options)}.log"), "w")
                program = subprocess.Popen([os.path.join(bin_dir, "frasolino"), *options], env=program_env,
                                           stdout=log, stderr=subprocess.STDOUT)
                session.processes.append(program)
                session.logs.append(log.name)

                # The start screen gives way to the exercise screen by itself,
                # which then fills the display.
                def exercise_screen():
                    try:
                        windows = session.windows(program.pid)
                    except AttributeError:  # a window closed while it was looked at: the start screen's
                        return None
                    if len(windows) != 1 or windows[0][4:] != (1366, 768):
                        return None
                    screen = design.Stretched(windows[0][2:], design.EXERCISE_CLIENT)
                    return session.pixel(*screen.centre(design.EXERCISE_BACKGROUND)) == EXERCISE_GREEN and screen
                return program, wait_for("the exercise screen", exercise_screen, 40)

            def end(program, screen):
                session.click(*screen.centre(design.EXERCISE["FINE"]))
                status = program.wait(timeout=20)
                check(status == 0, f"the program ended with status {status}")

            # A normal start: after VIA no speech library is loaded, no speech
            # thread runs and speech-dispatcher has heard of no client.
            program, screen = start()
            session.click(*screen.centre(design.EXERCISE["VIA"]))
            wait_for("VIA to give way to the question",
                     lambda: session.pixel(*screen.centre(design.EXERCISE["VIA"])) == EXERCISE_GREEN, 10)
            maps = open(f"/proc/{program.pid}/maps").read()
            threads = thread_names(program.pid)
            check("speechd" not in maps and "texttospeech_" not in maps,
                  "a normal start loaded the speech engine")
            check("speech" not in threads, f"a normal start runs a speech thread: {threads}")
            check("CLIENT_NAME" not in open(speechd_log).read(), "a normal start connected to speech-dispatcher")
            end(program, screen)

            program, screen = start("--leggi")
            check(received() == [], f"the voice spoke before VIA: {received()}")

            loud_from = recording.size()
            session.click(*screen.centre(design.EXERCISE["VIA"]))
            via = time.monotonic()
            first = wait_received("the sentence after VIA", 1, 240)
            print(f"the first text reached speech-dispatcher {time.monotonic() - via:.1f} s after VIA")
            check(first in sentences, f"after VIA the voice was given {first!r}, no sentence of the bank")
            wait_for("the voice in the sink", lambda: recording.loud_since(loud_from), 30)

            window = str(session.windows(program.pid)[0][0])
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, env=session.env)
            subprocess.run(["xdotool", "key", "F5"], check=True, env=session.env)
            again = wait_received("the sentence again after F5", 2)
            check(again == first, f"F5 gave the voice {again!r}")

            end(program, screen)
            print(f"speech-dispatcher received: {received()}")
            return 0
        finally:
            if recording:
                recording.stop()


if __name__ == "__main__":
    sys.exit(main())
