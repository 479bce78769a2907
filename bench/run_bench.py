#!/usr/bin/env python3
"""Measures Frasolino against a bare Qt Widgets window and prints one table.

Run through the build: cmake --build <build folder> --target bench
It starts a private X server and a private PulseAudio server with a null
sink, runs the drivers built beside the program, and stops both servers
again. A missed goal is reported, never turned into a failure.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time
import wave

# The harness modules are run from the source tree, which keeps no compiled copies.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))

import drivers  # noqa: E402
from monitor_recorder import RATE, MonitorRecorder  # noqa: E402
from servers import SoundServer, XServer  # noqa: E402
from table import Row, median, quantile, render  # noqa: E402

# A sample louder than 1 % of full scale (-40 dBFS) counts as audible, in the
# recording as in the cue's own file.
AUDIBLE = 0.01


def child_env(x, sound, runtime):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "PULSE_", "WAYLAND", "SDL_"))}
    env.update({"DISPLAY": x.display, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": runtime})
    env.pop("XAUTHORITY", None)
    return sound.env(env)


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


def measure_cues(bin_dir, env, trials, cues, latency_ms=20):
    """Right answers on the real exercise screen with the real one-second
    wait and real sound, recorded from the null sink's monitor."""
    gap_ms = int(1000 * (max(c["length"] for c in cues.values()) + 0.4))
    recorder = MonitorRecorder(env, latency_ms)
    time.sleep(1.0)  # the recording runs before the first click
    driver = drivers.Running([os.path.join(bin_dir, "frasolino-bench-exercise"), "--mode", "cue",
                              "--trials", str(trials), "--gap-ms", str(gap_ms)], env)
    figures = driver.wait(timeout=60 + trials * (gap_ms + 2000) / 1000)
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
        if recorder.first_loud_frame(samples, first_frame - RATE // 10, threshold, RATE // 10) is not None:
            skipped += 1
            continue
        loud = recorder.first_loud_frame(samples, first_frame, threshold, RATE)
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
    }


def measure_layout(bin_dir, env):
    _, figures = drivers.run([os.path.join(bin_dir, "frasolino-bench-exercise"), "--mode", "layout"], env)
    labels, buttons = [int(v) for v in figures.first("controls").split()[1:3]]
    _, baseline = drivers.run([os.path.join(bin_dir, "frasolino-bench-exercise"), "--mode", "bare-clicks",
                               "--labels", str(labels), "--buttons", str(buttons)], env)
    return figures, baseline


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
    sound = SoundServer()
    m = argparse.Namespace(display=x.display)
    try:
        env = child_env(x, sound, runtime)
        print(f"bench: X server {x.display}, PulseAudio null sink 'bench', build type {args.build_type or '?'}",
              flush=True)
        cues = cue_lengths(os.path.join(args.bin, "suoni"))
        print(f"bench: start screen and baseline, {args.runs} runs each ...", flush=True)
        m.start = measure_start(args.bin, env, args.runs)
        print("bench: answer handling and relayout (fake platform) ...", flush=True)
        m.layout, m.clicks_base = measure_layout(args.bin, env)
        m.controls = [int(v) for v in m.layout.first("controls").split()]
        print(f"bench: idle on the exercise screen and in the baseline, {args.idle_s:g} s ...", flush=True)
        m.idle, m.idle_base = measure_idle(args.bin, env, int(args.idle_s * 1000), m.controls[1:3])
        print(f"bench: {args.cue_trials} right answers with real wait and sound ...", flush=True)
        m.cue = measure_cues(args.bin, env, args.cue_trials, cues)
    finally:
        sound.stop()
        x.stop()
        shutil.rmtree(runtime, ignore_errors=True)
    return m


def values(figures, name):
    return [float(v) for v in figures.all(name)]


def goal_rows(m, args):
    start = m.start
    f_start, b_start = median(start["frasolino"]["start"]), median(start["baseline"]["start"])
    f_rss, b_rss = median(start["frasolino"]["rss"]), median(start["baseline"]["rss"])
    answers = values(m.layout, "handler.us")
    clicks = values(m.layout, "mouse.us")
    by_mouse, base_click = median(clicks) / 1000, median(values(m.clicks_base, "click.us")) / 1000
    relayouts = values(m.layout, "relayout.us")
    return [
        Row(f"start to first frame (median of {args.runs})", f_start, "ms", b_start, f_start / b_start,
            "<= 1.3x baseline", 1.3, f_start / b_start),
        Row(f"peak RSS (median of {args.runs})", f_rss, "MiB", b_rss, f_rss / b_rss,
            "<= 1.3x baseline", 1.3, f_rss / b_rss),
        Row(f"idle CPU, {args.idle_s:g} s, clock running", m.idle.number("idle.process"), "%",
            m.idle_base.number("idle.process"), None, "<= 0.1 % of a core", 0.1),
        Row(f"CPU in {min(10, args.cue_trials)} feedback waits", m.cue["figures"].number("waits.process"), "%",
            None, None,
            "<= 1 % of a core", 1.0),
        Row(f"answer handler, wait 0 (median of {len(answers)})", median(answers) / 1000, "ms",
            None, None, "< 1 ms", 1.0),
        Row(f"answer by mouse click, wait 0 (median of {len(clicks)})", by_mouse, "ms",
            base_click, by_mouse / base_click, "< 1 ms", 1.0),
        Row(f"relayout, maximized (median of {len(relayouts)})", median(relayouts) / 1000, "ms",
            None, None, "< 2 ms", 2.0),
        Row(f"cue latency, click to sound (median of {len(m.cue['latency'])})", median(m.cue["latency"]),
            "ms", None, None, "< 30 ms", 30.0),
    ]


def print_details(m):
    start, layout, cue = m.start, m.layout, m.cue

    def ms(name, q=None):
        found = values(layout, name)
        return (median(found) if q is None else quantile(found, q)) / 1000

    print("details:")
    print(f"  start: frasolino {min(start['frasolino']['start']):.1f}..{max(start['frasolino']['start']):.1f} ms, "
          f"baseline {min(start['baseline']['start']):.1f}..{max(start['baseline']['start']):.1f} ms "
          f"(spawn to the end of the first painted frame, {m.display} 1920x1080)")
    print("  start phases, medians in ms: frasolino "
          + phases_text(start, "frasolino", ("to main()", "QApplication", "platform", "start screen load", "show",
                                             "first frame"))
          + "; baseline "
          + phases_text(start, "baseline", ("to main()", "QApplication", "controls", "show", "first frame")))
    print(f"  memory at exit: {memory_difference(start)}")
    print(f"  exercise window {layout.first('window')}; the clock showed {m.idle.first('clock')} "
          f"at the end of the idle time")
    print(f"  idle CPU by thread: frasolino {threads_text(m.idle, 'idle')}; "
          f"baseline {threads_text(m.idle_base, 'idle')}")
    print(f"  feedback waits by thread: {threads_text(cue['figures'], 'waits')} "
          f"(the cue plays meanwhile), {cue['figures'].number('waits.wall'):.2f} s in all")
    for kind, what in (("handler", "the handler alone (button.click())"),
                       ("mouse", "a whole mouse click (the button repaints itself pressed and released)")):
        print(f"  answer by {what}: median {ms(kind + '.us'):.3f} ms, p90 {ms(kind + '.us', 0.9):.3f} ms; "
              f"window thread's CPU {ms(kind + '-cpu.us'):.3f} ms, of which paint events "
              f"{ms(kind + '-painting.us'):.3f} ms; with the repaint that follows "
              f"{ms(kind + '-then-painted.us'):.3f} ms")
    print("  (the baseline's click is on one of its buttons, whose handler writes one caption)")
    print(f"  one synchronous repaint of the whole window, back to back: median {ms('repaint.us'):.3f} ms")
    print(f"  relayout: {m.controls[0]} registered controls re-placed between 1920x1080 and 1366x768, "
          f"p90 {ms('relayout.us', 0.9):.3f} ms")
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
    args = parser.parse_args()
    m = measure_all(args)
    print()
    print(render(goal_rows(m, args), {"ms": 3, "MiB": 1, "%": 3}))
    print()
    print_details(m)
    return 0


if __name__ == "__main__":
    sys.exit(main())
