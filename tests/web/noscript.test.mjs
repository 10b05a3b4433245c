// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// With JavaScript turned off in Chromium a page shows its one Hungarian sentence, and nothing of
// the demo: no form, no controls, no picture.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, pagePath } from './browsers.mjs';

const Sentence = 'A bemutató futtatásához engedélyezze a JavaScriptet a böngészőben.';

describe('the pages with JavaScript turned off in Chromium', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  for (const program of ['Rividuzivozer', 'Vavedivurar']) {
    test(`${program} shows its one sentence and no form`, async () => {
      const { page, log } = await open(browser, `file://${pagePath(program)}`, {
        beforeLoad: (page) => page.setJavaScriptEnabled(false),
      });
      const shown = await page.evaluate(() => {
        const visible = (element) => element.checkVisibility() && element.getClientRects().length > 0;
        return {
          text: document.body.innerText.trim(),
          sentences: [...document.querySelectorAll('p')].filter(visible).map((p) => p.textContent.trim()),
          form: visible(document.getElementById('form')),
          controls: [...document.querySelectorAll('input, button, .control, canvas')].filter(visible).length,
        };
      });
      assert.deepEqual(shown, { text: Sentence, sentences: [Sentence], form: false, controls: 0 });
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }
});
