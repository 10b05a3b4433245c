// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Vavedivurar's scene where the desktop's first tick puts it at the design size
// (tests/headless/test_oscillatorform.cpp works the coordinates out), for the page tests of every
// browser: points of the picture with their colours, and the captions' cells.
import { rgbAt } from './browsers.mjs';

export const TickMs = 10;
export const White = 0xFFFFFF;
export const Black = 0x000000;
export const Red = 0xFF0000;
export const Blue = 0x0000FF;
const hex = (color) => color.toString(16).padStart(6, '0');

// Each point against its colour; the points that differ, named.
export function wrongPoints(pixels, table) {
  return table.filter(([, x, y, color]) => rgbAt(pixels, x, y) !== color)
              .map(([what, x, y, color]) => `${what} (${x}, ${y}): ${hex(rgbAt(pixels, x, y))}, not ${hex(color)}`);
}

export function hasColorIn(pixels, { x, y, width, height }, color) {
  for (let row = y; row < y + height; ++row) {
    for (let column = x; column < x + width; ++column) if (rgbAt(pixels, column, row) === color) return true;
  }
  return false;
}

// The caption cells and the colour each caption is drawn in.
export const captions = [
  ['x of the line', { x: 246, y: 18, width: 12, height: 16 }, Red],
  ['configuration space', { x: 5, y: 2, width: 40, height: 16 }, Red],
  ['p of the momentum axis', { x: 146, y: 50, width: 12, height: 16 }, Black],
  ['x of the position axis', { x: 253, y: 143, width: 12, height: 16 }, Black],
  ['phase space', { x: 20, y: 50, width: 40, height: 16 }, Black],
];

// The points after the first tick, each named, with its colour.
export const firstTickPoints = [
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
];
