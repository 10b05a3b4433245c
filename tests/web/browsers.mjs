// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page tests and benchmarks share: Debian's Chromium and Firefox ESR started headless
// through puppeteer-core (nothing downloaded, no connection off the machine), a static server
// on 127.0.0.1 that records what it is asked for, a page opened with its console and requests
// recorded, and a clock the test owns: the page's time (performance.now, Date.now and the
// animation frames) moves only when the test says, so a test runs exactly the ticks it wants.
import puppeteer from 'puppeteer-core';
import { createHash } from 'node:crypto';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve, sep } from 'node:path';
import { inflateSync } from 'node:zlib';

// Where the web preset writes the pages; PAGES names another folder.
export const pagesFolder = resolve(process.env.PAGES ?? new URL('../../build/web/pages', import.meta.url).pathname);

export function pagePath(name) {
  return join(pagesFolder, `${name}.html`);
}

const chromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                       '--disable-background-networking', '--disable-component-update', '--disable-sync',
                       '--disable-default-apps', '--disable-extensions'];

// Keeps Firefox from calling home on a closed network.
const firefoxPrefs = {
  'app.update.enabled': false, 'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false, 'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false, 'extensions.update.enabled': false,
  'browser.search.update': false, 'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.enabled': false, 'network.dns.disablePrefetch': true,
  'browser.newtabpage.enabled': false, 'browser.startup.homepage_override.mstone': 'ignore',
};

// Firefox saves what a page downloads into `folder`, asking nothing.
const firefoxDownloadPrefs = (folder) => ({
  'browser.download.dir': folder, 'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
  'browser.download.always_ask_before_handling_new_types': false, 'browser.download.alwaysOpenPanel': false,
  'browser.helperApps.neverAsk.saveToDisk': 'image/png',
});

// 'chrome' or 'firefox'; `args` go to Chromium's command line. With `downloads` (a folder), what
// a page downloads is saved there under the name the page gives it.
export async function launch(kind, { args = [], defaultViewport, downloads = null } = {}) {
  const profile = mkdtempSync(join(tmpdir(), `demo-${kind}-`));
  const common = { headless: true, userDataDir: profile,
                   ...(defaultViewport !== undefined ? { defaultViewport } : {}) };
  const browser = kind === 'chrome'
    ? await puppeteer.launch({ ...common, browser: 'chrome', executablePath: '/usr/bin/chromium',
                               args: [...chromiumFlags, ...args] })
    : await puppeteer.launch({ ...common, browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                               protocol: 'webDriverBiDi',
                               extraPrefsFirefox: { ...firefoxPrefs, ...(downloads ? firefoxDownloadPrefs(downloads) : {}) } });
  if (downloads && kind === 'chrome') {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// What the server calls a file, by its name's ending: a page's WebAssembly is compiled while it
// downloads only when the server calls it WebAssembly.
const contentTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                       '.webmanifest': 'application/manifest+json', '.json': 'application/json', '.png': 'image/png',
                       '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8', '.xml': 'application/xml' };

// Serves `folder` on 127.0.0.1, at the path `under` (a folder's path, '/' by default), a folder's
// index.html for the folder, each file's bytes as `rewrite(path, bytes)` returns them if given;
// `requests` lists what was asked for. While `down` is set, every connection is cut as a
// network that is gone cuts it.
export async function serve(folder, { under = '/', rewrite = null } = {}) {
  const requests = [];
  const served = { down: false };
  const server = http.createServer((request, response) => {
    if (served.down) {
      request.socket.destroy();
      return;
    }
    requests.push(request.url);
    const pathname = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    let path = join(folder, pathname.slice(under.length - 1));
    let ok = false;
    try {
      if (pathname.startsWith(under) && statSync(path).isDirectory()) path = join(path, 'index.html');
      ok = pathname.startsWith(under) && path.startsWith(folder + sep) && statSync(path).isFile();
    } catch {
      ok = false;
    }
    if (!ok) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'content-type': contentTypes[extname(path)] ?? 'application/octet-stream' });
    response.end(rewrite ? rewrite(path, readFileSync(path)) : readFileSync(path));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return Object.assign(served, { origin: `http://127.0.0.1:${server.address().port}`, requests,
                                 // A browser may hold a connection open with no request on it (opened
                                 // ahead of need), which would keep close() waiting for minutes.
                                 close: () => new Promise((done) => {
                                   server.close(done);
                                   server.closeAllConnections();
                                 }) });
}

// Installed before any script of the page: the page's time stands still until the test moves it.
export function ownTheClock() {
  let now = 0;
  let frames = new Map();
  let nextFrame = 1;
  const dateStart = Date.now();
  const rendering = window.requestAnimationFrame.bind(window);
  performance.now = () => now;
  Date.now = () => dateStart + Math.floor(now);
  window.requestAnimationFrame = (callback) => {
    frames.set(nextFrame, callback);
    return nextFrame++;
  };
  window.cancelAnimationFrame = (id) => frames.delete(id);
  window.testClock = {
    get now() { return now; },
    // Moves the time on by `ms`, then runs one animation frame.
    frame(ms) {
      now += ms;
      const due = frames;
      frames = new Map();
      for (const callback of due.values()) callback(now);
    },
    // Frames of `frameMs` until `ms` have passed, the last landing on the end exactly.
    advance(ms, frameMs = 1000 / 60) {
      const start = now;
      const count = Math.ceil(ms / frameMs - 1e-9);
      for (let frame = 1; frame <= count; ++frame) this.frame((frame === count ? start + ms : start + frame * frameMs) - now);
    },
    // Resolves once the browser has rendered the page again (and so run the resize events due),
    // on the browser's own frames: the page's time stands still.
    rendered() {
      return new Promise((done) => rendering(() => done()));
    },
  };
}

// Opens `url` in a new tab. `log` gathers the console's messages, the page's errors and every
// request; with `ownClock`, window.testClock drives the page's time. `beforeLoad(page)` runs
// once the tab is there, before it loads (to put another tab in front of it, say).
export async function open(browser, url, { viewport = { width: 451, height: 418 }, ownClock = false,
                                           beforeLoad = null } = {}) {
  const page = await browser.newPage();
  const log = { console: [], errors: [], requests: [] };
  page.on('console', (message) => log.console.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => log.errors.push(String(error?.message ?? error)));
  page.on('request', (request) => log.requests.push(request.url()));
  if (viewport) await page.setViewport(viewport);
  if (ownClock) await page.evaluateOnNewDocument(ownTheClock);
  if (beforeLoad) await beforeLoad(page);
  await page.goto(url, { waitUntil: 'load' });
  return { page, log };
}

// Requests that leave the page itself: its own URL and data: URIs inside it are not requests
// of anything beyond it.
export function requestsBeyond(log, url) {
  return log.requests.filter((request) => request !== url && !request.startsWith('data:'));
}

// Waits until the program runs: its form shown. Polled by timer, since a test's own clock holds
// the animation frames. With the page's `log`, an error the page raised while starting fails it.
export async function started(page, log = null) {
  await page.waitForFunction(() => typeof Module === 'object' && Module.calledRun === true &&
                                   !document.getElementById('form').hidden, { polling: 20, timeout: 20000 });
  if (log?.errors.length) throw new Error(`the page raised errors as it started: ${log.errors.join('; ')}`);
}

// The canvas's device pixels in `area` (all of them by default) as RGBA bytes. They are copied
// through a bitmap into a canvas of the test's own and read there: getImageData is never called
// on the page's canvas, so Chromium has no cause to warn on the page's console about its reads.
export async function canvasPixels(page, area = null) {
  const { width, height, base64 } = await page.evaluate(async (area) => {
    const canvas = document.getElementById('picture');
    const { x, y, width, height } = area ?? { x: 0, y: 0, width: canvas.width, height: canvas.height };
    const bitmap = await createImageBitmap(canvas, x, y, width, height);
    const copy = document.createElement('canvas');
    copy.width = width;
    copy.height = height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    const bytes = context.getImageData(0, 0, width, height).data;
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return { width, height, base64: btoa(binary) };
  }, area);
  return { width, height, data: Buffer.from(base64, 'base64') };
}

// The colour of a pixel of `pixels` as 0xRRGGBB.
export function rgbAt(pixels, x, y) {
  const at = (y * pixels.width + x) * 4;
  return (pixels.data[at] << 16) | (pixels.data[at + 1] << 8) | pixels.data[at + 2];
}

// The Rividuzivozer panels (the bevels' bounds) in CSS pixels, as the form places them.
export const panels = [
  { name: 'Bevel1', left: 8, top: 16, width: 329, height: 89 },
  { name: 'Bevel2', left: 8, top: 112, width: 329, height: 89 },
  { name: 'Bevel3', left: 8, top: 208, width: 329, height: 177 },
];

// A panel's device pixels at `ratio`: each edge times the ratio, floored, as the desktop does.
export function panelArea(panel, ratio) {
  const left = Math.floor(panel.left * ratio);
  const top = Math.floor(panel.top * ratio);
  return { x: left, y: top, width: Math.floor((panel.left + panel.width) * ratio) - left,
           height: Math.floor((panel.top + panel.height) * ratio) - top };
}

// The first 16 hexadecimal digits of the SHA-1 of the pixels (RGBA bytes, as canvasPixels gives
// them), row by row, each as its red, green and blue bytes: the hash of the desktop's recording.
export function panelHash(pixels) {
  const rgb = Buffer.alloc(pixels.width * pixels.height * 3);
  for (let i = 0, o = 0; i < pixels.data.length; i += 4, o += 3) {
    rgb[o] = pixels.data[i];
    rgb[o + 1] = pixels.data[i + 1];
    rgb[o + 2] = pixels.data[i + 2];
  }
  return createHash('sha1').update(rgb).digest('hex').slice(0, 16);
}

// The hashes of the three panels on the canvas now, at `ratio`.
export async function panelHashes(page, ratio) {
  const hashes = [];
  for (const panel of panels) hashes.push(panelHash(await canvasPixels(page, panelArea(panel, ratio))));
  return hashes;
}

// The desktop's recording of the panels at a whole pixel ratio: by tick, the frequency and phase
// of wave 2 as the boxes show them, and the three panels' hashes.
export function recordedPanels(ratio) {
  const text = readFileSync(new URL(`../recorded/panels-ratio-${ratio}.txt`, import.meta.url), 'utf8');
  const ticks = new Map();
  for (const line of text.split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const [tick, frequency, phase, ...hashes] = line.split(' ');
    ticks.set(Number(tick), { frequency, phase, hashes });
  }
  return ticks;
}

// Runs `count` frames of `ms` each on the test's clock, in the page: one call, however many.
export async function frames(page, count, ms) {
  await page.evaluate((count, ms) => {
    for (let i = 0; i < count; ++i) testClock.frame(ms);
  }, count, ms);
}

// The middle of an element in CSS pixels of the viewport.
export async function middleOf(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A pointer of a kind ('mouse', 'touch' or 'pen') that presses, moves and releases at points of
// the viewport, through Chromium's input as a device's own events come.
export async function pointer(page, kind) {
  const session = await page.createCDPSession();
  if (kind === 'touch') {
    const touch = (type, at) => session.send('Input.dispatchTouchEvent', { type, touchPoints: at ? [at] : [] });
    return { press: (at) => touch('touchStart', at), move: (at) => touch('touchMove', at), release: () => touch('touchEnd', null) };
  }
  const pointerType = kind === 'pen' ? 'pen' : 'mouse';
  const mouse = (type, { x, y }, buttons) => session.send('Input.dispatchMouseEvent', {
    type, x, y, pointerType, buttons, button: type === 'mouseMoved' && buttons === 0 ? 'none' : 'left',
    clickCount: type === 'mouseMoved' ? 0 : 1,
  });
  let last = { x: 0, y: 0 };
  return {
    press: async (at) => { await mouse('mouseMoved', at, 0); await mouse('mousePressed', at, 1); last = at; },
    move: async (at) => { await mouse('mouseMoved', at, 1); last = at; },
    release: async (at = last) => { await mouse('mouseReleased', at, 0); },
  };
}

// A PNG as a browser's screenshot gives it (8 bits a channel, RGB or RGBA, not interlaced),
// decoded to RGBA bytes as canvasPixels gives them.
export function decodePng(png) {
  let width = 0;
  let height = 0;
  let channels = 0;
  const compressed = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colorType, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || interlace !== 0 || (colorType !== 2 && colorType !== 6)) throw new Error('a PNG of another kind');
      channels = colorType === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      compressed.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? rows[y * stride + i - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const upLeft = y > 0 && i >= channels ? rows[(y - 1) * stride + i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const estimate = left + up - upLeft;
        const [a, b, c] = [Math.abs(estimate - left), Math.abs(estimate - up), Math.abs(estimate - upLeft)];
        predicted = a <= b && a <= c ? left : b <= c ? up : upLeft;
      }
      rows[y * stride + i] = (line[i] + predicted) & 0xFF;
    }
  }
  const data = Buffer.alloc(width * height * 4, 0xFF);
  for (let p = 0; p < width * height; ++p) rows.copy(data, p * 4, p * channels, p * channels + 3);
  return { width, height, data };
}

// The text chunks (tEXt) of a PNG: keyword to text, as Latin-1.
export function pngTexts(png) {
  const texts = {};
  for (let at = 8; at + 8 <= png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'tEXt') {
      const body = png.subarray(at + 8, at + 8 + length);
      const end = body.indexOf(0);
      texts[body.toString('latin1', 0, end)] = body.toString('latin1', end + 1);
    }
    at += 12 + length;
  }
  return texts;
}

// The files downloaded into `folder` once `count` of them are there whole (neither browser's
// partial file nor empty placeholder left): their names, sorted. Fails after `timeout` ms.
export async function downloaded(folder, count, timeout = 10000) {
  const partial = (name) => {
    try {
      return name.endsWith('.crdownload') || name.endsWith('.part') || statSync(join(folder, name)).size === 0;
    } catch {
      return true; // renamed as it was looked at
    }
  };
  for (const start = Date.now(); ;) {
    const names = readdirSync(folder).sort();
    if (names.length >= count && !names.some(partial)) return names;
    if (Date.now() - start > timeout) throw new Error(`${names.length} of ${count} downloads in ${folder}: ${names.join(', ')}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// What the viewport shows, in device pixels: all of it, or the part `clip` (CSS pixels) covers.
export async function screenPixels(page, clip = null) {
  return decodePng(Buffer.from(await page.screenshot({ type: 'png', ...(clip ? { clip } : {}) })));
}

// Gives the page another viewport and waits for the page's resize event, which comes with the
// browser's next rendering rather than with setViewport's answer. A hidden page is not rendered:
// it has its resize event once shown again.
export async function resize(page, viewport) {
  const wait = await page.evaluate(({ width, height }) => {
    if (innerWidth === width && innerHeight === height) return false;
    window.testResized = new Promise((done) => addEventListener('resize', done, { once: true }));
    return document.visibilityState === 'visible';
  }, viewport);
  await page.setViewport(viewport);
  if (wait) await page.evaluate(() => window.testResized);
}

// The change the recorded run makes before its second run of the packets: the mouse clicks
// UpDown1's upper arrow 4 times and UpDown2's lower arrow 9 times.
async function clickArrows(page) {
  for (const [arrow, times] of [['#UpDown1 .up', 4], ['#UpDown2 .down', 9]]) {
    const { x, y } = await middleOf(page, arrow);
    for (let i = 0; i < times; ++i) await page.mouse.click(x, y);
  }
}

// The ticks tests/headless/test_panelsrecorded.cpp records: an empty or cut recording is a difference.
const recordedRunTicks = [1, 40, 80, 120, 160, 199, 200, 201, 240, 280, 320, 360, 399];

// The run of tests/headless/test_panelsrecorded.cpp replayed on an open Rividuzivozer page, one tick a
// frame of 50 ms from the start, its change made before tick 201 with the mouse, or as
// `adjust(page)` makes the same change another way. Lists, for each recorded tick, what differs
// from the desktop's recording at `ratio`: the boxes' values, and each panel by name.
export async function recordedRunDifferences(page, ratio, { adjust = clickArrows } = {}) {
  const secondRun = 201;
  const recording = recordedPanels(ratio);
  const found = recordedRunTicks.filter((recordedTick) => !recording.has(recordedTick))
    .map((recordedTick) => `tick ${recordedTick} is not in the recording at ratio ${ratio}`);
  let tick = 0;
  for (const [recordedTick, expected] of recording) {
    if (tick < secondRun && recordedTick >= secondRun) {
      await frames(page, secondRun - 1 - tick, 50);
      tick = secondRun - 1;
      await adjust(page);
    }
    await frames(page, recordedTick - tick, 50);
    tick = recordedTick;
    const boxes = await page.evaluate(() => ['Edit1', 'Edit2'].map((id) => document.getElementById(id).value));
    if (boxes[0] !== expected.frequency || boxes[1] !== expected.phase) {
      found.push(`tick ${tick}: boxes ${boxes.join(' ')}, recorded ${expected.frequency} ${expected.phase}`);
    }
    (await panelHashes(page, ratio)).forEach((hash, i) => {
      if (hash !== expected.hashes[i]) found.push(`tick ${tick}, panel ${panels[i].name}: ${hash}, recorded ${expected.hashes[i]}`);
    });
  }
  const ticks = await page.evaluate(() => _web_timer_events());
  if (ticks !== tick) found.push(`${ticks} ticks ran in ${tick} frames of 50 ms`);
  return found;
}
