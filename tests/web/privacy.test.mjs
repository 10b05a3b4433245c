// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages keep to themselves, in Chromium and in Firefox ESR, opened from a file and from a
// web server on 127.0.0.1: running for a few hundred ticks, a page asks for nothing beyond
// itself, says nothing on the console, raises no error, writes no cookie and no storage, and
// carries a Content-Security-Policy that allows nothing by default.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, open, pagesFolder, requestsBeyond, serve, started } from './browsers.mjs';

// The page, and the frames of 250 ms that make 300 of its ticks (none for the index).
const pages = [['Rividuzivozer.html', 60], ['Vavedivurar.html', 12], ['index.html', 0]];

// What the page has written where a site keeps things about its visitor.
function kept() {
  return (async () => ({
    cookie: document.cookie,
    localStorage: localStorage.length,
    sessionStorage: sessionStorage.length,
    indexedDB: typeof indexedDB.databases === 'function' ? (await indexedDB.databases()).map((database) => database.name) : [],
    caches: typeof caches === 'object' ? await caches.keys() : [],
    // A page from a file has no origin that could register a service worker.
    serviceWorkers: navigator.serviceWorker && location.protocol !== 'file:'
      ? (await navigator.serviceWorker.getRegistrations()).length : 0,
  }))();
}

for (const kind of ['chrome', 'firefox']) {
  describe(`the pages keep to themselves in ${kind === 'chrome' ? 'Chromium' : 'Firefox ESR'}`, () => {
    let browser;
    let server;
    before(async () => {
      browser = await launch(kind);
      server = await serve(pagesFolder);
    });
    after(async () => {
      // The browser first: the server waits for the browser's open connections to end.
      await browser?.close();
      await server?.close();
    });

    for (const from of ['file', 'server']) {
      for (const [name, frameCount] of pages) {
        test(`${name} from ${from === 'file' ? 'a file' : '127.0.0.1'}`, async () => {
          const url = from === 'file' ? `file://${pagesFolder}/${name}` : `${server.origin}/${name}`;
          const asked = server.requests.length;
          const { page, log } = await open(browser, url, { ownClock: true });
          if (frameCount > 0) {
            await started(page, log);
            await frames(page, frameCount, 250);
            assert.equal(await page.evaluate(() => _web_timer_events()), 300);
          }
          // What a tick may have asked for reaches the log before the page is left.
          await new Promise((done) => setTimeout(done, 200));
          const policy = await page.evaluate(() =>
            [...document.querySelectorAll('meta[http-equiv="Content-Security-Policy"]')].map((meta) => meta.content));
          assert.equal(policy.length, 1);
          assert.ok(policy[0].split(';').map((part) => part.trim()).includes("default-src 'none'"), policy[0]);
          assert.deepEqual(await page.evaluate(kept), { cookie: '', localStorage: 0, sessionStorage: 0, indexedDB: [],
                                                       caches: [], serviceWorkers: 0 });
          assert.deepEqual(requestsBeyond(log, url), []);
          if (from === 'server') assert.deepEqual(server.requests.slice(asked), [`/${name}`]);
          assert.deepEqual(log.console, []);
          assert.deepEqual(log.errors, []);
          await page.close();
        });
      }
    }
  });
}
