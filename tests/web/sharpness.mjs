// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a whole, sharp picture of Rividuzivozer is at a screen's pixel ratio and a zoom: the
// canvas holds the picture's device pixels (at the ratio times the zoom) over the viewport and
// is shown one canvas pixel to one screen pixel, so what the screen shows of the panels is
// exactly the canvas, in the picture's colours alone, the frames' lines of width 2 whole blocks
// of black where their places times the zoom put them.
import assert from 'node:assert/strict';
import { canvasPixels, panelArea, panels, rgbAt, screenPixels } from './browsers.mjs';

const Black = 0x000000;
const Palette = new Set([0xFFFFFF, Black, 0xFF0000, 0x0000FF, 0x800080]);
const hex = (color) => color.toString(16).padStart(6, '0');

// Pixels of the panels that are not of the picture's colours, at most a few, named.
export function foreignPixels(pixels, ratio) {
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

// Where a frame's line is not its pen's block of black: across the line, at every row (or
// column) of its middle, one run of black of the pen's width, starting within a device pixel of
// where the pen puts it, with no black on either side of it.
function frameFaults(pixels, ratio) {
  const found = [];
  const fault = (what) => { if (found.length < 5) found.push(what); };
  const across = (what, { first, last }, colorAt) => {
    const black = [];
    for (let at = first - 2; at <= last + 2; ++at) if (colorAt(at) === Black) black.push(at);
    const run = black.length > 0 && black[black.length - 1] - black[0] + 1 === black.length;
    if (!run || Math.abs(black[0] - first) > 1 || black.length !== last - first + 1) {
      fault(`${what}: black at ${black.join(' ') || 'none'}, the pen's block ${first} to ${last}`);
    }
  };
  for (const panel of panels) {
    const right = panel.left + panel.width;
    const bottom = panel.top + panel.height;
    for (const [side, at] of [['left', panel.left], ['right', right]]) {
      // Rows of the frame's middle, clear of the corners and of the curves' ends.
      for (let y = Math.floor((panel.top + 20) * ratio); y < Math.floor((bottom - 20) * ratio); ++y) {
        across(`${panel.name} ${side} frame, row ${y}`, penColumns(at, ratio), (x) => rgbAt(pixels, x, y));
      }
    }
    for (const [side, at] of [['top', panel.top], ['bottom', bottom]]) {
      // The right part of the panel, where the packets have not come yet at the first tick.
      for (let x = Math.floor((panel.left + 200) * ratio); x < Math.floor((right - 20) * ratio); ++x) {
        across(`${panel.name} ${side} frame, column ${x}`, penColumns(at, ratio), (y) => rgbAt(pixels, x, y));
      }
    }
  }
  return found;
}

// Holds the page in a viewport of `width` x `height` CSS pixels at the screen's `ratio` and the
// form's `zoom` to a sharp picture: the canvas the viewport's device pixels, shown one to one,
// in the picture's colours, with whole frame lines at their places.
export async function assertSharp(page, { width, height, ratio, zoom = 1 }) {
  const pictureRatio = ratio * zoom;
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('picture');
    const box = element.getBoundingClientRect();
    return { ratio: devicePixelRatio, width: element.width, height: element.height, left: box.left, top: box.top,
             cssWidth: box.width, cssHeight: box.height, clientWidth: document.documentElement.clientWidth,
             clientHeight: document.documentElement.clientHeight };
  });
  assert.equal(canvas.ratio, ratio);
  assert.deepEqual([canvas.clientWidth, canvas.clientHeight], [width, height]);
  // The picture covers the viewport; the canvas holds as much of it as the screen shows.
  assert.deepEqual([canvas.width, canvas.height], [Math.round(width * ratio), Math.round(height * ratio)]);
  assert.deepEqual([canvas.left, canvas.top], [0, 0]);
  // Its CSS size is its pixels over the screen's ratio, to within what layout can place (1/64 px).
  assert.ok(Math.abs(canvas.cssWidth * ratio - canvas.width) < 0.05, `${canvas.cssWidth} CSS pixels wide`);
  assert.ok(Math.abs(canvas.cssHeight * ratio - canvas.height) < 0.05, `${canvas.cssHeight} CSS pixels high`);

  // Read from the top left to the panels' far corner and their frames' lines past it, which is
  // all the checks look at.
  const reach = { width: 0, height: 0 };
  const past = Math.ceil(pictureRatio) + 3;
  for (const panel of panels) {
    const { x, y, width: w, height: h } = panelArea(panel, pictureRatio);
    assert.ok(x + w + past <= canvas.width && y + h + past <= canvas.height, `${panel.name} is on the screen`);
    reach.width = Math.max(reach.width, x + w + past);
    reach.height = Math.max(reach.height, y + h + past);
  }
  const pixels = await canvasPixels(page, { x: 0, y: 0, ...reach });
  const screen = await screenPixels(page, { x: 0, y: 0, width: Math.ceil(reach.width / ratio),
                                            height: Math.ceil(reach.height / ratio) });
  assert.ok(screen.width >= reach.width && screen.height >= reach.height, `${screen.width} x ${screen.height} on the screen`);
  // What the screen shows of the panels is the canvas, pixel for pixel: nothing scaled.
  let differing = 0;
  for (const panel of panels) {
    const { x, y, width: w, height: h } = panelArea(panel, pictureRatio);
    for (let row = y; row < y + h; ++row) {
      for (let column = x; column < x + w; ++column) {
        if (rgbAt(pixels, column, row) !== rgbAt(screen, column, row)) ++differing;
      }
    }
  }
  assert.equal(differing, 0, 'panel pixels the screen shows otherwise than the canvas holds');
  assert.deepEqual(foreignPixels(pixels, pictureRatio), []);
  assert.deepEqual(foreignPixels(screen, pictureRatio), []);
  assert.deepEqual(frameFaults(screen, pictureRatio), []);
}
