// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rividuzivozer at the pixel ratios of common screens, emulated by Chromium, at zoom 1 (the
// address asks for it, so that the ratio alone changes): the canvas holds the viewport's device
// pixels and is shown one canvas pixel to one screen pixel, so what the screen shows of the
// panels is exactly the canvas, in the picture's colours alone, the frames' lines of width 2
// whole blocks of black (sharpness.mjs).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, open, pagePath, resize, started } from './browsers.mjs';
import { assertSharp } from './sharpness.mjs';

const url = `file://${pagePath('Rividuzivozer')}#zoom=1`;

describe('Rividuzivozer at pixel ratios 1, 1.25, 1.5, 2 and 3 in Chromium', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  // Viewports in CSS pixels: the design size, and one of odd sizes that halves at 1.5.
  for (const [width, height] of [[451, 418], [517, 433]]) {
    for (const ratio of [1, 1.25, 1.5, 2, 3]) {
      test(`${width} x ${height} at ${ratio}`, async () => {
        const { page, log } = await open(browser, url,
                                          { viewport: { width, height, deviceScaleFactor: ratio }, ownClock: true });
        await started(page, log);
        await frames(page, 1, 50);
        await assertSharp(page, { width, height, ratio });
        assert.deepEqual(log.errors, []);
        await page.close();
      });
    }
  }

  // Zooming keeps the window's device pixels and changes the ratio and the CSS size with it; a
  // window moved to a denser screen keeps its CSS size and changes only the ratio.
  test('zoomed to 200 % and 150 %, moved to a screen of ratio 3, and back', async () => {
    const { page, log } = await open(browser, url,
                                      { viewport: { width: 902, height: 836, deviceScaleFactor: 1 }, ownClock: true });
    await started(page, log);
    await frames(page, 1, 50);
    for (const [width, height, ratio] of [[451, 418, 2], [601, 557, 1.5], [601, 557, 3], [902, 836, 1]]) {
      await resize(page, { width, height, deviceScaleFactor: ratio });
      await frames(page, 2, 50);
      await assertSharp(page, { width, height, ratio });
    }
    assert.deepEqual(log.errors, []);
    await page.close();
  });
});
