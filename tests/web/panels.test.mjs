// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's panels against the desktop's recording (tests/headless/test_panelsrecorded.cpp): the same
// run of the packets, tick by tick on the test's clock, the spin buttons clicked with the mouse
// before the second run, and at every recorded tick the boxes' values and a hash of each panel.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, pagePath, recordedRunDifferences, started } from './browsers.mjs';

describe('the panels in Chromium are the desktop\'s', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  for (const ratio of [1, 2]) {
    test(`at pixel ratio ${ratio}, at every recorded tick`, async () => {
      const { page, log } = await open(browser, `file://${pagePath('Rividuzivozer')}`,
                                        { viewport: { width: 451, height: 418, deviceScaleFactor: ratio }, ownClock: true });
      await started(page, log);
      assert.equal(await page.evaluate(() => devicePixelRatio), ratio);
      assert.deepEqual(await recordedRunDifferences(page, ratio), []);
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }
});
