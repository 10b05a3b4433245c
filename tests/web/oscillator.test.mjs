// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Vavedivurar's page in Chromium, tick by tick on the test's clock: the scene where the desktop's
// first tick puts it at the design size (tests/headless/test_oscillatorform.cpp works the coordinates
// out), and after the viewport is resized, the scene round the new centre from the next tick
// while what was drawn round the old one stays. The address asks for zoom 1, so that a larger
// viewport is a larger client area, as a larger window is on the desktop.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { canvasPixels, frames, launch, open, pagePath, resize, started } from './browsers.mjs';
import { Black, Blue, Red, TickMs, White, captions, firstTickPoints, hasColorIn, wrongPoints } from './oscillatorscene.mjs';

describe('Vavedivurar in Chromium', () => {
  let browser;
  let page;
  let log;
  before(async () => {
    browser = await launch('chrome');
    ({ page, log } = await open(browser, `file://${pagePath('Vavedivurar')}#zoom=1`,
                                { viewport: { width: 283, height: 283 }, ownClock: true }));
    await started(page, log);
  });
  after(async () => { await browser?.close(); });

  test('before the first tick no caption is drawn', async () => {
    const pixels = await canvasPixels(page);
    for (const [what, cell, color] of captions) assert.ok(!hasColorIn(pixels, cell, color), what);
  });

  test('after one tick the dots, the line, the axes and the trail stand where the desktop puts them', async () => {
    await frames(page, 1, TickMs);
    assert.equal(await page.evaluate(() => _web_timer_events()), 1);
    const pixels = await canvasPixels(page);
    assert.deepEqual([pixels.width, pixels.height], [283, 283]);
    assert.deepEqual(wrongPoints(pixels, firstTickPoints), []);
  });

  test('after one tick the captions are drawn in their colours near their places', async () => {
    const pixels = await canvasPixels(page);
    for (const [what, cell, color] of captions) assert.ok(hasColorIn(pixels, cell, color), what);
  });

  test('after a resize the scene goes round the new centre from the next tick, and the old drawing stays', async () => {
    await resize(page, { width: 383, height: 383 });
    // A frame with no tick due: the canvas takes the new size and keeps the picture.
    await frames(page, 1, 0);
    assert.equal(await page.evaluate(() => _web_timer_events()), 1);
    const resized = await canvasPixels(page);
    assert.deepEqual(wrongPoints(resized, [['the old trail', 134, 190, Black], ['the old line', 41, 27, Red],
                                           ['the new centre, before the tick', 191, 45, White]]), []);
    await frames(page, 1, TickMs);
    const pixels = await canvasPixels(page);
    assert.deepEqual([pixels.width, pixels.height], [383, 383]);
    assert.deepEqual(wrongPoints(pixels, [
      ['red line right end', 291, 27, Red], ['right of the red line', 292, 27, White],
      ['momentum axis top', 191, 45, Black], ['momentum axis bottom', 191, 343, Black],
      ['position axis right end', 363, 191, Black],
      // The blue dot at (191, 237), and the second trail segment from the new centre.
      ['blue dot left edge', 191, 240, Black], ['blue dot fill', 194, 240, Blue],
      ['trail', 184, 240, Black], ['trail', 186, 240, Black],
      // Nothing joins it to the first segment's end at (134, 190).
      ['no stroke from the old centre', 146, 202, White], ['no stroke from the old centre', 159, 215, White],
      ['no stroke from the old centre', 171, 227, White],
      ['old trail', 134, 190, Black], ['old red line', 41, 27, Red], ['old momentum axis', 141, 45, Black],
      ['old position axis', 263, 141, Black],
    ]), []);
    assert.ok(hasColorIn(pixels, { x: 296, y: 18, width: 12, height: 16 }, Red), 'x of the new line');
    assert.ok(hasColorIn(pixels, { x: 246, y: 18, width: 12, height: 16 }, Red), 'x of the old line');
    assert.deepEqual(log.errors, []);
  });
});
