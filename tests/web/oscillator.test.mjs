// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Vavedivurar's page in Chromium, tick by tick on the test's clock: the scene where the desktop's
// first tick puts it at the design size (tests/test_oscillatorwindow.cpp works the coordinates
// out), and after the viewport is resized, the scene round the new centre from the next tick
// while what was drawn round the old one stays. The address asks for zoom 1, so that a larger
// viewport is a larger client area, as a larger window is on the desktop.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { canvasPixels, frames, launch, open, pagePath, resize, rgbAt, started } from './browsers.mjs';

const TickMs = 10;
const White = 0xFFFFFF;
const Black = 0x000000;
const Red = 0xFF0000;
const Blue = 0x0000FF;
const hex = (color) => color.toString(16).padStart(6, '0');

// Each point against its colour; the points that differ, named.
function wrongPoints(pixels, table) {
  return table.filter(([, x, y, color]) => rgbAt(pixels, x, y) !== color)
              .map(([what, x, y, color]) => `${what} (${x}, ${y}): ${hex(rgbAt(pixels, x, y))}, not ${hex(color)}`);
}

function hasColorIn(pixels, { x, y, width, height }, color) {
  for (let row = y; row < y + height; ++row) {
    for (let column = x; column < x + width; ++column) if (rgbAt(pixels, column, row) === color) return true;
  }
  return false;
}

// The caption cells and the colour each caption is drawn in.
const captions = [
  ['x of the line', { x: 246, y: 18, width: 12, height: 16 }, Red],
  ['configuration space', { x: 5, y: 2, width: 40, height: 16 }, Red],
  ['p of the momentum axis', { x: 146, y: 50, width: 12, height: 16 }, Black],
  ['x of the position axis', { x: 253, y: 143, width: 12, height: 16 }, Black],
  ['phase space', { x: 20, y: 50, width: 40, height: 16 }, Black],
];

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
    assert.deepEqual(wrongPoints(pixels, [
      // The red dot at (139, 24), 8 x 8: outline, fill, and nothing just outside it.
      ['left of the red dot', 138, 28, White], ['red dot left edge', 139, 28, Black],
      ['red dot fill', 143, 28, Red], ['red dot right edge', 146, 28, Black], ['right of the red dot', 147, 28, White],
      // The blue dot at (139, 187), 7 x 7.
      ['left of the blue dot', 138, 190, White], ['blue dot left edge', 139, 190, Black],
      ['blue dot fill', 142, 190, Blue], ['blue dot right edge', 145, 190, Black], ['right of the blue dot', 146, 190, White],
      ['red line left end', 41, 27, Red], ['red line right end', 241, 27, Red], ['left of the red line', 40, 27, White],
      ['right of the red line', 242, 27, White], ['red line one pixel thick', 200, 28, White],
      ['red line erased where the dot left', 130, 27, White],
      ['position axis left end', 10, 141, Black], ['position axis right end', 263, 141, Black],
      ['right of the position axis', 264, 141, White], ['momentum axis top', 141, 45, Black],
      ['momentum axis bottom', 141, 243, Black], ['below the momentum axis', 141, 244, White],
      ['blue dot\'s design place repainted', 132, 35, White],
      // The first trail segment, from (141, 191) to (134, 190), black up to the blue dot.
      ['trail', 134, 190, Black], ['before the trail', 133, 190, White],
    ]), []);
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
