// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the zoom tests share: the zoom a page should choose, the zoom it shows its controls at,
// and where Rividuzivozer's controls and the spin arrows' touch areas stand at that zoom.
// The outer size each form is laid out for (its WindowDesign.h).
export const Designs = { Rividuzivozer: { width: 451, height: 418 }, Vavedivurar: { width: 283, height: 283 } };

// The largest zoom at which the design fits whole into the viewport.
export function fittedZoom({ width, height }, design = Designs.Rividuzivozer) {
  return Math.min(width / design.width, height / design.height);
}

// The zoom the page lays its controls out at: its controls' layer's CSS zoom, which the
// browser keeps to 6 figures.
export async function zoomOf(page) {
  return Number(await page.evaluate(() => getComputedStyle(document.getElementById('controls')).zoom));
}

export function sameZoom(shown, expected) {
  return Math.abs(shown - expected) <= 1e-5 * expected;
}

// Rividuzivozer's controls by their logical bounds (Rividuzivozer/Main.cpp): left, top, width,
// height; `input` those that take input, which no touch area may cover.
export const Controls = {
  Label3: { bounds: [352, 16, 77, 18] },
  Edit3: { bounds: [352, 32, 57, 26], input: true },
  Label1: { bounds: [360, 104, 77, 18] },
  Edit1: { bounds: [360, 120, 57, 26], input: true },
  UpDown1: { bounds: [417, 120, 15, 21] },
  Label2: { bounds: [360, 152, 38, 18] },
  Edit2: { bounds: [360, 168, 57, 26], input: true },
  UpDown2: { bounds: [417, 168, 15, 21] },
  CheckBox1: { bounds: [360, 200, 81, 17], input: true },
};

// A logical point of the form in CSS pixels of the viewport at `zoom`.
export const atZoom = ([x, y], zoom) => ({ x: x * zoom, y: y * zoom });

// The boxes the page gives the controls, their parts and the touch areas, in CSS pixels.
async function boxes(page) {
  return page.evaluate((ids) => {
    const box = (element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { left, top, right, bottom };
    };
    const controls = Object.fromEntries(ids.map((id) => [id, box(document.getElementById(id))]));
    const parts = {};
    for (const spin of ['UpDown1', 'UpDown2']) {
      parts[`${spin} .up`] = box(document.querySelector(`#${spin} .up`));
      parts[`${spin} .down`] = box(document.querySelector(`#${spin} .down`));
    }
    parts['CheckBox1 input'] = box(document.querySelector('#CheckBox1 input'));
    const areas = [...document.querySelectorAll('.touch-area')].map(box);
    return { controls, parts, areas, viewport: { width: innerWidth, height: innerHeight } };
  }, Object.keys(Controls));
}

const overlap = (a, b, slack) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > slack &&
                                 Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > slack;
// Slack: layout places boxes at 1/64 of a CSS pixel, the zoomed ones each rounded apart.
const holds = (outer, inner, slack) => inner.left >= outer.left - slack && inner.top >= outer.top - slack &&
                                       inner.right <= outer.right + slack && inner.bottom <= outer.bottom + slack;

// What is out of place at `zoom`: a control not at its bounds times the zoom (to within half a
// CSS pixel, what layout rounds), or not whole in the viewport when `inside`; an arrow not its
// spin's upper half rounded up or the rest; a check box not 13 pixels times the zoom; a touch
// area that does not hold its arrow or covers a control that takes input.
export async function layoutFaults(page, zoom, { inside = true } = {}) {
  const { controls, parts, areas, viewport } = await boxes(page);
  const faults = [];
  const near = (a, b) => Math.abs(a - b) <= 0.5;
  for (const [id, { bounds: [left, top, width, height] }] of Object.entries(Controls)) {
    const box = controls[id];
    const expected = { left: left * zoom, top: top * zoom, right: (left + width) * zoom, bottom: (top + height) * zoom };
    if (!['left', 'top', 'right', 'bottom'].every((side) => near(box[side], expected[side]))) {
      faults.push(`${id} at ${JSON.stringify(box)}, not ${JSON.stringify(expected)}`);
    }
    if (inside && !holds({ left: 0, top: 0, right: viewport.width, bottom: viewport.height }, box, 0.01)) {
      faults.push(`${id} reaches out of the viewport: ${JSON.stringify(box)}`);
    }
  }
  for (const spin of ['UpDown1', 'UpDown2']) {
    const [, top, , height] = Controls[spin].bounds;
    const middle = (top + Math.ceil(height / 2)) * zoom;
    const up = parts[`${spin} .up`];
    const down = parts[`${spin} .down`];
    if (!near(up.top, top * zoom) || !near(up.bottom, middle) || !near(down.top, middle) ||
        !near(down.bottom, (top + height) * zoom)) {
      faults.push(`${spin}'s arrows split at ${up.bottom} and ${down.top}, not ${middle}`);
    }
    for (const arrow of [up, down]) {
      if (!areas.some((area) => holds(area, arrow, 0.05))) faults.push(`no touch area holds ${spin}'s arrow at ${arrow.top}`);
    }
  }
  const check = parts['CheckBox1 input'];
  if (!near(check.right - check.left, 13 * zoom)) faults.push(`the check box ${check.right - check.left} wide`);
  for (const area of areas) {
    for (const [id, { input }] of Object.entries(Controls)) {
      if (input && overlap(area, controls[id], 0.01)) faults.push(`a touch area ${JSON.stringify(area)} covers ${id}`);
    }
  }
  if (areas.length !== 4) faults.push(`${areas.length} touch areas`);
  return faults;
}

// Sets the address's fragment and waits for the page's hashchange event.
export async function changeHash(page, hash) {
  const changed = await page.evaluate((hash) => {
    if (location.hash === hash) return false;
    window.testHashChanged = new Promise((done) => addEventListener('hashchange', done, { once: true }));
    location.hash = hash;
    return true;
  }, hash);
  if (changed) await page.evaluate(() => window.testHashChanged);
}
