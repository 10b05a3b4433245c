// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the browser edition's two pages in headless Chromium, each figure beside a bare page
// (bench/web/bare.html) measured the same way, and prints the figures as JSON for
// bench/measure.py to put in its table:
//   - the bytes of each page, raw and gzipped at level 9; of the site's page and its WebAssembly,
//     and of the whole site (platform/web/site/), beside them;
//   - from navigation to the first picture on the canvas (the canvas shown and holding pixels
//     other than the blank canvas's black; for a demo, with what its first tick draws, less the
//     wait for that tick, as the desktop's start-up is taken), the median of several loads, each
//     in a fresh browser context, beside the bare page that puts a picture of the same size once;
//     so too the site's page, its first visit, with its WebAssembly a file of its own;
//   - the renderer main thread's time a tick: the union of its top-level tasks in Chrome's trace
//     between two marks a few seconds apart, over the ticks run between them, the median of a few
//     rounds taken by turns, beside the bare page putting, on the same fixed-step clock and rate,
//     a square of as many pixels as the demo changes a tick;
//   - the renderer main thread's share of a core while the page stands paused, beside the bare
//     page standing idle with its picture put once (a paused page should cost nothing a tick);
//   - ticks a second in real time while the page is visible, at normal CPU speed and with the
//     CPU slowed four times (Emulation.setCPUThrottlingRate), over twice the seconds measured;
//   - Rividuzivozer fitted to a projector's 1920 x 1080 (the zoom it chooses there, about 2.58):
//     the pixels of its canvas that change a tick, counted on the page itself over a run of the
//     packets on a clock of our own, and the main thread's time a tick beside the bare page of
//     that size putting a square of as many pixels.
//   node bench/web/measure-pages.mjs interference=PIXELS oscillator=PIXELS
// PIXELS: the pixels the demo changes a tick. PAGES names another folder of pages, SITE of the site;
// BENCH_PAGE_LOADS (15), BENCH_PAGE_SECONDS (4) and BENCH_PAGE_ROUNDS (3) set the loads, the
// seconds measured and the rounds of the time a tick; on a shared machine one load can take twice
// as long as the next, so the median wants many.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launch, open, pagePath, pagesFolder, serve, started } from '../../tests/web/browsers.mjs';

const demos = {
  interference: { page: 'Rividuzivozer', viewport: { width: 451, height: 418, deviceScaleFactor: 1 }, rate: 20 },
  oscillator: { page: 'Vavedivurar', viewport: { width: 283, height: 283, deviceScaleFactor: 1 }, rate: 100 },
};
// Ticks counted from the first, as bench/measure.py counts the desktop's: one run of the packets.
const fitted = { demo: 'interference', viewport: { width: 1920, height: 1080, deviceScaleFactor: 1 }, ticks: [21, 220] };
const loads = Number(process.env.BENCH_PAGE_LOADS ?? 15);
const seconds = Number(process.env.BENCH_PAGE_SECONDS ?? 4);
const rounds = Number(process.env.BENCH_PAGE_ROUNDS ?? 3);
const slowdown = 4;
const siteFolder = resolve(process.env.SITE ?? join(pagesFolder, '..', 'site'));

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function median(values) {
  const sorted = values.filter((value) => Number.isFinite(value)).sort((a, b) => a - b);
  if (sorted.length === 0) return null;
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Runs in the page before any script of its own: notes performance.now() (which counts from the
// navigation) when the canvas is first shown holding a picture, looked at after every
// putImageData on it, whenever an attribute that may show it changes, and on every frame. For
// a demo, whose form is shown before its first tick draws what it shows, that is taken as the
// desktop's start-up takes it: the first picture after the first tick, less the time the shown
// form waited for that tick; that is, the form shown plus the frame that ran the first tick and
// put its picture on the canvas.
function watchFirstPicture() {
  const prototype = CanvasRenderingContext2D.prototype;
  const put = prototype.putImageData;
  let copy = null;
  let observer = null;
  let shown = null;
  const holdsPicture = () => {
    const canvas = document.getElementById('picture');
    if (!canvas || canvas.width === 0 || canvas.height === 0 || canvas.getClientRects().length === 0) return false;
    // Copied into a canvas of our own, so the page's canvas is never read back.
    copy ??= document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const pixels = new Uint32Array(context.getImageData(0, 0, copy.width, copy.height).data.buffer);
    for (let i = 0; i < pixels.length; ++i) if ((pixels[i] & 0xffffff) !== 0) return true;
    return false;
  };
  // A demo's page counts its timer's ticks; the bare page has no such function.
  const isDemo = () => typeof _web_timer_events === 'function';
  const ticked = () => isDemo() && _web_timer_events() > 0;
  const done = (ms, by) => {
    window.benchFirstPicture = { ms, by };
    prototype.putImageData = put;
    observer.disconnect();
  };
  const look = (by) => {
    if (shown) return;
    const now = performance.now();
    if (!holdsPicture()) return;
    shown = { ms: now, by };
    if (!isDemo()) done(now, by);
  };
  prototype.putImageData = function(...args) {
    put.apply(this, args);
    if (this.canvas.id === 'picture') look('put');
  };
  observer = new MutationObserver(() => look('shown'));
  observer.observe(document, { subtree: true, attributes: true, attributeFilter: ['hidden', 'style', 'class'] });
  // Every frame callback timed, so that the one that runs the first tick is known with its cost.
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const before = ticked();
    const began = performance.now();
    callback(time);
    if (shown && !before && ticked() && !window.benchFirstPicture) done(shown.ms + performance.now() - began, `${shown.by}+tick`);
  });
  const poll = () => {
    look('frame');
    if (!window.benchFirstPicture) request(poll);
  };
  request(poll);
}

// A tab of its own in a fresh browser context; the page's errors go to `errors`.
async function openPage(browser, url, viewport, errors, beforeLoad = null) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (error) => errors.push(String(error?.message ?? error)));
  await page.setViewport(viewport);
  if (beforeLoad) await beforeLoad(page);
  await page.goto(url, { waitUntil: 'load' });
  return { page, close: () => context.close() };
}

async function firstPictureMs(browser, url, viewport, errors) {
  const { page, close } = await openPage(browser, url, viewport, errors,
                                         (page) => page.evaluateOnNewDocument(watchFirstPicture));
  try {
    const found = await page.waitForFunction(() => window.benchFirstPicture, { polling: 50, timeout: 10000 });
    const { ms, by } = await found.jsonValue();
    return { ms, by };
  } catch {
    errors.push(`no picture on the canvas within 10 s of loading ${url}`);
    return { ms: NaN, by: null };
  } finally {
    await close();
  }
}

// Pages that did not tick once: they are not waited for again.
const silent = new Set();

// Opens the page and waits until its timer has ticked; null if it never does.
async function ticking(browser, url, viewport, errors) {
  if (silent.has(url)) return null;
  const opened = await openPage(browser, url, viewport, errors);
  try {
    await opened.page.waitForFunction(() => typeof _web_timer_events === 'function' && _web_timer_events() > 0,
                                      { polling: 100, timeout: 10000 });
  } catch {
    errors.push(`no tick within 10 s of loading ${url}`);
    silent.add(url);
    await opened.close();
    return null;
  }
  await sleep(1000);  // past the start-up
  return opened;
}

// The renderer main thread over `seconds` of the page going on as it is: the union of its
// top-level tasks in Chrome's trace between two marks (busy, microseconds), the time between the
// marks (span, microseconds) and the ticks run; null without the marks.
async function mainThreadBusy(page) {
  await page.tracing.start({ categories: ['toplevel', 'blink.user_timing', '__metadata'] });
  await sleep(300);
  const firstTick = await page.evaluate(() => { performance.mark('bench-from'); return _web_timer_events(); });
  await sleep(seconds * 1000);
  const lastTick = await page.evaluate(() => { performance.mark('bench-to'); return _web_timer_events(); });
  const events = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8')).traceEvents;
  const from = events.find((event) => event.name === 'bench-from');
  const to = events.find((event) => event.name === 'bench-to');
  if (!from || !to) return null;
  // The marks are made on the page's main thread; its top-level tasks may nest, so their union.
  const spans = events
    .filter((event) => event.pid === from.pid && event.tid === from.tid && event.ph === 'X' &&
                       String(event.cat).split(',').includes('toplevel'))
    .map((event) => [Math.max(event.ts, from.ts), Math.min(event.ts + (event.dur ?? 0), to.ts)])
    .filter(([begin, end]) => end > begin)
    .sort((a, b) => a[0] - b[0]);
  let busy = 0;
  let reached = -Infinity;
  for (const [begin, end] of spans) {
    if (end <= reached) continue;
    busy += end - Math.max(begin, reached);
    reached = end;
  }
  return { busy, span: to.ts - from.ts, ticks: lastTick - firstTick };
}

// Microseconds of the renderer main thread's top-level tasks a tick.
async function mainThreadUsPerTick(browser, url, viewport, errors) {
  const opened = await ticking(browser, url, viewport, errors);
  if (!opened) return NaN;
  try {
    const measured = await mainThreadBusy(opened.page);
    if (!measured || measured.ticks <= 0) {
      errors.push(`no marks or no ticks in the trace of ${url}`);
      return NaN;
    }
    return measured.busy / measured.ticks;
  } finally {
    await opened.close();
  }
}

// The renderer main thread's share of one core while a demo's page stands paused (its key P
// pressed once it ticks), or while the bare page that put its picture once stands idle.
async function idleMainThreadShare(browser, url, viewport, errors, { pause }) {
  const opened = pause ? await ticking(browser, url, viewport, errors) : await openPage(browser, url, viewport, errors);
  if (!opened) return NaN;
  const { page } = opened;
  try {
    if (pause) {
      await page.keyboard.press('KeyP');
      if (!(await page.title()).endsWith('megállítva')) {
        errors.push(`${url} did not say it stood paused`);
        return NaN;
      }
    }
    await sleep(1000); // past the start-up, or the last frame before the pause
    const measured = await mainThreadBusy(page);
    if (!measured) {
      errors.push(`no marks in the trace of ${url}`);
      return NaN;
    }
    if (pause && measured.ticks !== 0) errors.push(`${url} ran ${measured.ticks} ticks while paused`);
    return measured.busy / measured.span;
  } finally {
    await opened.close();
  }
}

// The main thread's time a tick of the page and of the bare page, measured by turns `rounds`
// times, so that whatever else the machine does falls on both alike: the medians, and each round.
async function mainThreadBesideBare(browser, url, bareUrl, viewport, errors, bareErrors) {
  const pageRounds = [];
  const bareRounds = [];
  for (let round = 0; round < rounds; ++round) {
    pageRounds.push(await mainThreadUsPerTick(browser, url, viewport, errors));
    bareRounds.push(await mainThreadUsPerTick(browser, bareUrl, viewport, bareErrors));
  }
  return { page: median(pageRounds), bare: median(bareRounds), pageRounds, bareRounds };
}

// The paused page's and the idle bare page's shares, measured by turns `rounds` times: the
// medians, and each round.
async function pausedBesideIdleBare(browser, url, bareUrl, viewport, errors, bareErrors) {
  const pageRounds = [];
  const bareRounds = [];
  for (let round = 0; round < rounds; ++round) {
    pageRounds.push(await idleMainThreadShare(browser, url, viewport, errors, { pause: true }));
    bareRounds.push(await idleMainThreadShare(browser, bareUrl, viewport, bareErrors, { pause: false }));
  }
  return { page: median(pageRounds), bare: median(bareRounds), pageRounds, bareRounds };
}

// Ticks a second of real time over twice `seconds`, the CPU slowed `rate` times: from the first
// frame that ran a tick to the last, as the frames' own times tell, so that the count is not off
// by the ticks due between a reading and the frame that runs them.
async function ticksPerSecond(browser, url, viewport, rate, errors) {
  const opened = await ticking(browser, url, viewport, errors);
  if (!opened) return NaN;
  const { page } = opened;
  try {
    const session = await page.createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', { rate });
    await page.bringToFront();
    await sleep(1000);
    // Asked for after the page's own frame loop started, so it runs after it in every frame.
    await page.evaluate(() => {
      const seen = window.benchTicks = { frames: [], states: new Set(), on: true };
      const note = (time) => {
        const ticks = _web_timer_events();
        const last = seen.frames[seen.frames.length - 1];
        if (!last || last[1] !== ticks) seen.frames.push([time, ticks]);
        seen.states.add(document.visibilityState);
        if (seen.on) requestAnimationFrame(note);
      };
      requestAnimationFrame(note);
    });
    await sleep(2 * seconds * 1000);
    const { frames, states } = await page.evaluate(() => {
      window.benchTicks.on = false;
      return { frames: window.benchTicks.frames, states: [...window.benchTicks.states] };
    });
    if (states.some((state) => state !== 'visible')) errors.push(`${url} was ${states.join(', then ')} while its ticks were counted`);
    if (frames.length < 2) return 0;
    const [began, firstTick] = frames[0];
    const [ended, lastTick] = frames[frames.length - 1];
    return (lastTick - firstTick) / ((ended - began) / 1000);
  } finally {
    await opened.close();
  }
}

// The mean of the canvas's pixels that change a tick over ticks `first` to `last`, and the zoom
// the page shows its form at: on the page's own clock, one tick a frame, the canvas copied after
// each and compared with the copy before.
async function changedPixels(browser, url, viewport, rate, [first, last], errors) {
  const { page, log } = await open(browser, url, { viewport, ownClock: true });
  try {
    await started(page, log);
    const counted = await page.evaluate((first, last, tickMs) => {
      const canvas = document.getElementById('picture');
      const copy = document.createElement('canvas');
      copy.width = canvas.width;
      copy.height = canvas.height;
      const context = copy.getContext('2d', { willReadFrequently: true });
      const read = () => {
        context.drawImage(canvas, 0, 0);
        return new Uint32Array(context.getImageData(0, 0, copy.width, copy.height).data.buffer);
      };
      let before = read();
      let changed = 0;
      for (let tick = 1; tick <= last; ++tick) {
        testClock.frame(tickMs);
        const after = read();
        if (tick >= first) for (let i = 0; i < after.length; ++i) changed += after[i] !== before[i];
        before = after;
      }
      return { pixels: changed / (last - first + 1), ticks: _web_timer_events(),
               zoom: Number(getComputedStyle(document.getElementById('controls')).zoom) };
    }, first, last, 1000 / rate);
    if (counted.ticks !== last) errors.push(`${counted.ticks} ticks, not ${last}, while counting the pixels of ${url}`);
    return counted;
  } finally {
    await page.close();
  }
}

function fileBytes(path) {
  const bytes = readFileSync(path);
  return { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
}

function pageBytes(name) {
  return fileBytes(pagePath(name));
}

const sum = (sizes) => sizes.reduce((total, { raw, gzip }) => ({ raw: total.raw + raw, gzip: total.gzip + gzip }),
                                    { raw: 0, gzip: 0 });

// The site's page with its WebAssembly.
function sitePageBytes(name) {
  return sum([`${name}.html`, `${name}.wasm`].map((file) => fileBytes(join(siteFolder, file))));
}

// Every file of the site, and of the single-file pages' folder, each folder's sum beside its files.
function folderBytes(folder) {
  const files = Object.fromEntries(readdirSync(folder).sort().map((file) => [file, fileBytes(join(folder, file))]));
  return { ...sum(Object.values(files)), files };
}

async function main() {
  const changed = {};
  for (const argument of process.argv.slice(2)) {
    const [demo, pixels] = argument.split('=');
    if (!(demo in demos) || !(Number(pixels) >= 0)) throw new Error(`not DEMO=PIXELS: ${argument}`);
    changed[demo] = Number(pixels);
  }
  for (const demo of Object.keys(demos)) if (!(demo in changed)) throw new Error(`the pixels ${demo} changes a tick are missing`);

  const browser = await launch('chrome');
  const pages = await serve(pagesFolder);
  const site = await serve(siteFolder);
  const bare = await serve(dirname(fileURLToPath(import.meta.url)));
  const results = {};
  try {
    for (const [demo, { page, viewport, rate }] of Object.entries(demos)) {
      const url = `${pages.origin}/${page}.html`;
      const siteUrl = `${site.origin}/${page}.html`;
      const size = `width=${viewport.width}&height=${viewport.height}`;
      const bareOnce = `${bare.origin}/bare.html?${size}`;
      const bareTicking = `${bare.origin}/bare.html?${size}&rate=${rate}&pixels=${changed[demo]}`;
      const errors = [];
      const bareErrors = [];

      // Loads taken by turns, so that whatever else the machine does falls on both alike.
      const pictures = { page: [], site: [], bare: [], pageSeenBy: [], siteSeenBy: [], bareSeenBy: [] };
      for (let load = 0; load < loads; ++load) {
        for (const [which, address, errorsOf] of [['page', url, errors], ['site', siteUrl, errors],
                                                  ['bare', bareOnce, bareErrors]]) {
          // A page that showed nothing once is not waited for again.
          if (load > 0 && pictures[which].every((ms) => Number.isNaN(ms))) continue;
          const { ms, by } = await firstPictureMs(browser, address, viewport, errorsOf);
          pictures[which].push(ms);
          pictures[`${which}SeenBy`].push(by);
        }
      }

      results[demo] = {
        page: `${page}.html`,
        bytes: pageBytes(page),
        siteBytes: sitePageBytes(page),
        firstPictureMs: { page: median(pictures.page), site: median(pictures.site), bare: median(pictures.bare),
                          pageLoads: pictures.page, siteLoads: pictures.site, bareLoads: pictures.bare,
                          pageSeenBy: pictures.pageSeenBy, siteSeenBy: pictures.siteSeenBy,
                          bareSeenBy: pictures.bareSeenBy },
        mainThreadUsPerTick: { ...await mainThreadBesideBare(browser, url, bareTicking, viewport, errors, bareErrors),
                               barePixels: Math.max(1, Math.round(Math.sqrt(changed[demo]))) ** 2 },
        pausedMainThreadShare: await pausedBesideIdleBare(browser, url, bareOnce, viewport, errors, bareErrors),
        ticksPerSecond: { rate, normal: await ticksPerSecond(browser, url, viewport, 1, errors),
                          slowed: await ticksPerSecond(browser, url, viewport, slowdown, errors), slowdown },
        errors: [...new Set(errors)],
        bareErrors: [...new Set(bareErrors)],
      };
    }

    const { page, rate } = demos[fitted.demo];
    const { width, height } = fitted.viewport;
    const url = `${pages.origin}/${page}.html`;
    const errors = [];
    const bareErrors = [];
    const counted = await changedPixels(browser, url, fitted.viewport, rate, fitted.ticks, errors);
    const bareTicking = `${bare.origin}/bare.html?width=${width}&height=${height}&rate=${rate}&pixels=${Math.round(counted.pixels)}`;
    results.fitted = {
      page: `${page}.html`, viewport: fitted.viewport, zoom: counted.zoom, changedPixels: counted.pixels,
      mainThreadUsPerTick: { ...await mainThreadBesideBare(browser, url, bareTicking, fitted.viewport, errors, bareErrors),
                             barePixels: Math.max(1, Math.round(Math.sqrt(counted.pixels))) ** 2 },
      errors: [...new Set(errors)],
      bareErrors: [...new Set(bareErrors)],
    };
    results.folders = { site: folderBytes(siteFolder), pages: folderBytes(pagesFolder) };
  } finally {
    await browser.close();
    await pages.close();
    await site.close();
    await bare.close();
  }
  // NaN is no JSON: a figure not measured is null.
  process.stdout.write(`${JSON.stringify(results, (key, value) => (Number.isNaN(value) ? null : value), 2)}\n`);
}

await main();
