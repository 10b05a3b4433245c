// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page tests and benchmarks share: Debian's Chromium and Firefox ESR started headless
// through puppeteer-core (nothing downloaded, no connection off the machine), a static server
// on 127.0.0.1 that records what it is asked for, a page opened with its console and requests
// recorded, and a clock the test owns: the page's time (performance.now, Date.now and the
// animation frames) moves only when the test says, so a test runs exactly the ticks it wants.
import puppeteer from 'puppeteer-core';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve, sep } from 'node:path';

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

// 'chrome' or 'firefox'; `args` go to Chromium's command line.
export async function launch(kind, { args = [], defaultViewport } = {}) {
  const profile = mkdtempSync(join(tmpdir(), `demo-${kind}-`));
  const common = { headless: true, userDataDir: profile,
                   ...(defaultViewport !== undefined ? { defaultViewport } : {}) };
  const browser = kind === 'chrome'
    ? await puppeteer.launch({ ...common, browser: 'chrome', executablePath: '/usr/bin/chromium',
                               args: [...chromiumFlags, ...args] })
    : await puppeteer.launch({ ...common, browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                               protocol: 'webDriverBiDi', extraPrefsFirefox: firefoxPrefs });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Serves `folder` on 127.0.0.1; `requests` lists what was asked for.
export async function serve(folder) {
  const requests = [];
  const server = http.createServer((request, response) => {
    requests.push(request.url);
    const path = join(folder, decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
    let ok = false;
    try {
      ok = path.startsWith(folder + sep) && statSync(path).isFile();
    } catch {
      ok = false;
    }
    if (!ok) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'content-type': path.endsWith('.html') ? 'text/html; charset=utf-8' : 'application/octet-stream' });
    response.end(readFileSync(path));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { origin: `http://127.0.0.1:${server.address().port}`, requests,
           close: () => new Promise((done) => server.close(done)) };
}

// Installed before any script of the page: the page's time stands still until the test moves it.
function ownTheClock() {
  let now = 0;
  let frames = new Map();
  let nextFrame = 1;
  const dateStart = Date.now();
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
  };
}

// Opens `url` in a new tab. `log` gathers the console's messages, the page's errors and every
// request; with `ownClock`, window.testClock drives the page's time.
export async function open(browser, url, { viewport = { width: 451, height: 418 }, ownClock = false } = {}) {
  const page = await browser.newPage();
  const log = { console: [], errors: [], requests: [] };
  page.on('console', (message) => log.console.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => log.errors.push(String(error?.message ?? error)));
  page.on('request', (request) => log.requests.push(request.url()));
  if (viewport) await page.setViewport(viewport);
  if (ownClock) await page.evaluateOnNewDocument(ownTheClock);
  await page.goto(url, { waitUntil: 'load' });
  return { page, log };
}

// Requests that leave the page itself: its own URL and data: URIs inside it are not requests
// of anything beyond it.
export function requestsBeyond(log, url) {
  return log.requests.filter((request) => request !== url && !request.startsWith('data:'));
}
