#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the browser edition's pages, each figure beside its reference, and prints one table.

measure.py [BUILD]: the web preset's build folder (build/web), its pages (BUILD/pages) and its
site (BUILD/site), in headless Chromium (bench/web/measure-pages.mjs):
- their bytes, raw and gzipped, against the budget; navigation to the first picture on the
  canvas, taken as the desktop's start-up is; the renderer main thread's time a tick (Chrome's trace),
  and its share of a core while the page stands paused beside the bare page standing idle; ticks a second in real time,
  at normal CPU speed and slowed four times. The references are the timer's rate and a bare page
  (bench/web/bare.html) of the same size that puts its picture once, or puts at the demo's rate a
  square of as many pixels as the demo changes a tick; the interference page fitted to a
  projector's 1920 x 1080 is measured beside the bare page of that size putting as many pixels
  as the page itself counts changing a tick at that zoom.
- the site's bytes beside the single-file pages'.

The pixels a demo changes a tick are counted by the desktop's build (build/release, bench/measure.py),
whose table and goals serve here too. Called by scripts/bench.sh after it builds the web and
release presets: the web front end's driver.
"""

import json
import math
import os
import runpy
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
MEASURE_PAGES = ROOT / "bench" / "web" / "measure-pages.mjs"
PAGE_BUDGET = 250_000  # bytes a page may take

DESKTOP = runpy.run_path(str(ROOT / "bench" / "measure.py"))


def figure(value):
    """A figure of measure-pages.mjs: null, where it could not be measured, is NaN."""
    return math.nan if value is None else float(value)


def site_rows(table, results, folders):
    """The site's bytes beside the single-file pages': each demo's page with its WebAssembly, and
    the whole site (index, pages, WebAssembly, worker, manifest, icons, pictures, licence)."""
    for packed, label in (("raw", ""), ("gzip", "gzip -9, ")):
        for demo, pages in results.items():
            name = pages["page"].removesuffix(".html")
            table.add(f"site bytes, {label}{demo} ({name}.html + {name}.wasm)", float(pages["siteBytes"][packed]),
                      float(pages["bytes"][packed]), "the single-file page", unit="B")
        site, single = folders["site"], folders["pages"]
        table.add(f"site bytes, {label}all {len(site['files'])} files", float(site[packed]), float(single[packed]),
                  f"the single-file pages and their index ({len(single['files'])} files)", unit="B")


def page_rows(table, changed, build):
    """The rows of the browser edition's pages; returns what went wrong in measuring them."""
    run = subprocess.run(["node", MEASURE_PAGES] + [f"{demo}={changed[demo]:.0f}" for demo in changed],
                         env=dict(os.environ, PAGES=str(build / "pages"), SITE=str(build / "site")),
                         capture_output=True, text=True)
    if run.returncode != 0:
        return [f"bench/web/measure-pages.mjs failed: {run.stderr.strip()}"]
    results = json.loads(run.stdout)
    fitted = results.pop("fitted")
    folders = results.pop("folders")
    notes = []
    for demo, pages in results.items():
        name = f"{demo} ({pages['page']})"
        table.add(f"page bytes, {name}", float(pages["bytes"]["raw"]), float(PAGE_BUDGET), "the budget of 250 KB",
                  unit="B", goal=DESKTOP["BUDGET_GOAL"])
        table.add(f"page bytes, gzip -9, {name}", float(pages["bytes"]["gzip"]), float(PAGE_BUDGET),
                  "the budget of 250 KB", unit="B", goal=DESKTOP["BUDGET_GOAL"])
    site_rows(table, results, folders)
    for demo, pages in results.items():
        pictures = pages["firstPictureMs"]
        table.add(f"page: navigation to first picture, less the first tick's wait, {demo}", figure(pictures["page"]) / 1000,
                  figure(pictures["bare"]) / 1000, "bare page, its canvas put once", unit="ms", goal=DESKTOP["PAGE_PICTURE_GOAL"])
        table.add(f"site: navigation to first picture at the first visit, less the first tick's wait, {demo}",
                  figure(pictures["site"]) / 1000, figure(pictures["bare"]) / 1000,
                  "bare page, its canvas put once", unit="ms", goal=DESKTOP["SITE_PICTURE_GOAL"])
    for demo, pages in results.items():
        ticks = pages["mainThreadUsPerTick"]
        table.add(f"page: main-thread time a tick, {demo}", figure(ticks["page"]), figure(ticks["bare"]),
                  f"bare page, one square of {changed[demo]:.0f} px a tick", unit="us", goal=DESKTOP["CPU_GOAL"])
    paused_rows(table, results)
    ticks = fitted["mainThreadUsPerTick"]
    size = f"{fitted['viewport']['width']} x {fitted['viewport']['height']}"
    table.add(f"page: main-thread time a tick, interference fitted to {size} (zoom {figure(fitted['zoom']):.2f})",
              figure(ticks["page"]), figure(ticks["bare"]),
              f"bare page of {size}, one square of {figure(fitted['changedPixels']):.0f} px a tick "
              "(the page's own count at that zoom)", unit="us", goal=DESKTOP["CPU_GOAL"])
    for demo, pages in results.items():
        rates = pages["ticksPerSecond"]
        table.add(f"page: ticks a second, {demo}", figure(rates["normal"]), float(rates["rate"]), "the timer's rate",
                  unit="/s", goal=DESKTOP["TICKS_GOAL"])
        table.add(f"page: ticks a second, CPU slowed {rates['slowdown']}x, {demo}", figure(rates["slowed"]),
                  float(rates["rate"]), "the timer's rate", unit="/s", goal=DESKTOP["TICKS_GOAL"])
    for demo, pages in list(results.items()) + [("fitted", fitted)]:
        notes += [f"{pages['page']}: {error}" for error in pages["errors"]]
        notes += [f"bare page beside {pages['page']}: {error}" for error in pages["bareErrors"]]
    return notes


def paused_rows(table, results):
    """A paused page's main-thread share of a core beside the bare page standing idle."""
    for demo, pages in results.items():
        share = pages["pausedMainThreadShare"]
        table.add(f"page: paused page's main-thread CPU, {demo}", figure(share["page"]), figure(share["bare"]),
                  "idle bare page, its canvas put once", unit="%", goal=DESKTOP["PAUSED_GOAL"])


def main():
    build = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT / "build" / "web"
    began = time.monotonic()
    with DESKTOP["Display"]() as display:
        changed = {demo: DESKTOP["changed_pixels"](demo, display) for demo in DESKTOP["DEMOS"]}
    table = DESKTOP["Table"]("figure (the pages, in headless Chromium)")
    notes = page_rows(table, changed, build)
    table.print()
    if notes:
        print("\nWhile measuring the pages:")
        for note in notes:
            print(f"  {note}")
    print(f"\n(measured in {time.monotonic() - began:.0f} s)")


if __name__ == "__main__":
    sys.exit(main())
