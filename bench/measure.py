#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures both demos as they run, each beside its reference, and prints one table.

Every figure comes from this run, on virtual displays (Xvfb) of its own:

- instructions a tick of the real program (callgrind, one dump after every tick, over a
  fixed range of ticks well after start-up), beside bare Qt windows of the same size and rate
  that show again, from a ready picture, the whole window or one square of as many pixels as the
  demo changes (bench/floor_window);
- the display server's instructions a tick while each of them runs (Xvfb under callgrind);
- the pixels handed to Qt a tick (what Qt's qt.widgets.painting log says it painted of the
  window) against the pixels that changed (bench/changed_pixels);
- the CPU share of one core of each program, read to the nanosecond from the schedstat of every
  thread, with the display server's (its Xvfb's) added on both sides, against the bare window
  showing one square of as many pixels as the demo changes a tick, in alternating rounds, at the
  design size and with both twice as large (the demo at zoom 2, its changed pixels counted at
  that zoom); beside it, as context, the program alone and the bare window showing all of itself;
  peak resident memory; ticks a second reached; start-up to the first picture;
- the CPU share of each demo paused (a click on its picture, as its user pauses it) against the
  bare window idle, with no timer at all, the display server counted on both sides;
- DrawPanels a frame (bench/bench_panels) against the same three panels drawn with matplotlib
  (bench/matplotlib_panels.py);

Every row with a goal says whether this run met it: CPU at most 1.25 times the changed-pixel
floor, a paused window at most 1.1 times an idle one, start-up at most 1.3 times the bare
window's, a page's first picture at most 1.5 times the bare page's (the site's, 1.3), bytes
within the budget, ticks a second within 0.5 % of the timer's rate. The goals are fixed here,
never fitted to a figure: a row that misses one says so.

Called by scripts/bench.sh after it builds the release preset: the desktop front end's driver.
The other front ends' drivers (bench/web/measure.py, bench/win32/measure.py) take from here
the count of the pixels a demo changes, the table and the goals.
"""

import json
import math
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Ticks are counted from the first timer event, as the programs log them; the ranges lie well
# after start-up. The interference range is one whole run of the packets (200 ticks); the
# oscillator's starts after its first turn, when the trail is drawn over itself.
DEMOS = {
    "interference": {"name": "Rividuzivozer", "rate": 20, "ticks": (21, 220)},
    "oscillator": {"name": "Vavedivurar", "rate": 100, "ticks": (401, 600)},
}


def use_build(build):
    """Measures the programs and floors of this build folder."""
    global BUILD, FLOOR, CLICK
    BUILD = build
    FLOOR = BUILD / "bench" / "floor_window"
    CLICK = BUILD / "bench" / "click_window"
    for facts in DEMOS.values():
        facts["program"] = BUILD / facts["name"] / facts["name"]


# The release build's, unless measure.py is told another; the other front ends' drivers count
# the pixels a demo changes with it.
use_build(ROOT / "build" / "release")

TICK_RULE = "demos.timer.debug=true"
PAINT_RULE = "qt.widgets.painting=true"  # its messages are of the info level
MESSAGE_PATTERN = "%{time process} %{category}: %{message}"
DRAWING = re.compile(r"Drawing (QRegion\(.*?\)) of QWidget\(0x")
RECT = re.compile(r"(-?\d+),(-?\d+) (\d+)x(\d+)")


class Display:
    """An Xvfb of its own, optionally run under callgrind."""

    def __init__(self, callgrind=False, screen="1024x768"):
        read_end, write_end = os.pipe()
        command = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{screen}x24", "-nolisten", "tcp"]
        if callgrind:
            self.profile = tempfile.NamedTemporaryFile(prefix="xvfb-callgrind-", delete=False).name
            command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={self.profile}"] + command
        self.process = subprocess.Popen(command, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as ready:
            number = ready.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.environment = dict(os.environ, DISPLAY=f":{number}", QT_QPA_PLATFORM="xcb")
        self.environment.pop("WAYLAND_DISPLAY", None)

    def instructions(self):
        """The server's instruction count so far (when run under callgrind)."""
        report = subprocess.run(["callgrind_control", "-e", "Ir", str(self.process.pid)],
                                capture_output=True, text=True, check=True).stdout
        return int(report.strip().splitlines()[-1].split()[-1].replace(",", ""))

    def close(self):
        self.process.terminate()
        self.process.wait()
        if hasattr(self, "profile"):
            os.unlink(self.profile)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


def start(command, display, rules=None, stderr=subprocess.DEVNULL):
    environment = dict(display.environment, QT_MESSAGE_PATTERN=MESSAGE_PATTERN)
    if rules:
        environment["QT_LOGGING_RULES"] = ";".join(rules)
    return subprocess.Popen([str(part) for part in command], env=environment, stdout=subprocess.DEVNULL,
                            stderr=stderr, text=True)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def region_area(region):
    rects = [tuple(map(int, match)) for match in RECT.findall(region)]
    if len(rects) > 1:
        rects = rects[1:]  # a region of several rectangles lists its bounds first
    return sum(w * h for _, _, w, h in rects)


class LoggedRun:
    """A program run until its tick `last`, its ticks and the paintings of its window logged."""

    def __init__(self, command, display, last):
        self.tick_stamps = []
        self.painted = {}  # tick -> pixels of the window painted after it
        process = start(command, display, [TICK_RULE, PAINT_RULE], subprocess.PIPE)
        for line in process.stderr:
            stamp, _, message = line.strip().partition(" ")
            if message.startswith("demos.timer: tick"):
                if len(self.tick_stamps) == last:
                    break
                self.tick_stamps.append(float(stamp))
            elif self.tick_stamps:
                drawing = DRAWING.search(message)
                if drawing:
                    tick = len(self.tick_stamps)
                    self.painted[tick] = self.painted.get(tick, 0) + region_area(drawing.group(1))
        stop(process)

    def painted_per_tick(self, first, last):
        return sum(self.painted.get(tick, 0) for tick in range(first, last + 1)) / (last - first + 1)

    def ticks_per_second(self, first, last):
        return (last - first) / (self.tick_stamps[last - 1] - self.tick_stamps[first - 1])


# What a tick ends with: a demo's timer's Fire (its frame clock may run a late tick and the next
# in one of Qt's timer events, which valgrind's slowness makes common), the bare window's Qt timer.
DEMO_TICK = "TTimer::Fire*"
FLOOR_TICK = "QTimer::timeout*"


def instructions_per_tick(command, display, first, last, tick):
    """The client's instructions from the end of tick first - 1 to the end of tick last, a tick
    ending with a call of the function `tick` names."""
    with tempfile.TemporaryDirectory(prefix="callgrind-") as directory:
        process = subprocess.Popen(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={directory}/out", f"--dump-after={tick}",
             "--dump-instr=no"] + [str(part) for part in command],
            env=display.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        last_dump = Path(directory) / f"out.{last}"
        while not last_dump.exists() and process.poll() is None:
            time.sleep(0.2)
        time.sleep(0.5)  # the dump is complete once written; give it time to close
        stop(process)
        total = 0
        for tick in range(first, last + 1):
            summary = re.search(r"^summary: (\d+)", (Path(directory) / f"out.{tick}").read_text(), re.M)
            total += int(summary.group(1))
        return total / (last - first + 1)


def server_instructions_per_tick(command, first, last):
    """The display server's instructions between the client's ticks first and last."""
    with Display(callgrind=True) as display:
        process = start(command, display, [TICK_RULE], subprocess.PIPE)
        ticks = 0
        counts = {}
        for line in process.stderr:
            if "demos.timer: tick" in line:
                ticks += 1
                if ticks in (first, last):
                    counts[ticks] = display.instructions()
                if ticks == last:
                    break
        stop(process)
    return (counts[last] - counts[first]) / (last - first)


def cpu_seconds(pid):
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e9


def peak_resident_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return math.nan


class CpuRound:
    """A program's share of one core over `seconds` after `settle`: its own (`alone`) and with
    its display server's (`served`); and its peak resident memory. `prepare(process, display)`
    runs once it has settled, before the measuring."""

    def __init__(self, command, display, prepare=None, settle=1.5, seconds=4.0):
        process = start(command, display)
        try:
            time.sleep(settle)
            if prepare:
                prepare(process, display)
            server = display.process.pid
            own0, server0, wall0 = cpu_seconds(process.pid), cpu_seconds(server), time.monotonic()
            time.sleep(seconds)
            own1, server1, wall1 = cpu_seconds(process.pid), cpu_seconds(server), time.monotonic()
            self.peak = peak_resident_mb(process.pid)
        finally:
            stop(process)
        self.alone = (own1 - own0) / (wall1 - wall0)
        self.served = (own1 - own0 + server1 - server0) / (wall1 - wall0)


ON_THE_PICTURE = (160, 60)  # a point of either window that no control covers


def pause(process, display):
    """Pauses a demo as its user does, by a click on its picture, and waits until its caption
    says it is paused and its last picture has been shown. A click that reached the window
    before it took input is given again."""
    for _ in range(3):
        window = subprocess.run([CLICK, str(process.pid)] + [str(at) for at in ON_THE_PICTURE],
                                env=display.environment, capture_output=True, text=True, check=True).stdout.strip()
        for _ in range(30):
            caption = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME"], capture_output=True, text=True,
                                     env=dict(display.environment, LC_ALL="C.UTF-8")).stdout
            if "megállítva" in caption:
                time.sleep(0.5)
                return
            time.sleep(0.1)
    raise RuntimeError(f"a click on {process.args[0]} did not pause it")


def startup_seconds(command, display, has_ticks):
    """From starting the program to the first picture of its window with content. For a demo
    that is the first painting after its first tick, less the time the shown window waited for
    that tick; for a bare window, its first painting."""
    began = time.monotonic()
    process = start(command, display, [TICK_RULE, PAINT_RULE], subprocess.PIPE)
    first_painting = first_tick = None
    for line in process.stderr:
        now = time.monotonic()
        if "demos.timer: tick" in line and first_tick is None:
            first_tick = now
        elif DRAWING.search(line):
            if first_painting is None:
                first_painting = now
            if not has_ticks or first_tick is not None:
                stop(process)
                waited = max(0.0, first_tick - first_painting) if has_ticks else 0.0
                return now - began - waited
    stop(process)
    return math.nan


def changed_pixels(demo, display, zoom=1):
    first, last = DEMOS[demo]["ticks"]
    zoomed = ["--zoom", str(zoom)] if zoom != 1 else []
    return float(subprocess.run([BUILD / "bench" / "changed_pixels", demo, str(first), str(last)] + zoomed,
                                env=display.environment, capture_output=True, text=True, check=True).stdout)


def median_of(rounds, figure):
    return statistics.median(getattr(measured, figure) for measured in rounds)


def cpu_rows(table, changed, rounds):
    """CPU share of each demo running and paused, against its floors, in alternating rounds:
    the goal is read against the bare window showing a square of the pixels the demo changes;
    the same window showing all of itself is context. Peak memory comes with them."""
    kinds = ("ours", "square", "whole", "paused", "idle")
    measured = {demo: {kind: [] for kind in kinds} for demo in DEMOS}
    with Display() as display:
        for _ in range(rounds):
            for demo, facts in DEMOS.items():
                commands = {"ours": [facts["program"]], "square": [FLOOR, demo, "square", f"{changed[demo]:.0f}"],
                            "whole": [FLOOR, demo, "whole"], "paused": [facts["program"]], "idle": [FLOOR, demo, "idle"]}
                for kind in kinds:
                    prepare = pause if kind == "paused" else None
                    measured[demo][kind].append(CpuRound(commands[kind], display, prepare))
    for demo, runs in measured.items():
        square = f"bare window, one square of {changed[demo]:.0f} px a tick"
        table.add(f"CPU share of one core, program and Xvfb, {demo}", median_of(runs["ours"], "served"),
                  median_of(runs["square"], "served"), f"{square}, and Xvfb", unit="%", goal=CPU_GOAL)
        table.add(f"  context: the program alone, {demo}", median_of(runs["ours"], "alone"),
                  median_of(runs["square"], "alone"), f"{square}, alone", unit="%")
        table.add(f"  context: program and Xvfb, {demo}", median_of(runs["ours"], "served"),
                  median_of(runs["whole"], "served"), "bare window, whole window a tick, and Xvfb", unit="%")
    for demo, runs in measured.items():
        table.add(f"CPU share of one core paused (a click on the picture), program and Xvfb, {demo}",
                  median_of(runs["paused"], "served"), median_of(runs["idle"], "served"),
                  "bare window idle, no timer, and Xvfb", unit="%", goal=PAUSED_GOAL)
    for demo, runs in measured.items():
        table.add(f"peak resident memory, {demo}", median_of(runs["ours"], "peak"), median_of(runs["square"], "peak"),
                  "bare window", unit="MB")


def zoomed_cpu_rows(table, rounds, zoom=2):
    """CPU share of each demo started at `zoom` against bare windows of that size, as cpu_rows,
    on a screen with room for both; the changed pixels counted at that zoom."""
    with Display(screen="1920x1080") as display:
        changed = {demo: changed_pixels(demo, display, zoom) for demo in DEMOS}
        measured = {demo: ([], [], []) for demo in DEMOS}
        for _ in range(rounds):
            for demo, facts in DEMOS.items():
                zoomed = ["--zoom", str(zoom)]
                ours, square, whole = measured[demo]
                ours.append(CpuRound([facts["program"]] + zoomed, display))
                square.append(CpuRound([FLOOR, demo, "square", f"{changed[demo]:.0f}"] + zoomed, display))
                whole.append(CpuRound([FLOOR, demo, "whole"] + zoomed, display))
    for demo, (ours, square, whole) in measured.items():
        table.add(f"CPU share of one core at zoom {zoom}, program and Xvfb, {demo}", median_of(ours, "served"),
                  median_of(square, "served"),
                  f"bare window {zoom} times the size, one square of {changed[demo]:.0f} px a tick, and Xvfb",
                  unit="%", goal=CPU_GOAL)
        table.add(f"  context: at zoom {zoom}, program and Xvfb, {demo}", median_of(ours, "served"),
                  median_of(whole, "served"), f"bare window {zoom} times the size, whole window a tick, and Xvfb",
                  unit="%")


def busy_core():
    return subprocess.Popen([sys.executable, "-c", "while True: pass"])


def panel_frames():
    """Microseconds a frame: DrawPanels and its floors from Google Benchmark, and matplotlib."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([BUILD / "bench" / "bench_panels", f"--benchmark_out={out.name}", "--benchmark_out_format=json",
                        "--benchmark_min_time=0.5"], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        results = json.load(open(out.name))["benchmarks"]
    frames = {result["name"]: result["real_time"] / 1000 for result in results if result.get("run_type") == "iteration"}
    plotted = subprocess.run([sys.executable, ROOT / "bench" / "matplotlib_panels.py"], capture_output=True, text=True,
                             check=True).stdout
    for line in plotted.splitlines():
        name, value = line.split()
        frames[name] = float(value)
    return frames


class Goal:
    """What ours must be beside its reference for a row to pass, and how the table says it.
    Read as a product, not a ratio, so that nothing beside nothing (a paused window's CPU
    beside an idle one's) is judged too."""

    def __init__(self, text, met):
        self.text = text
        self.met = met

    @staticmethod
    def at_most(limit):
        return Goal(f"<= {limit:g} x", lambda ours, reference: ours <= limit * reference)

    @staticmethod
    def within(share):
        return Goal(f"within {share * 100:g} %", lambda ours, reference: abs(ours - reference) <= share * reference)


CPU_GOAL = Goal.at_most(1.25)
PAUSED_GOAL = Goal.at_most(1.1)
STARTUP_GOAL = Goal.at_most(1.3)
PAGE_PICTURE_GOAL = Goal.at_most(1.5)
SITE_PICTURE_GOAL = Goal.at_most(1.3)
BUDGET_GOAL = Goal("within budget", lambda ours, budget: ours <= budget)
TICKS_GOAL = Goal.within(0.005)


class Table:
    """Rows of figure, ours, reference, what the reference is, ours / reference (for the frame
    rows, where the reference is the slower, reference / ours), the row's goal, if it has one,
    and whether it was met."""

    def __init__(self, title="figure", reference_title="reference"):
        ratio_title = "ours/ref" if reference_title == "reference" else f"ours/{reference_title}"
        self.header = (title, "ours", reference_title, f"{reference_title} is", ratio_title, "goal", "met")
        self.rows = []

    def add(self, figure, ours, reference, reference_name, unit="", reference_over_ours=False, goal=None):
        measured = not (math.isnan(ours) or math.isnan(reference))
        if not (measured and reference) or (reference_over_ours and not ours):
            ratio = "-"
        elif reference_over_ours:
            ratio = f"ref/ours {reference / ours:.1f} x"
        else:
            ratio = f"{ours / reference:.2f} x"
        if goal is None:
            verdict = ""
        elif not measured:
            verdict = "not measured"
        else:
            verdict = "met" if goal.met(ours, reference) else "MISSED"
        self.rows.append((figure, format_value(ours, unit), format_value(reference, unit), reference_name, ratio,
                          goal.text if goal else "", verdict))

    def print(self):
        widths = [max(len(row[i]) for row in self.rows + [self.header]) for i in range(len(self.header))]
        for row in [self.header] + self.rows:
            print("  ".join(cell.ljust(width) if i in (0, 3, 5, 6) else cell.rjust(width)
                            for i, (cell, width) in enumerate(zip(row, widths))).rstrip())
        verdicts = [row[6] for row in self.rows if row[5]]
        missed, unmeasured = verdicts.count("MISSED"), verdicts.count("not measured")
        print(f"\n{verdicts.count('met')} of {len(verdicts)} goals met" + (f", {missed} MISSED" if missed else "")
              + (f", {unmeasured} not measured" if unmeasured else ""))


def format_value(value, unit):
    if isinstance(value, float) and math.isnan(value):
        return "-"
    if unit == "%":
        return f"{value * 100:.2f} %"
    if unit == "MB":
        return f"{value:.1f} MB"
    if unit == "ms":
        return f"{value * 1000:.0f} ms"
    if unit == "us":
        return f"{value:.1f} us"
    if unit == "/s":
        return f"{value:.2f}"
    if unit == "B":
        return f"{value:,.0f} B"
    return f"{value:,.0f}"


PARTS = ("instructions", "pixels", "cpu", "startup", "frames")


def measure(rounds, startups, parts):
    table = Table()
    with Display() as display:
        changed = {demo: changed_pixels(demo, display) for demo in DEMOS}
    floors = {demo: ([FLOOR, demo, "whole"], [FLOOR, demo, "square", f"{changed[demo]:.0f}"]) for demo in DEMOS}
    square_name = {demo: f"bare window, one square of {changed[demo]:.0f} px" for demo in DEMOS}

    if "instructions" in parts:
        for demo, facts in DEMOS.items():
            first, last = facts["ticks"]
            whole, square = floors[demo]
            with Display() as display:
                ours = instructions_per_tick([facts["program"]], display, first, last, DEMO_TICK)
                for floor, name in ((whole, "bare window, whole window"), (square, square_name[demo])):
                    table.add(f"instructions a tick, the program alone, {demo}", ours,
                              instructions_per_tick(floor, display, first, last, FLOOR_TICK), name)
        for demo, facts in DEMOS.items():
            first, last = facts["ticks"]
            whole, square = floors[demo]
            ours = server_instructions_per_tick([facts["program"]], first, last)
            for floor, name in ((whole, "bare window, whole window"), (square, square_name[demo])):
                table.add(f"Xvfb's instructions a tick, {demo}", ours,
                          server_instructions_per_tick(floor, first, last), name)

    if "pixels" in parts:
        with Display() as display:
            for demo, facts in DEMOS.items():
                first, last = facts["ticks"]
                run = LoggedRun([facts["program"]], display, last)
                table.add(f"pixels handed to Qt a tick, {demo}", run.painted_per_tick(first, last), changed[demo],
                          "pixels changed a tick")
                table.add(f"ticks a second, {demo}", run.ticks_per_second(21, last), float(facts["rate"]),
                          "the timer's rate", unit="/s", goal=TICKS_GOAL)
            busy = busy_core()
            try:
                for demo, facts in DEMOS.items():
                    run = LoggedRun([facts["program"]], display, facts["ticks"][1])
                    table.add(f"ticks a second, one core busy, {demo}", run.ticks_per_second(21, facts["ticks"][1]),
                              float(facts["rate"]), "the timer's rate", unit="/s", goal=TICKS_GOAL)
            finally:
                busy.kill()
                busy.wait()

    if "cpu" in parts:
        cpu_rows(table, changed, rounds)
        zoomed_cpu_rows(table, rounds)

    if "startup" in parts:
        with Display() as display:
            for demo, facts in DEMOS.items():
                ours, bare = [], []
                for _ in range(startups):
                    ours.append(startup_seconds([facts["program"]], display, True))
                    bare.append(startup_seconds(floors[demo][0], display, False))
                table.add(f"start-up to first picture, less the first tick's wait, {demo}", statistics.median(ours),
                          statistics.median(bare), "bare window", unit="ms", goal=STARTUP_GOAL)

    if "frames" in parts:
        frame_rows(table)
    if {"instructions", "cpu"} & set(parts):
        print("CPU rows count the display server's CPU (Xvfb's) where they say 'and Xvfb', on both sides;")
        print("instructions rows count the program alone, and Xvfb's instructions rows the display server alone.\n")
    table.print()


def frame_rows(table):
    frames = panel_frames()
    ours = frames["BM_DrawPanels"]
    for name, reference in (("matplotlib_blit", "matplotlib (Agg), blitting"),
                            ("matplotlib_full", "matplotlib (Agg), full redraw"),
                            ("BM_QPainterPanels", "QPainter polylines, full redraw"),
                            ("BM_DrawPanelsAfresh", "DrawPanels onto a picture it never saw"),
                            ("BM_WaveValues", "the 870 column values alone, every column computed")):
        if name in frames:
            table.add("DrawPanels a frame", ours, frames[name], reference, unit="us", reference_over_ours=True)


def main():
    """measure.py [BUILD] [PART ...]: the release build's folder (build/release), and only the
    parts named (of PARTS), or all of them."""
    arguments = sys.argv[1:]
    if arguments and arguments[0] not in PARTS:
        use_build(Path(arguments.pop(0)).resolve())
    parts = arguments or PARTS
    unknown = set(parts) - set(PARTS)
    if unknown:
        sys.exit(f"measure.py: no part named {', '.join(sorted(unknown))}; the parts are {', '.join(PARTS)}")
    rounds = int(os.environ.get("BENCH_ROUNDS", "3"))
    startups = int(os.environ.get("BENCH_STARTUPS", "9"))
    began = time.monotonic()
    measure(rounds, startups, parts)
    print(f"\n(measured in {time.monotonic() - began:.0f} s)")


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.default_int_handler)
    main()
