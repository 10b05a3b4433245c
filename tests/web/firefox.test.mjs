// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages in Firefox ESR: both start and tick on the test's clock, and Rividuzivozer's panels
// are the desktop's through the recorded run (tests/test_panelsrecorded.cpp), pixel for pixel.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, open, pagePath, recordedRunDifferences, started } from './browsers.mjs';

describe('the pages in Firefox ESR', () => {
  let browser;
  before(async () => { browser = await launch('firefox'); });
  after(async () => { await browser?.close(); });

  test('Rividuzivozer\'s panels are the desktop\'s at every recorded tick', async () => {
    const { page, log } = await open(browser, `file://${pagePath('Rividuzivozer')}`, { ownClock: true });
    await started(page, log);
    assert.equal(await page.evaluate(() => devicePixelRatio), 1);
    assert.deepEqual(await recordedRunDifferences(page, 1), []);
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  // The program, and how many ticks a frame of 250 ms runs in it.
  for (const [program, ticksAFrame] of [['Rividuzivozer', 5], ['Vavedivurar', 25]]) {
    test(`${program} ticks at its rate on the page's clock`, async () => {
      const { page, log } = await open(browser, `file://${pagePath(program)}`, { ownClock: true });
      await started(page, log);
      await frames(page, 8, 250);
      assert.equal(await page.evaluate(() => _web_timer_events()), 8 * ticksAFrame);
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }
});
