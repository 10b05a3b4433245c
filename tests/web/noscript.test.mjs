// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a page cannot run its program it says why in one Hungarian sentence and shows nothing of
// the demo (no form, no controls, no picture): JavaScript turned off, a browser without
// WebAssembly, or a policy around the page that refuses to compile it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launch, open, pagePath, pagesFolder, serve } from './browsers.mjs';

const Sentence = 'A bemutató futtatásához engedélyezze a JavaScriptet a böngészőben.';
const NoWebAssembly = 'Ez a böngésző nem futtat WebAssemblyt, ezért a bemutató nem indul el.';

// What the page shows: its text, the sentences in sight, whether the form is, and how many
// controls and pictures are in sight.
async function shownOf(page) {
  return page.evaluate(() => {
    const visible = (element) => element.checkVisibility() && element.getClientRects().length > 0;
    return {
      text: document.body.innerText.trim(),
      sentences: [...document.querySelectorAll('p')].filter(visible).map((p) => p.textContent.trim()),
      form: visible(document.getElementById('form')),
      controls: [...document.querySelectorAll('input, button, .control, canvas')].filter(visible).length,
    };
  });
}

describe('the pages with JavaScript turned off in Chromium', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  for (const program of ['Rividuzivozer', 'Vavedivurar']) {
    test(`${program} shows its one sentence and no form`, async () => {
      const { page, log } = await open(browser, `file://${pagePath(program)}`, {
        beforeLoad: (page) => page.setJavaScriptEnabled(false),
      });
      assert.deepEqual(await shownOf(page), { text: Sentence, sentences: [Sentence], form: false, controls: 0 });
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }
});

describe('the pages where WebAssembly cannot run, in Chromium', () => {
  let browser;
  let server;
  before(async () => {
    browser = await launch('chrome');
    server = await serve(pagesFolder);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  const noWebAssembly = { text: NoWebAssembly, sentences: [NoWebAssembly], form: false, controls: 0 };
  const sentenceShown = (page) => page.waitForFunction(() => !document.getElementById('no-webassembly').hidden,
                                                       { polling: 20, timeout: 10000 });

  // The runtime that comes after the page's own check cannot start either, and says so on the
  // console: only what the page shows is held here.
  test('a browser without WebAssembly: the page says so', async () => {
    const { page } = await open(browser, `file://${pagePath('Rividuzivozer')}`, {
      beforeLoad: (page) => page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; }),
    });
    await sentenceShown(page);
    assert.deepEqual(await shownOf(page), noWebAssembly);
    await page.close();
  });

  // As a learning platform may serve it: a policy of its own that lets scripts run but forbids
  // compiling WebAssembly.
  test('a page served under a policy that refuses WebAssembly says so, and raises no error', async () => {
    for (const program of ['Rividuzivozer', 'Vavedivurar']) {
      const url = `${server.origin}/${program}.html`;
      const { page, log } = await open(browser, url, {
        beforeLoad: async (page) => {
          await page.setRequestInterception(true);
          page.on('request', (request) => request.respond({
            status: 200,
            headers: { 'content-type': 'text/html; charset=utf-8', 'content-security-policy': "script-src 'unsafe-inline'" },
            body: readFileSync(pagePath(program)),
          }));
        },
      });
      await sentenceShown(page);
      assert.deepEqual(await shownOf(page), noWebAssembly);
      assert.deepEqual(log.errors, []);
      await page.close();
    }
  });
});
