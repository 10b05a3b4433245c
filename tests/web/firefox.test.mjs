// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages in Firefox ESR: both start and tick on the test's clock, Rividuzivozer's panels
// are the desktop's through the recorded run (tests/headless/test_panelsrecorded.cpp), pixel for pixel,
// and it fits a projector's viewport, sharp, or keeps the zoom its address asks for.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, open, pagePath, recordedRunDifferences, started } from './browsers.mjs';
import { assertSharp } from './sharpness.mjs';
import { changeHash, fittedZoom, layoutFaults, sameZoom, zoomOf } from './zoomed.mjs';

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

  test('Rividuzivozer fits a projector, and keeps the zoom its address asks for', async () => {
    const viewport = { width: 1920, height: 1080, deviceScaleFactor: 1 };
    const { page, log } = await open(browser, `file://${pagePath('Rividuzivozer')}`, { viewport, ownClock: true });
    await started(page, log);
    // The fragment, and the zoom it leaves.
    for (const [fragment, zoom] of [['', fittedZoom(viewport)], ['#zoom=2', 2], ['#zoom=abc', fittedZoom(viewport)]]) {
      await changeHash(page, fragment);
      await frames(page, 2, 50);
      const shown = await zoomOf(page);
      assert.ok(sameZoom(shown, zoom), `${fragment}: zoom ${shown}, not ${zoom}`);
      assert.deepEqual(await layoutFaults(page, zoom), [], fragment);
      await assertSharp(page, { ...viewport, ratio: 1, zoom });
    }
    assert.deepEqual(log.errors, []);
    assert.deepEqual(log.console, []);
    await page.close();
  });
});
