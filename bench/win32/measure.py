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
- the pixels handed to the system a tick (what the program's paints cover) against the pixels
  that change a tick (the same forms and core on the desktop build, bench/changed_pixels);
- CPU a tick: the CPU time of the process (all its threads, from /proc/PID/task/*/schedstat),
  of Wine's server and of the display's Xvfb, over ten seconds of ticks, against the bare window
  showing, at the demo's rate, a square of as many pixels as the demo changes a tick, measured
  the same way; beside it, as context, the processes alone;
- ticks a second over 200 ticks at steady state (the interference after start-up, the
  oscillator after its trail's first turn), against the timer's rate.
The programs log their ticks and paints with DEMOS_TIMING_LOG=1 (platform/win32/TimingLog.h).
Each row with a goal says whether it was met, with bench/measure.py's goals.

measure.py [BUILD]: the windows preset's build folder (build/windows), whose Wine session this
starts (and stops after) if it is not running. Called by scripts/bench.sh after it builds the
windows and release presets: the Windows front end's driver.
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
# The windows preset's build folder, named on the command line (build/windows if not).
BUILD = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT / "build" / "windows"
SESSION = BUILD / "wine"
FLOOR = BUILD / "bench" / "win32" / "floor_window.exe"
BUDGET = 1 << 20


# bench/measure.py's reading of a process's CPU (all threads, to the nanosecond), its count of
# the pixels a demo changes, its table and its goals serve here too.
DESKTOP = runpy.run_path(str(ROOT / "bench" / "measure.py"))
process_cpu_seconds = DESKTOP["cpu_seconds"]
Goal = DESKTOP["Goal"]

# The same ranges of ticks as on the desktop: the oscillator's after its trail's first turn.
DEMOS = {
    "interference": {"program": BUILD / "Rividuzivozer" / "Rividuzivozer.exe", "rate": 20,
                     "ticks": DESKTOP["DEMOS"]["interference"]["ticks"]},
    "oscillator": {"program": BUILD / "Vavedivurar" / "Vavedivurar.exe", "rate": 100,
                   "ticks": DESKTOP["DEMOS"]["oscillator"]["ticks"]},
}


PREFIX = SESSION / "prefix-96"


def environment():
    return dict(os.environ, WINEPREFIX=str(PREFIX), WINEDEBUG="-all", DEMOS_TIMING_LOG="1",
                DISPLAY=":" + (SESSION / "display-shared").read_text().strip())


def servers():
    """The processes that serve every Wine program here: the prefix's wineserver and the
    display's Xvfb."""
    found = [int((SESSION / "display-shared.pid").read_text())]
    for process in Path("/proc").iterdir():
        try:
            if process.name.isdigit() and (process / "comm").read_text().startswith("wineserver") \
                    and f"WINEPREFIX={PREFIX}\0".encode() in (process / "environ").read_bytes():
                found.append(int(process.name))
        except (FileNotFoundError, PermissionError, ProcessLookupError):
            pass
    if len(found) != 2:
        raise RuntimeError(f"found {len(found) - 1} wineservers of {PREFIX}, not one")
    return found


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


class CpuATick:
    """Microseconds of CPU a tick over `seconds` after `settle`: the process's alone (`alone`) and
    with Wine's server's and Xvfb's (`served`)."""

    def __init__(self, command, settle=1.5, seconds=10.0):
        serving = servers()
        run = LoggedRun(command)
        try:
            time.sleep(settle)
            with run.lock:
                ticks0 = len(run.ticks)
            own0, served0 = run.cpu_seconds(), sum(map(process_cpu_seconds, serving))
            time.sleep(seconds)
            own1, served1 = run.cpu_seconds(), sum(map(process_cpu_seconds, serving))
            with run.lock:
                ticks1 = len(run.ticks)
        finally:
            run.stop()
        ticks = max(1, ticks1 - ticks0)
        self.alone = (own1 - own0) / ticks * 1e6
        self.served = (own1 - own0 + served1 - served0) / ticks * 1e6


def main():
    startups = int(os.environ.get("BENCH_STARTUPS", "9"))
    rounds = int(os.environ.get("BENCH_ROUNDS", "3"))
    began = time.monotonic()
    with DESKTOP["Display"]() as display:
        changed = {demo: DESKTOP["changed_pixels"](demo, display) for demo in DEMOS}
    session = ROOT / "tests" / "win32" / "wine-session.sh"
    subprocess.run([session, "start", SESSION], check=True)
    try:
        measure(startups, rounds, changed)
    finally:
        subprocess.run([session, "stop", SESSION], check=True)
    print(f"\n(measured in {time.monotonic() - began:.0f} s)")


def measure(startups, rounds, changed):
    server = subprocess.Popen(["wineserver", "-p", "-f"], env=environment())
    table = DESKTOP["Table"]("figure (Windows edition, under Wine)", "floor")
    try:
        for demo, facts in DEMOS.items():
            table.add(f"bytes of {facts['program'].name}", float(facts["program"].stat().st_size), float(BUDGET),
                      "the budget of 1 MB", unit="B", goal=DESKTOP["BUDGET_GOAL"])

        for demo, facts in DEMOS.items():
            first, last = facts["ticks"]
            run = LoggedRun([facts["program"]])
            try:
                run.wait_for_ticks(last + 1)
                handed = pixels_a_tick(run, first, last)
                with run.lock:
                    rate = (last - first) / ((run.ticks[last - 1] - run.ticks[first - 1]) / 1000)
            finally:
                run.stop()
            table.add(f"pixels handed to the system a tick, {demo}", handed, changed[demo],
                      "pixels changed a tick (the same forms on the desktop)")
            table.add(f"ticks a second, ticks {first} to {last}, {demo}", rate, float(facts["rate"]),
                      "the timer's rate", unit="/s", goal=DESKTOP["TICKS_GOAL"])

        for demo, facts in DEMOS.items():
            ours = [startup_ms([facts["program"]], True) for _ in range(startups)]
            bare = [startup_ms([FLOOR, demo, "whole"], False) for _ in range(startups)]
            table.add(f"start-up to first picture, less the first tick's wait, {demo}", statistics.median(ours) / 1000,
                      statistics.median(bare) / 1000, "bare Win32 window", unit="ms", goal=DESKTOP["STARTUP_GOAL"])

        for demo, facts in DEMOS.items():
            ours, bare = [], []
            for _ in range(rounds):
                ours.append(CpuATick([facts["program"]]))
                bare.append(CpuATick([FLOOR, demo, "square", f"{changed[demo]:.0f}"]))
            square = f"bare Win32 window, one square of {changed[demo]:.0f} px a tick"
            median = DESKTOP["median_of"]
            table.add(f"CPU a tick, process, wineserver and Xvfb, {demo}", median(ours, "served"),
                      median(bare, "served"), f"{square}, wineserver and Xvfb", unit="us", goal=DESKTOP["CPU_GOAL"])
            table.add(f"  context: the process alone, {demo}", median(ours, "alone"), median(bare, "alone"),
                      f"{square}, alone", unit="us")
    finally:
        server.terminate()
        server.wait()

    print("CPU rows count Wine's server's and the display's (Xvfb's) CPU where they say so, on both sides.\n")
    table.print()


if __name__ == "__main__":
    sys.exit(main())
