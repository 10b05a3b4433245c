// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rividuzivozer at the pixel ratios of common screens, emulated by Chromium: the canvas holds the
// viewport's device pixels and is shown one canvas pixel to one screen pixel, so what the screen
// shows of the panels is exactly the canvas, in the picture's colours alone, the frames' lines of
// width 2 whole blocks of black.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { canvasPixels, frames, launch, open, pagePath, panelArea, panels, resize, rgbAt, screenPixels, started } from './browsers.mjs';

const Black = 0x000000;
const Palette = new Set([0xFFFFFF, Black, 0xFF0000, 0x0000FF, 0x800080]);
const hex = (color) => color.toString(16).padStart(6, '0');

// Pixels of the panels that are not of the picture's colours, at most a few, named.
function foreignPixels(pixels, ratio) {
  const found = [];
  for (const panel of panels) {
    const { x, y, width, height } = panelArea(panel, ratio);
    for (let row = y; row < y + height; ++row) {
      for (let column = x; column < x + width; ++column) {
        const color = rgbAt(pixels, column, row);
        if (!Palette.has(color) && found.length < 5) found.push(`${panel.name} (${column}, ${row}): ${hex(color)}`);
      }
    }
  }
  return found;
}

// A line of a pen of logical width 2 at logical `at` covers, in device pixels, the pen's square:
// its size the width times the ratio, floored, reaching half the width (floored) before `at`.
function penColumns(at, ratio) {
  const first = Math.floor(at * ratio) - Math.floor(1 * ratio);
  return { first, last: first + Math.max(Math.floor(2 * ratio), 1) - 1 };
}

// Where a frame's line is not exactly its pen's block of black: across the line, at every row
// (or column) of its middle, the block is black and the pixels on either side are not.
function frameFaults(pixels, ratio) {
  const found = [];
  const across = (what, color) => { if (found.length < 5) found.push(`${what}: ${hex(color)}`); };
  for (const panel of panels) {
    const right = panel.left + panel.width;
    const bottom = panel.top + panel.height;
    for (const [side, at] of [['left', panel.left], ['right', right]]) {
      const { first, last } = penColumns(at, ratio);
      // Rows of the frame's middle, clear of the corners and of the curves' ends.
      for (let y = Math.floor((panel.top + 20) * ratio); y < Math.floor((bottom - 20) * ratio); ++y) {
        for (let x = first - 1; x <= last + 1; ++x) {
          const color = rgbAt(pixels, x, y);
          if ((x >= first && x <= last) !== (color === Black)) across(`${panel.name} ${side} frame (${x}, ${y})`, color);
        }
      }
    }
    for (const [side, at] of [['top', panel.top], ['bottom', bottom]]) {
      const { first, last } = penColumns(at, ratio);
      // The right part of the panel, where the packets have not come yet at the first tick.
      for (let x = Math.floor((panel.left + 200) * ratio); x < Math.floor((right - 20) * ratio); ++x) {
        for (let y = first - 1; y <= last + 1; ++y) {
          const color = rgbAt(pixels, x, y);
          if ((y >= first && y <= last) !== (color === Black)) across(`${panel.name} ${side} frame (${x}, ${y})`, color);
        }
      }
    }
  }
  return found;
}

// Holds the page at `ratio` to what a sharp picture is: the canvas the viewport's device pixels,
// shown one to one, in the picture's colours, with whole frame lines.
async function assertSharp(page, width, height, ratio) {
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('picture');
    const box = element.getBoundingClientRect();
    return { ratio: devicePixelRatio, width: element.width, height: element.height, left: box.left, top: box.top,
             cssWidth: box.width, cssHeight: box.height, clientWidth: document.documentElement.clientWidth,
             clientHeight: document.documentElement.clientHeight };
  });
  assert.equal(canvas.ratio, ratio);
  assert.deepEqual([canvas.clientWidth, canvas.clientHeight], [width, height]);
  assert.deepEqual([canvas.width, canvas.height], [Math.round(width * ratio), Math.round(height * ratio)]);
  assert.deepEqual([canvas.left, canvas.top], [0, 0]);
  // Its CSS size is its pixels over the ratio, to within what layout can place (1/64 px).
  assert.ok(Math.abs(canvas.cssWidth * ratio - canvas.width) < 0.05, `${canvas.cssWidth} CSS pixels wide`);
  assert.ok(Math.abs(canvas.cssHeight * ratio - canvas.height) < 0.05, `${canvas.cssHeight} CSS pixels high`);

  const pixels = await canvasPixels(page);
  const screen = await screenPixels(page);
  assert.deepEqual([screen.width, screen.height], [canvas.width, canvas.height]);
  // What the screen shows of the panels is the canvas, pixel for pixel: nothing scaled.
  let differing = 0;
  for (const panel of panels) {
    const { x, y, width: w, height: h } = panelArea(panel, ratio);
    for (let row = y; row < y + h; ++row) {
      for (let column = x; column < x + w; ++column) {
        if (rgbAt(pixels, column, row) !== rgbAt(screen, column, row)) ++differing;
      }
    }
  }
  assert.equal(differing, 0, 'panel pixels the screen shows otherwise than the canvas holds');
  assert.deepEqual(foreignPixels(pixels, ratio), []);
  assert.deepEqual(foreignPixels(screen, ratio), []);
  assert.deepEqual(frameFaults(screen, ratio), []);
}

describe('Rividuzivozer at pixel ratios 1, 1.25, 1.5, 2 and 3 in Chromium', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  // Viewports in CSS pixels: the design size, and one of odd sizes that halves at 1.5.
  for (const [width, height] of [[451, 418], [517, 433]]) {
    for (const ratio of [1, 1.25, 1.5, 2, 3]) {
      test(`${width} x ${height} at ${ratio}`, async () => {
        const { page, log } = await open(browser, `file://${pagePath('Rividuzivozer')}`,
                                          { viewport: { width, height, deviceScaleFactor: ratio }, ownClock: true });
        await started(page, log);
        await frames(page, 1, 50);
        await assertSharp(page, width, height, ratio);
        assert.deepEqual(log.errors, []);
        await page.close();
      });
    }
  }

  // Zooming keeps the window's device pixels and changes the ratio and the CSS size with it; a
  // window moved to a denser screen keeps its CSS size and changes only the ratio.
  test('zoomed to 200 % and 150 %, moved to a screen of ratio 3, and back', async () => {
    const { page, log } = await open(browser, `file://${pagePath('Rividuzivozer')}`,
                                      { viewport: { width: 902, height: 836, deviceScaleFactor: 1 }, ownClock: true });
    await started(page, log);
    await frames(page, 1, 50);
    for (const [width, height, ratio] of [[451, 418, 2], [601, 557, 1.5], [601, 557, 3], [902, 836, 1]]) {
      await resize(page, { width, height, deviceScaleFactor: ratio });
      await frames(page, 2, 50);
      await assertSharp(page, width, height, ratio);
    }
    assert.deepEqual(log.errors, []);
    await page.close();
  });
});
