// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's site (platform/web/site/), served over HTTP on 127.0.0.1 from a folder
// below the server's root, as a school's web space serves it. In Chromium: the manifest parses
// and nothing keeps the site from being installed; the service worker controls the pages; with
// the network gone, the index and each page come back from what the worker kept, the
// interference panels the desktop's; a site built anew is what a reload serves after the next
// visit; a page opened as a file says its demo was not downloaded. Each case that keeps the site
// has a fresh profile, and no request leaves the site's folder. In Firefox ESR, the site's pages
// run over HTTP.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { frames, launch, open, panelHashes, recordedPanels, serve, started } from './browsers.mjs';

const builtSite = resolve(process.env.SITE ?? new URL('../../build/web/site', import.meta.url).pathname);
const makeSite = new URL('../../platform/web/site/make-site.mjs', import.meta.url).pathname;
const under = '/iskola/fizika/demok/';
const pages = ['Rividuzivozer.html', 'Vavedivurar.html'];

// A copy of the built site served at `under`: a case may build it anew without touching the build.
async function servedCopy() {
  const folder = mkdtempSync(join(tmpdir(), 'demo-site-'));
  cpSync(builtSite, folder, { recursive: true });
  const server = await serve(folder, { under });
  const close = server.close;
  return Object.assign(server, {
    folder, url: `${server.origin}${under}`,
    close: async () => {
      await close();
      rmSync(folder, { recursive: true, force: true });
    },
  });
}

// What was asked for outside the site's folder: of the server, and by the page's tab.
function beyondTheSite(server, logs) {
  return [...server.requests.filter((path) => !path.startsWith(under)),
          ...logs.flatMap((log) => log.requests).filter((url) => !url.startsWith(server.url) && !url.startsWith('data:'))];
}

// The width and height a PNG file says it has.
function pngSize(path) {
  const png = readFileSync(path);
  return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
}

// Opens the index and waits until the service worker has kept the site and controls the page.
async function firstVisit(context, server) {
  const opened = await open(context, server.url);
  await opened.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
    }
  });
  return opened;
}

const controller = (page) => page.evaluate(() => navigator.serviceWorker.controller?.scriptURL ?? null);

// Runs 40 ticks of Rividuzivozer on the test's clock: the panels of the desktop's recording.
async function assertRecordedPanels(page) {
  await frames(page, 40, 50);
  assert.equal(await page.evaluate(() => _web_timer_events()), 40);
  assert.deepEqual(await panelHashes(page, 1), recordedPanels(1).get(40).hashes);
}

describe('the site in Chromium', () => {
  let browser;
  let server;
  before(async () => {
    browser = await launch('chrome');
    server = await servedCopy();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  // In the browser's own profile: a private one may install nothing.
  test('the manifest parses, nothing keeps the site from installing, and the worker controls every page', async () => {
    const { page, log } = await firstVisit(browser, server);
    const session = await page.createCDPSession();
    const { errors, data, manifest } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const app = JSON.parse(data);
    assert.equal(app.lang, 'hu');
    assert.equal(app.name, 'Fizikai demók');
    assert.equal(manifest.display, 'kStandalone');
    assert.equal(manifest.startUrl, server.url);
    assert.equal(manifest.scope, server.url);
    assert.match(app.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(app.background_color, /^#[0-9a-f]{6}$/);
    // Each icon as the manifest gives it, and the size its file has.
    const icons = app.icons.map(({ src, sizes, purpose }) => `${sizes} ${purpose} ${pngSize(join(server.folder, src))}`);
    assert.deepEqual(icons.sort(), ['192x192 any 192x192', '512x512 any 512x512', '512x512 maskable 512x512']);

    const worker = `${server.url}service-worker.js`;
    assert.equal(await controller(page), worker);
    for (const name of pages) {
      await page.goto(`${server.url}${name}`, { waitUntil: 'load' });
      await started(page, log);
      assert.equal(await controller(page), worker, name);
    }
    assert.deepEqual(log.console, []);
    assert.deepEqual(log.errors, []);
    assert.deepEqual(beyondTheSite(server, [log]), []);
    await page.close();
  });

  test('with the network gone, the index and each page come back from what the worker kept', async () => {
    const context = await browser.createBrowserContext();
    const { page, log } = await firstVisit(context, server);
    await page.close();
    server.down = true;
    try {
      const logs = [log];
      for (const name of ['', ...pages]) {
        const offline = await open(context, `${server.url}${name}`, {
          ownClock: true,
          beforeLoad: async (tab) => {
            await (await tab.createCDPSession()).send('Network.emulateNetworkConditions',
              { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
          },
        });
        logs.push(offline.log);
        await offline.page.reload({ waitUntil: 'load' });
        if (name === '') {
          const links = await offline.page.$$eval('li a', (anchors) => anchors.map((anchor) => anchor.getAttribute('href')));
          assert.deepEqual(links, pages);
        } else if (name === 'Rividuzivozer.html') {
          await started(offline.page, offline.log);
          await assertRecordedPanels(offline.page);
        } else {
          await started(offline.page, offline.log);
          await frames(offline.page, 4, 250);
          assert.equal(await offline.page.evaluate(() => _web_timer_events()), 100);
        }
        assert.deepEqual(offline.log.console, [], name);
        assert.deepEqual(offline.log.errors, [], name);
        await offline.page.close();
      }
      assert.deepEqual(beyondTheSite(server, logs), []);
    } finally {
      server.down = false;
      await context.close();
    }
  });

  test('a page of the site opened as a file says its demo was not downloaded', async () => {
    const { page } = await open(browser, `file://${join(server.folder, 'Rividuzivozer.html')}`);
    await page.waitForFunction(() => !document.getElementById('not-downloaded').hidden, { polling: 20, timeout: 10000 });
    assert.equal(await page.evaluate(() => document.getElementById('no-webassembly').hidden), true);
    await page.close();
  });

  test('a site built anew is what a reload serves after the next visit', async () => {
    const rebuilt = await servedCopy();
    const context = await browser.createBrowserContext();
    try {
      const { page, log } = await firstVisit(context, rebuilt);
      const kept = () => page.evaluate(() => caches.keys());
      const [oldKept] = await kept();
      // The new build's page says something else of itself.
      const changed = 'Két haladó hullámcsomag, új kiadás';
      const path = join(rebuilt.folder, 'Rividuzivozer.html');
      writeFileSync(path, readFileSync(path, 'utf8').replace(/<meta name="description" content="[^"]*">/,
                                                             `<meta name="description" content="${changed}">`));
      execFileSync(process.execPath, [makeSite, 'worker', rebuilt.folder]);

      const description = () => page.$eval('meta[name="description"]', (meta) => meta.content);
      await page.goto(`${rebuilt.url}Rividuzivozer.html`, { waitUntil: 'load' });
      await page.waitForFunction((old) => caches.keys().then((names) => names.length === 1 && names[0] !== old),
                                 { polling: 100, timeout: 20000 }, oldKept);
      await page.reload({ waitUntil: 'load' });
      assert.equal(await description(), changed);
      await started(page, log);
      assert.deepEqual(log.console, []);
      assert.deepEqual(log.errors, []);
      assert.deepEqual(beyondTheSite(rebuilt, [log]), []);
    } finally {
      await context.close();
      await rebuilt.close();
    }
  });
});

describe('the site in Firefox ESR', () => {
  let browser;
  let server;
  before(async () => {
    browser = await launch('firefox');
    server = await servedCopy();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  // The page, and the frames of 250 ms that make 100 of its ticks.
  for (const [name, frameCount] of [['Rividuzivozer.html', 20], ['Vavedivurar.html', 4]]) {
    test(`${name} runs over HTTP`, async () => {
      const { page, log } = await open(browser, `${server.url}${name}`, { ownClock: true });
      await started(page, log);
      await frames(page, frameCount, 250);
      assert.equal(await page.evaluate(() => _web_timer_events()), 100);
      assert.deepEqual(log.console, []);
      assert.deepEqual(log.errors, []);
      assert.deepEqual(beyondTheSite(server, [log]), []);
      await page.close();
    });
  }
});
