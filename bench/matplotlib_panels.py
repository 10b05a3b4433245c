#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The interference picture as a teacher would write it with matplotlib: three stacked panels
with wave 1, wave 2 and their sum, one point a column, redrawn for each tick of the clock on
matplotlib's Agg canvas, once with blitting (the backgrounds restored and the three lines drawn
again) and once with a full redraw of the figure. Prints the microseconds a frame of each: for
blitting the mean over one run of the packets (200 ticks), best of three; a full redraw takes
a hundred times longer, so it is timed on every fourth tick of the run, best of two.
"""

import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

COLUMNS = np.arange(290, dtype=float)
TICKS = 200


def waves(t, f1=300, f2=300, p2=180):
    envelope = np.exp(-((COLUMNS - 40 * t) ** 2) / 2000)
    wave1 = envelope * 40 * np.sin(0.4 * COLUMNS - 5 * (f1 / 100) * t)
    wave2 = envelope * 40 * np.sin(0.4 * COLUMNS - 5 * (f2 / 100) * t + p2 * np.pi / 180)
    return np.trunc(wave1), np.trunc(wave2), np.trunc(wave1 + wave2)


def figure():
    fig = plt.figure(figsize=(4.51, 4.18), dpi=100)
    panels = [fig.add_axes(box) for box in ((0.02, 0.75, 0.73, 0.21), (0.02, 0.52, 0.73, 0.21),
                                            (0.02, 0.08, 0.73, 0.42))]
    lines = []
    for axes, color, reach in zip(panels, ("red", "blue", "purple"), (44, 44, 88)):
        axes.set_xlim(0, 290)
        axes.set_ylim(-reach, reach)
        axes.axhline(0, color="black", linewidth=1.44)
        (line,) = axes.plot(COLUMNS, np.zeros_like(COLUMNS), color=color, linewidth=1.44)
        lines.append(line)
    return fig, panels, lines


def clocks(every=1):
    t = 0.0
    for tick in range(1, TICKS + 1):
        t += 0.05
        if t > 10:
            t = 0.0
        if tick % every == 0:
            yield t


def blitted_frames():
    fig, panels, lines = figure()
    for line in lines:
        line.set_animated(True)
    fig.canvas.draw()
    backgrounds = [fig.canvas.copy_from_bbox(axes.bbox) for axes in panels]
    began = time.perf_counter()
    for t in clocks():
        for line, values in zip(lines, waves(t)):
            line.set_ydata(values)
        for axes, line, background in zip(panels, lines, backgrounds):
            fig.canvas.restore_region(background)
            axes.draw_artist(line)
            fig.canvas.blit(axes.bbox)
    elapsed = time.perf_counter() - began
    plt.close(fig)
    return elapsed / TICKS


def redrawn_frames():
    fig, _, lines = figure()
    every = 4
    began = time.perf_counter()
    for t in clocks(every):
        for line, values in zip(lines, waves(t)):
            line.set_ydata(values)
        fig.canvas.draw()
    elapsed = time.perf_counter() - began
    plt.close(fig)
    return elapsed / (TICKS // every)


def main():
    print(f"matplotlib_blit {min(blitted_frames() for _ in range(3)) * 1e6:.1f}")
    print(f"matplotlib_full {min(redrawn_frames() for _ in range(2)) * 1e6:.1f}")


if __name__ == "__main__":
    main()
