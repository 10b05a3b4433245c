#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the Windows edition under Wine, each figure beside its floor, and prints one table.

Every figure comes from this run, on the virtual display and in the Wine prefix of the windows
preset's test session (tests/win32/wine-session.sh), with Wine's server kept running throughout:

- the bytes of each .exe against the budget of 1 MB;
- start-up to the first picture: from starting the program to its first paint after its first
  tick, less the time the shown window waited for that tick, against a bare Win32 window of the
  same size to its first paint (bench/win32/floor_window);
- CPU a tick: the process's CPU time (all its threads, from /proc/PID/task/*/schedstat) over ten
  seconds of ticks, against the bare window showing, at the demo's rate, a square of as many
  pixels as the demo hands the system a tick;
- ticks a second over 200 ticks after start-up, against the timer's rate.
The programs log their ticks and paints with DEMOS_TIMING_LOG=1 (platform/win32/TimingLog.h).

Called by scripts/bench.sh, which builds the windows preset and starts its Wine session first.
"""

import math
import os
import runpy
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
BUILD = ROOT / "build" / "windows"
SESSION = BUILD / "wine"
FLOOR = BUILD / "bench" / "win32" / "floor_window.exe"
BUDGET = 1 << 20


# bench/measure.py's reading of a process's CPU (all threads, to the nanosecond) serves here too.
process_cpu_seconds = runpy.run_path(str(ROOT / "bench" / "measure.py"))["cpu_seconds"]

DEMOS = {
    "interference": {"program": BUILD / "Rividuzivozer" / "Rividuzivozer.exe", "rate": 20, "ticks": (21, 220)},
    "oscillator": {"program": BUILD / "Vavedivurar" / "Vavedivurar.exe", "rate": 100, "ticks": (101, 300)},
}


def environment():
    return dict(os.environ, WINEPREFIX=str(SESSION / "prefix-96"), WINEDEBUG="-all", DEMOS_TIMING_LOG="1",
                DISPLAY=":" + (SESSION / "display-shared").read_text().strip())


class LoggedRun:
    """A program run under Wine, its log of ticks and paints read as it comes."""

    def __init__(self, command):
        self.began = time.time()
        self.process = subprocess.Popen(["wine"] + [str(part) for part in command], env=environment(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.ticks = []     # wall-clock milliseconds
        self.paints = []    # (milliseconds, pixels)
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stderr:
            parts = line.split()
            if len(parts) < 2:
                continue
            with self.lock:
                if parts[0] == "tick":
                    self.ticks.append(float(parts[1]))
                elif parts[0] == "painted" and len(parts) == 3:
                    self.paints.append((float(parts[1]), int(parts[2])))

    def wait_for_ticks(self, count, limit=60):
        end = time.time() + limit
        while time.time() < end:
            with self.lock:
                if len(self.ticks) >= count:
                    return True
            time.sleep(0.01)
        return False

    def wait_for_paint(self, after_tick, limit=30):
        """The first paint after the program's first tick (or its first at all)."""
        end = time.time() + limit
        while time.time() < end:
            with self.lock:
                first_tick = self.ticks[0] if self.ticks else None
                for at, _ in self.paints:
                    if not after_tick or (first_tick is not None and at > first_tick):
                        return at, first_tick
            time.sleep(0.002)
        return None, None

    def cpu_seconds(self):
        return process_cpu_seconds(self.process.pid)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def pixels_a_tick(run, first, last):
    """Pixels painted after ticks first to last, on average."""
    with run.lock:
        start, end = run.ticks[first - 1], run.ticks[last]
        painted = sum(pixels for at, pixels in run.paints if start < at <= end)
    return painted / (last - first + 1)


def startup_ms(command, after_tick):
    run = LoggedRun(command)
    try:
        painted, first_tick = run.wait_for_paint(after_tick)
        if painted is None:
            return math.nan
        first_paint = run.paints[0][0]
        waited = max(0.0, first_tick - first_paint) if after_tick else 0.0
        return painted - run.began * 1000 - waited
    finally:
        run.stop()


def cpu_a_tick(command, settle=1.5, seconds=10.0):
    run = LoggedRun(command)
    try:
        time.sleep(settle)
        with run.lock:
            ticks0 = len(run.ticks)
        cpu0 = run.cpu_seconds()
        time.sleep(seconds)
        cpu1 = run.cpu_seconds()
        with run.lock:
            ticks1 = len(run.ticks)
        return (cpu1 - cpu0) / max(1, ticks1 - ticks0) * 1e6
    finally:
        run.stop()


def row(rows, figure, ours, floor, floor_name, unit):
    ratio = f"{ours / floor:.3f} x" if floor and not math.isnan(ours) and not math.isnan(floor) else "-"
    rows.append((figure, f"{ours:,.{0 if unit in ('B', 'us', 'ms') else 2}f} {unit}".strip(),
                 f"{floor:,.{0 if unit in ('B', 'us', 'ms') else 2}f} {unit}".strip(), floor_name, ratio))


def main():
    startups = int(os.environ.get("BENCH_STARTUPS", "9"))
    rounds = int(os.environ.get("BENCH_ROUNDS", "3"))
    began = time.monotonic()
    server = subprocess.Popen(["wineserver", "-p", "-f"], env=environment())
    rows = []
    try:
        for demo, facts in DEMOS.items():
            row(rows, f"bytes of {facts['program'].name}", float(facts["program"].stat().st_size), float(BUDGET),
                "the budget of 1 MB", "B")

        changed = {}
        for demo, facts in DEMOS.items():
            first, last = facts["ticks"]
            run = LoggedRun([facts["program"]])
            try:
                run.wait_for_ticks(last + 1)
                changed[demo] = pixels_a_tick(run, first, last)
                with run.lock:
                    rate = (last - first) / ((run.ticks[last - 1] - run.ticks[first - 1]) / 1000)
            finally:
                run.stop()
            row(rows, f"ticks a second, {demo}", rate, float(facts["rate"]), "the timer's rate", "/s")

        for demo, facts in DEMOS.items():
            ours = [startup_ms([facts["program"]], True) for _ in range(startups)]
            bare = [startup_ms([FLOOR, demo, "whole"], False) for _ in range(startups)]
            row(rows, f"start-up to first picture, less the first tick's wait, {demo}", statistics.median(ours),
                statistics.median(bare), "bare Win32 window", "ms")

        for demo, facts in DEMOS.items():
            ours, bare = [], []
            for _ in range(rounds):
                ours.append(cpu_a_tick([facts["program"]]))
                bare.append(cpu_a_tick([FLOOR, demo, "square", f"{changed[demo]:.0f}"]))
            row(rows, f"CPU a tick, {demo}", statistics.median(ours), statistics.median(bare),
                f"bare Win32 window, one square of {changed[demo]:.0f} px a tick", "us")
    finally:
        server.terminate()
        server.wait()

    header = ("figure (Windows edition, under Wine)", "ours", "floor", "floor is", "ours/floor")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(5)]
    for r in [header] + rows:
        print("  ".join(cell.ljust(w) if i in (0, 3) else cell.rjust(w) for i, (cell, w) in enumerate(zip(r, widths))))
    print(f"\n(measured in {time.monotonic() - began:.0f} s)")


if __name__ == "__main__":
    sys.exit(main())
