# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Continuous recording of the null sink's monitor, with the arrival time of
every block, so that a sample's index can be turned into a time on
CLOCK_MONOTONIC (the clock the drivers report on).

The sound server mixes the sink's samples in blocks; the monitor hands each
block over as soon as it is mixed. With n frames received by the arrival of
a block at time t, the stream started no later than t - n / rate; the
smallest such bound over thousands of blocks is the stream's origin, late by
the shortest hand-over delay only. A sample's time on that line is no later
than the time the server mixed it; the arrival of the block that holds it is
no earlier. The two bracket the true time.
"""

import array
import os
import subprocess
import threading
import time

RATE = 44100
CHANNELS = 2
FRAME_BYTES = 2 * CHANNELS


class MonitorRecorder:
    def __init__(self, env, latency_ms, source="bench.monitor"):
        self.process = subprocess.Popen(
            ["parec", f"--latency-msec={latency_ms}", "-d", source, "--raw", "--format=s16le",
             f"--rate={RATE}", f"--channels={CHANNELS}"],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.data = bytearray()
        self.arrivals = []  # (monotonic ns, frames received so far)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        fd = self.process.stdout.fileno()
        while True:
            block = os.read(fd, 1 << 16)
            now = time.monotonic_ns()
            if not block:
                return
            self.data += block
            self.arrivals.append((now, len(self.data) // FRAME_BYTES))

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.thread.join(timeout=10)

    def origin_ns(self, after_ns, span_ns=1.5e9):
        """CLOCK_MONOTONIC time of frame 0 of the recording, from the blocks
        that arrived within span_ns after after_ns. When a stream joins, the
        server rewinds the sink and mixes again what it had mixed ahead, so
        the monitor delivers that stretch twice and the line moves: only the
        blocks that came after a click lie on the line of its cue."""
        return min(t - frames * 1e9 / RATE for t, frames in self.arrivals if 0 <= t - after_ns <= span_ns)

    def block_ms(self):
        """Median length of the blocks the monitor delivered, in ms."""
        sizes = sorted(b - a for (_, a), (_, b) in zip(self.arrivals, self.arrivals[1:]) if b > a)
        return sizes[len(sizes) // 2] * 1000.0 / RATE if sizes else float("nan")

    def arrival_of_frame_ns(self, frame):
        """When the block holding the frame reached us: a time no earlier than
        the moment the server mixed that frame."""
        for t, frames in self.arrivals:
            if frames > frame:
                return t
        return None

    def samples(self):
        usable = len(self.data) - len(self.data) % 2
        values = array.array("h")
        values.frombytes(bytes(self.data[:usable]))
        return values

    def first_loud_frame(self, samples, start_frame, threshold, limit_frames):
        """Index of the first frame at or after start_frame where a channel
        exceeds the threshold, or None within limit_frames."""
        first = max(0, start_frame) * CHANNELS
        last = min(len(samples), (start_frame + limit_frames) * CHANNELS)
        for i in range(first, last):
            if abs(samples[i]) > threshold:
                return i // CHANNELS
        return None
