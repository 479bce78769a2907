#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures Frasolino against a bare Qt Widgets window and prints one table.

Run through the build: cmake --build <build folder> --target bench
It starts a private X server and a private PulseAudio server with a null
sink (tests/support/sound_servers.py), runs the drivers built beside the
program, and stops both servers again. A missed goal is printed as MISS,
never turned into a failure.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave

# The harness modules are run from the source tree, which keeps no compiled copies.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "harness"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))

import drivers  # noqa: E402
from monitor_recorder import RATE, MonitorRecorder  # noqa: E402
from servers import XServer  # noqa: E402
from sound_servers import PulseAudioServer  # noqa: E402
from table import Row, median, quantile, render, spread  # noqa: E402

# A sample louder than 1 % of full scale (-40 dBFS) counts as audible, in the
# recording as in the cue's own file.
AUDIBLE = 0.01


def child_env(x, sound, runtime):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "PULSE_", "WAYLAND"))}
    env.update({"DISPLAY": x.display, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": runtime})
    env.pop("XAUTHORITY", None)
    return sound.with_env(env)


def measure_start(bin_dir, env, runs):
    """Spawn to first painted frame, and peak RSS, of the start screen and of
    the baseline, alternating the two so that drift hits both alike."""
    programs = {
        "frasolino": [os.path.join(bin_dir, "frasolino-bench-start")],
        "baseline": [os.path.join(bin_dir, "frasolino-bench-baseline"), "--labels", "6", "--buttons", "2",
                     "--timer-ms", "8000"],
    }
    results = {name: {"start": [], "rss": [], "phases": []} for name in programs}
    for i in range(runs + 1):
        order = list(programs) if i % 2 else list(reversed(programs))
        for name in order:
            started, figures = drivers.run(programs[name], env)
            if i == 0:
                continue  # warms the file cache and the X server for both
            painted = int(figures.first("first-paint"))
            results[name]["start"].append((painted - started) / 1e6)
            marks = [started] + [int(v) for v in figures.first("phases").split()] + [painted]
            results[name]["phases"].append([(b - a) / 1e6 for a, b in zip(marks, marks[1:])])
            results[name]["rss"].append(figures.number("peak-rss-kib") / 1024)
            results[name]["map"] = {v.split(maxsplit=1)[1]: int(v.split()[0]) for v in figures.all("rss-map")}
    return results


def phases_text(start, name, labels):
    columns = list(zip(*start[name]["phases"]))
    return ", ".join(f"{label} {median(list(c)):.1f}" for label, c in zip(labels, columns))


def memory_difference(start):
    """Where frasolino's resident memory exceeds the baseline's, from the
    last run of each: the largest differences, and what the libraries that
    only frasolino loads hold."""
    mine, theirs = start["frasolino"]["map"], start["baseline"]["map"]
    extra_libs = {n: k for n, k in mine.items() if n not in theirs and ".so" in n}
    differences = sorted(((k - theirs.get(n, 0), n) for n, k in mine.items()), reverse=True)
    top = ", ".join(f"{n} +{d / 1024:.1f}" for d, n in differences[:6] if d > 0)
    return (f"{len(extra_libs)} libraries the baseline does not load hold {sum(extra_libs.values()) / 1024:.1f} MiB; "
            f"largest differences (MiB): {top}")


def cue_lengths(suoni):
    """Length and leading silence of every cue file, in seconds."""
    cues = {}
    for name in os.listdir(suoni):
        if not name.endswith(".wav"):
            continue
        with wave.open(os.path.join(suoni, name)) as w:
            rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
            frames = w.readframes(w.getnframes())
        if width == 2:
            import array
            values = array.array("h")
            values.frombytes(frames)
            loud = next((i for i, v in enumerate(values) if abs(v) > AUDIBLE * 32768), None)
        else:
            loud = next((i for i, v in enumerate(frames) if abs(v - 128) > AUDIBLE * 128), None)
        lead = (loud // channels) / rate if loud is not None else float("nan")
        cues[name[:-4]] = {"length": len(frames) / (width * channels) / rate, "lead": lead}
    return cues


def measure_cues(bin_dir, env, sound, trials, cues, latency_ms=20):
    """Right answers on the real exercise screen with the real one-second
    wait and real sound, recorded from the null sink's monitor; the sound
    server's own CPU over the same time."""
    gap_ms = int(1000 * (max(c["length"] for c in cues.values()) + 0.4))
    recorder = MonitorRecorder(env, latency_ms, sound.monitor)
    time.sleep(1.0)  # the recording runs before the first click
    server_before = sound.cpu_seconds()
    driver = drivers.Running([os.path.join(bin_dir, "frasolino-bench-exercise"), "--mode", "cue",
                              "--trials", str(trials), "--gap-ms", str(gap_ms)], env)
    figures = driver.wait(timeout=60 + (trials + 10) * (gap_ms + 2000) / 1000)
    server_cpu = sound.cpu_seconds() - server_before
    time.sleep(0.5)
    recorder.stop()

    samples = recorder.samples()
    threshold = AUDIBLE * 32768
    plays = [v.split(maxsplit=1) for v in figures.all("play")]
    latencies, upper, skipped = [], [], 0
    for click in figures.all("click"):
        click_ns = int(click.split()[0])
        # The cue of this click is the first one asked for after it.
        path = next((p for t, p in plays if int(t) >= click_ns), None)
        if path is None:
            skipped += 1
            continue
        cue = cues.get(os.path.basename(path)[:-4])
        origin = recorder.origin_ns(click_ns)
        first_frame = int((click_ns - origin) * RATE / 1e9)
        # Silence before the click, or the onset would belong to an older cue.
        # The recording's line is known to 20 ms: a cue mixed from the
        # server's cache may lie a few ms before the click on it.
        slack = RATE // 50
        if recorder.first_loud_frame(samples, first_frame - RATE // 10, threshold, RATE // 10 - slack) is not None:
            skipped += 1
            continue
        loud = recorder.first_loud_frame(samples, first_frame - slack, threshold, RATE)
        if loud is None or cue is None:
            skipped += 1
            continue
        sounded_ns = origin + loud * 1e9 / RATE - cue["lead"] * 1e9
        latencies.append((sounded_ns - click_ns) / 1e6)
        arrived = recorder.arrival_of_frame_ns(loud)
        upper.append((arrived - click_ns) / 1e6 - cue["lead"] * 1e3)
    handler_to_play = []
    for click in figures.all("click"):
        click_ns = int(click.split()[0])
        asked = next((int(t) for t, _ in plays if int(t) >= click_ns), None)
        if asked is not None:
            handler_to_play.append((asked - click_ns) / 1e6)
    return {
        "latency": latencies, "upper": upper, "skipped": skipped, "block_ms": recorder.block_ms(),
        "click_to_play": handler_to_play, "figures": figures,
        "server_ms_per_cue_recorded": 1000 * server_cpu / trials,
    }


def measure_server_cpu(bin_dir, env, sound, cues=10, gap_s=1.0):
    """The sound server's own CPU per cue, with no recorder attached (it
    costs the server too): the cue driver plays cues gap_s apart, and the
    server's CPU over as long a time with no client is taken off."""
    driver = os.path.join(bin_dir, "frasolino-cue-driver")
    if not os.path.exists(driver):
        return float("nan")
    before = sound.cpu_seconds()
    time.sleep(cues * gap_s)
    idle = sound.cpu_seconds() - before
    script = "pausa 1500\n" + "".join(f"suona {name}\npausa {int(gap_s * 1000)}\n"
                                         for name in (["esatto", "sbagliato1", "rumorevia"] * cues)[:cues])
    before = sound.cpu_seconds()
    done = subprocess.run([driver], input=script, env=env, text=True,
                          capture_output=True, timeout=60 + cues * gap_s)
    used = sound.cpu_seconds() - before
    if done.returncode != 0:
        return float("nan")
    return 1000 * (used - idle * (cues * gap_s + 1.5) / (cues * gap_s)) / cues


def measure_conga(bin_dir, env, sound, runs, cues, latency_ms=20):
    """How long after the start screen's first frame its cue "conga" is
    heard, each run started in silence."""
    recorder = MonitorRecorder(env, latency_ms, sound.monitor)
    time.sleep(1.0)
    painted = []
    for _ in range(runs):
        _, figures = drivers.run([os.path.join(bin_dir, "frasolino-bench-start"), "--settle-ms", "800"], env)
        painted.append(int(figures.first("first-paint")))
        time.sleep(1.0)
    recorder.stop()
    samples = recorder.samples()
    threshold = AUDIBLE * 32768
    onsets, upper = [], []
    for paint_ns in painted:
        origin = recorder.origin_ns(paint_ns - 0.5e9, span_ns=3e9)
        frame = int((paint_ns - origin) * RATE / 1e9)
        # Silence before the program was started (spawn to first frame takes
        # under 0.2 s); the cue may begin within the recording's own
        # uncertainty of the frame, on either side of it.
        if recorder.first_loud_frame(samples, frame - RATE // 2, threshold, RATE // 4) is not None:
            continue
        loud = recorder.first_loud_frame(samples, frame - RATE // 4, threshold, 2 * RATE)
        if loud is not None:
            lead_ms = 1000 * cues["conga"]["lead"]
            onsets.append((origin + loud * 1e9 / RATE - paint_ns) / 1e6 - lead_ms)
            upper.append((recorder.arrival_of_frame_ns(loud) - paint_ns) / 1e6 - lead_ms)
    return onsets, upper


def measure_soak(bin_dir, env, answers):
    """Resident memory after 100 and after all the right answers of one run
    on the real platform."""
    _, figures = drivers.run([os.path.join(bin_dir, "frasolino-bench-exercise"), "--mode", "soak",
                              "--answers", str(answers), "--gap-ms", "500"], env, timeout=60 + answers)
    return {int(v.split()[0]): int(v.split()[1]) / 1024 for v in figures.all("rss-after")}


# The floor of a relayout: a bare window of this many controls, all of them
# re-placed with a new font.
RELAYOUT_FLOOR_CONTROLS = 70


def measure_layout(bin_dir, env):
    _, figures = drivers.run([os.path.join(bin_dir, "frasolino-bench-exercise"), "--mode", "layout"], env)
    buttons = int(figures.first("controls").split()[2])
    _, baseline = drivers.run([os.path.join(bin_dir, "frasolino-bench-exercise"), "--mode", "bare-clicks",
                               "--labels", str(RELAYOUT_FLOOR_CONTROLS - buttons), "--buttons", str(buttons)], env)
    return figures, baseline


def measure_floor(bin_dir, env, trials, cues):
    """Right answers on the answer floor, measured as the screen's whole
    answers are: CPU of all threads from each click to the end of the same
    gap."""
    gap_ms = int(1000 * (max(c["length"] for c in cues.values()) + 0.4))
    _, figures = drivers.run([os.path.join(bin_dir, "frasolino-bench-exercise"), "--mode", "floor",
                              "--trials", str(trials), "--gap-ms", str(gap_ms)], env,
                             timeout=60 + (trials + 2) * gap_ms / 1000)
    return figures.number("floor.process") / 100 * figures.number("floor.wall") * 1000 / trials


def measure_idle(bin_dir, env, idle_ms, controls):
    labels, buttons = controls
    frasolino = drivers.Running([os.path.join(bin_dir, "frasolino-bench-exercise"), "--mode", "idle",
                                 "--idle-ms", str(idle_ms)], env)
    baseline = drivers.Running([os.path.join(bin_dir, "frasolino-bench-baseline"), "--labels", str(labels),
                                "--buttons", str(buttons), "--timer-ms", "1000", "--ticking",
                                "--settle-ms", "3000", "--idle-ms", str(idle_ms)], env)
    timeout = idle_ms / 1000 + 60
    return frasolino.wait(timeout), baseline.wait(timeout)


def threads_text(figures, prefix):
    parts = []
    for value in figures.all(prefix + ".thread"):
        pct, _, name = value.partition(" ")
        parts.append(f"{name} {float(pct):.3f} %")
    return ", ".join(parts)


def measure_all(args):
    """Every measurement, with both private servers up only meanwhile."""
    runtime = tempfile.mkdtemp(prefix="frasolino-bench-run.")
    os.chmod(runtime, 0o700)
    x = XServer()
    sound = PulseAudioServer(runtime, sink="bench")
    sound.start()
    m = argparse.Namespace(display=x.display)
    try:
        env = child_env(x, sound, runtime)
        print(f"bench: X server {x.display}, PulseAudio null sink 'bench', build type {args.build_type or '?'}",
              flush=True)
        cues = cue_lengths(os.path.join(args.bin, "suoni"))
        print(f"bench: start screen and baseline, {args.runs} runs each ...", flush=True)
        m.start = measure_start(args.bin, env, args.runs)
        if args.start_only:
            return m
        print("bench: answer handling and relayout (fake platform) ...", flush=True)
        m.layout, m.clicks_base = measure_layout(args.bin, env)
        m.controls = [int(v) for v in m.layout.first("controls").split()]
        print(f"bench: idle on the exercise screen and in the baseline, {args.idle_s:g} s ...", flush=True)
        m.idle, m.idle_base = measure_idle(args.bin, env, int(args.idle_s * 1000), m.controls[1:3])
        # The answer floor before and after the screen's answers, so that a
        # change in the machine's load meanwhile shows in both.
        print(f"bench: {args.cue_trials} right answers with real wait and sound, "
              f"between two runs of the answer floor ...", flush=True)
        m.floor = [measure_floor(args.bin, env, args.floor_trials, cues)]
        m.cue = measure_cues(args.bin, env, sound, args.cue_trials, cues)
        m.floor.append(measure_floor(args.bin, env, args.floor_trials, cues))
        m.server_ms_per_cue = [measure_server_cpu(args.bin, env, sound) for _ in range(3)]
        print(f"bench: \"conga\" after the first frame, {args.conga_runs} starts ...", flush=True)
        m.conga, m.conga_upper = measure_conga(args.bin, env, sound, args.conga_runs, cues)
        print(f"bench: memory over {args.soak_answers} right answers ...", flush=True)
        m.soak = measure_soak(args.bin, env, args.soak_answers)
    finally:
        sound.stop()
        x.stop()
        shutil.rmtree(runtime, ignore_errors=True)
    return m


def values(figures, name):
    return [float(v) for v in figures.all(name)]


def start_rows(m, args):
    """The start's two goals, against the bare window started alternately."""
    start = m.start
    f_start, b_start = start["frasolino"]["start"], start["baseline"]["start"]
    f_rss, b_rss = start["frasolino"]["rss"], start["baseline"]["rss"]
    ratio = median(f_start) / median(b_start)
    rss_ratio = median(f_rss) / median(b_rss)
    return [
        Row(f"start to first frame (median of {args.runs})", median(f_start), "ms", median(b_start), ratio,
            "<= 1.15x floor", 1.15, ratio, spread=spread(f_start)),
        Row(f"peak RSS (median of {args.runs})", median(f_rss), "MiB", median(b_rss), rss_ratio,
            "<= 1.1x floor", 1.1, rss_ratio, spread=spread(f_rss)),
    ]


def goal_rows(m, args):
    """The project's goals, each as a ratio to the floor where the bench has
    one (the bare window in the same run), with the spread of the figure."""
    answers = values(m.layout, "handler-cpu.us")
    relayouts = values(m.layout, "relayout.us")
    floor_relayouts = values(m.clicks_base, "relayout.us")
    relayout_ratio = median(relayouts) / median(floor_relayouts)
    cue = m.cue["figures"]
    count = cue.number("answers.count")
    whole_ms = cue.number("answers.process") / 100 * cue.number("answers.wall") * 1000 / count
    # Idle CPU as CPU-seconds per minute: percent of a core times 0.6.
    idle = m.idle.number("idle.process") * 0.6
    idle_base = m.idle_base.number("idle.process") * 0.6
    floor_ms = sum(m.floor) / len(m.floor)
    answer_ratio = whole_ms / floor_ms
    return start_rows(m, args) + [
        Row(f"idle, {args.idle_s:g} s, clock running", idle, "CPU-s/min", idle_base, None,
            "<= 0.05 CPU-s/min", 0.05),
        Row(f"whole right answer, all threads (mean of {count:.0f})", whole_ms, "ms", floor_ms, answer_ratio,
            "<= 0.75x floor", 0.75, answer_ratio),
        Row(f"  beside it: a wrong answer (mean of {cue.number('wrong.count'):.0f})",
            cue.number("wrong.process") / 100 * cue.number("wrong.wall") * 1000 / cue.number("wrong.count"), "ms",
            None, None, "(no goal)"),
        Row("sound server per cue (median of 3 runs of 10)", median(m.server_ms_per_cue), "ms", None, None,
            "<= 5 ms CPU", 5.0, spread=spread(m.server_ms_per_cue)),
        Row(f"cue onset after the click (median of {len(m.cue['latency'])})", median(m.cue["latency"]), "ms",
            None, None, "<= 5 ms", 5.0, spread=spread(m.cue["latency"])),
        Row(f"\"conga\" after the first frame (median of {len(m.conga)})", median(m.conga), "ms", None, None,
            "<= 300 ms", 300.0, spread=spread(m.conga)),
        Row(f"answer handler, whole road, wait 0, CPU (median of {len(answers)})", median(answers) / 1000, "ms",
            None, None, "<= 0.5 ms CPU", 0.5, spread=spread([a / 1000 for a in answers])),
        Row(f"relayout, maximized (median of {len(relayouts)})", median(relayouts) / 1000, "ms",
            median(floor_relayouts) / 1000, relayout_ratio, "<= 1x floor", 1.0, relayout_ratio,
            spread=spread([r / 1000 for r in relayouts])),
    ]


def print_start_details(m):
    start = m.start
    print(f"  start: frasolino {min(start['frasolino']['start']):.1f}..{max(start['frasolino']['start']):.1f} ms, "
          f"baseline {min(start['baseline']['start']):.1f}..{max(start['baseline']['start']):.1f} ms "
          f"(spawn to the end of the first painted frame, {m.display} 1920x1080)")
    print("  start phases, medians in ms: frasolino "
          + phases_text(start, "frasolino", ("to main()", "QApplication", "platform", "start screen load", "show",
                                             "first frame"))
          + "; baseline "
          + phases_text(start, "baseline", ("to main()", "QApplication", "controls", "show", "first frame")))
    print(f"  memory at exit: {memory_difference(start)}")


def print_details(m):
    layout, cue = m.layout, m.cue

    def ms(name, q=None):
        found = values(layout, name)
        return (median(found) if q is None else quantile(found, q)) / 1000

    print("details:")
    print_start_details(m)
    print(f"  exercise window {layout.first('window')}; the clock showed {m.idle.first('clock')} "
          f"at the end of the idle time")
    print(f"  idle CPU by thread: frasolino {threads_text(m.idle, 'idle')}; "
          f"baseline {threads_text(m.idle_base, 'idle')}")
    print(f"  \"conga\": upper bound (block arrival) median {median(m.conga_upper):.1f} ms after the first frame")
    print(f"  sound server per cue while the monitor is recorded as well: {cue['server_ms_per_cue_recorded']:.1f} ms")
    soak = ", ".join(f"{n} answers {mib:.1f} MiB" for n, mib in sorted(m.soak.items()))
    print(f"  resident memory on the real platform (feedback wait 50 ms, no grade screen): {soak}")
    print(f"  whole right answers by thread: {threads_text(cue['figures'], 'answers')}, "
          f"{cue['figures'].number('answers.wall'):.2f} s in all (click to the end of the cue's tail)")
    print(f"  roads of the answers (click to outcomeShown, the feedback second included) by thread: "
          f"{threads_text(cue['figures'], 'waits')} (the cue plays meanwhile), "
          f"{cue['figures'].number('waits.wall'):.2f} s in all")
    print("  answer's road with the wait 0, press to outcomeShown in the window thread:")
    for kind, what in (("handler", "the handler alone (button.click())"),
                       ("mouse", "a whole mouse click (the button repaints itself pressed and released)")):
        print(f"    by {what}: median {ms(kind + '.us'):.3f} ms, p90 {ms(kind + '.us', 0.9):.3f} ms; "
              f"window thread's CPU {ms(kind + '-cpu.us'):.3f} ms, p90 {ms(kind + '-cpu.us', 0.9):.3f} ms, "
              f"besides the window's repaints on the way {ms(kind + '-painting.us'):.3f} ms; with the repaint that follows "
              f"{ms(kind + '-then-painted.us'):.3f} ms")
    print("  (the baseline's click is on one of its buttons, whose handler writes one caption)")
    print(f"  one synchronous repaint of the whole window, back to back: median {ms('repaint.us'):.3f} ms")
    print(f"  relayout: {m.controls[0]} registered controls re-placed between 1920x1080 and 1366x768, "
          f"p90 {ms('relayout.us', 0.9):.3f} ms; the floor's {RELAYOUT_FLOOR_CONTROLS} plain controls "
          f"median {median(values(m.clicks_base, 'relayout.us')) / 1000:.3f} ms; each at a size not seen before "
          f"(every caption measured anew) median {ms('relayout-new.us'):.3f} ms")
    print(f"  answer floor (the screen's controls as plain Fusion widgets, the same change), whole right answer: "
          + ", ".join(f"{f:.3f}" for f in m.floor) + " ms, before and after the screen's answers")
    if cue["latency"]:
        print(f"  cue latency: min {min(cue['latency']):.1f}, max {max(cue['latency']):.1f} ms; "
              f"click to play request {median(cue['click_to_play']):.3f} ms; "
              f"upper bound (block arrival) median {median(cue['upper']):.1f} ms; "
              f"{cue['skipped']} trials unusable")
        print("    (the time on the monitor's sample line is no later than the moment the server mixed the "
              "sample, the arrival of its block at the recorder no earlier: the true figure lies between)")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin", required=True, help="folder of the built programs")
    parser.add_argument("--build-type", default="")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--idle-s", type=float, default=30)
    parser.add_argument("--cue-trials", type=int, default=12)
    parser.add_argument("--floor-trials", type=int, default=5)
    parser.add_argument("--conga-runs", type=int, default=5)
    parser.add_argument("--soak-answers", type=int, default=1000)
    parser.add_argument("--start-only", action="store_true",
                        help="measure only the start to the first frame and the peak RSS")
    args = parser.parse_args()
    m = measure_all(args)
    print()
    rows = start_rows(m, args) if args.start_only else goal_rows(m, args)
    print(render(rows, {"ms": 3, "MiB": 1, "%": 3, "CPU-s/min": 3}))
    print()
    if args.start_only:
        print("details:")
        print_start_details(m)
    else:
        print_details(m)
    return 0


if __name__ == "__main__":
    sys.exit(main())
