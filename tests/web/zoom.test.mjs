// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages fitted to their viewports in Chromium: at the sizes and pixel ratios of a projector,
// a phone either way up, a laptop and the design size, each page shows its form at the largest
// zoom at which it fits, its controls at their places times the zoom inside the viewport, and a
// whole, sharp picture (sharpness.mjs); a resize, a rotation and the browser's zoom choose the
// zoom again; "#zoom=" and a factor in the address keeps that factor at any size, and a fragment
// that asks for no factor is ignored without a word. Time moves only on the test's clock.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { canvasPixels, frames, launch, open, pagePath, resize, started } from './browsers.mjs';
import { assertSharp } from './sharpness.mjs';
import { changeHash, Designs, fittedZoom, layoutFaults, sameZoom, zoomOf } from './zoomed.mjs';

const Phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const Screens = [
  ['a projector', { width: 1920, height: 1080, deviceScaleFactor: 1 }],
  ['a phone held upright', { width: 390, height: 844, ...Phone }],
  ['a phone on its side', { width: 844, height: 390, ...Phone, isLandscape: true }],
  ['a laptop at 125 %', { width: 1366, height: 768, deviceScaleFactor: 1.25 }],
  ['the design size', { width: 451, height: 418, deviceScaleFactor: 1 }],
];

describe('the pages fitted to their viewports in Chromium', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  async function rividuzivozer(viewport, fragment = '') {
    const opened = await open(browser, `file://${pagePath('Rividuzivozer')}${fragment}`, { viewport, ownClock: true });
    await started(opened.page, opened.log);
    return opened;
  }

  // The zoom, the controls and (when `sharp`) the picture the page shows in `viewport` once it
  // has ticked.
  async function assertFitted(page, viewport, zoom, { sharp = true } = {}) {
    await frames(page, 2, 50);
    const shown = await zoomOf(page);
    assert.ok(sameZoom(shown, zoom), `zoom ${shown}, not ${zoom}`);
    assert.deepEqual(await layoutFaults(page, zoom), []);
    if (sharp) {
      await assertSharp(page, { width: viewport.width, height: viewport.height, ratio: viewport.deviceScaleFactor,
                                zoom });
    }
  }

  for (const [screen, viewport] of Screens) {
    test(`Rividuzivozer on ${screen}, ${viewport.width} x ${viewport.height} at ${viewport.deviceScaleFactor}`, async () => {
      const { page, log } = await rividuzivozer(viewport);
      await assertFitted(page, viewport, fittedZoom(viewport));
      assert.deepEqual(log.errors, []);
      assert.deepEqual(log.console, []);
      await page.close();
    });
  }

  test('Vavedivurar fills the design size at zoom 1 and a projector at its fitted zoom', async () => {
    const { page, log } = await open(browser, `file://${pagePath('Vavedivurar')}`,
                                      { viewport: { width: 283, height: 283 }, ownClock: true });
    await started(page, log);
    for (const viewport of [{ width: 283, height: 283 }, { width: 1920, height: 1080 }]) {
      await resize(page, viewport);
      await frames(page, 1, 10);
      const zoom = fittedZoom(viewport, Designs.Vavedivurar);
      assert.ok(sameZoom(await zoomOf(page), zoom), `${viewport.width} x ${viewport.height}`);
      const { width, height } = await canvasPixels(page);
      // The square design fits the height: the picture is the viewport's, to within a logical pixel.
      assert.equal(height, viewport.height);
      assert.ok(width >= viewport.width && width < viewport.width + zoom + 1, `${width} pixels wide`);
    }
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  // From a viewport to others, a page's zoom chosen again at once at each.
  const journeys = [
    ['a window made full screen and back', [Screens[4][1], Screens[0][1], Screens[4][1]]],
    ['a phone turned on its side and back', [Screens[1][1], Screens[2][1], Screens[1][1]]],
    // The browser's own zoom: 200 % halves the CSS pixels and doubles the ratio, and the same
    // picture is then shown at half the CSS size.
    ['the browser zoomed to 200 % and 150 %, and back', [{ width: 902, height: 836, deviceScaleFactor: 1 },
      { width: 451, height: 418, deviceScaleFactor: 2 }, { width: 601, height: 557, deviceScaleFactor: 1.5 },
      { width: 902, height: 836, deviceScaleFactor: 1 }]],
  ];
  for (const [journey, viewports] of journeys) {
    test(`Rividuzivozer: ${journey}`, async () => {
      const { page, log } = await rividuzivozer(viewports[0]);
      for (const viewport of viewports) {
        await resize(page, viewport);
        await assertFitted(page, viewport, fittedZoom(viewport));
      }
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }

  test('#zoom=2 keeps zoom 2 at every size', async () => {
    const { page, log } = await rividuzivozer(Screens[4][1], '#zoom=2');
    await frames(page, 1, 50);
    assert.equal(await zoomOf(page), 2);
    // Half of the form is out of sight: the controls there stand where the zoom puts them.
    assert.deepEqual(await layoutFaults(page, 2, { inside: false }), []);
    for (const viewport of [Screens[0][1], { width: 390, height: 844, deviceScaleFactor: 3 }]) {
      await resize(page, viewport);
      if (viewport.width >= 902) {
        await assertFitted(page, viewport, 2);
      } else {
        await frames(page, 1, 50);
        assert.equal(await zoomOf(page), 2);
      }
    }
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  // Fragments that ask for no zoom a page takes: each fits the page as if there were none (the
  // picture's zoom is the controls' own: the projector's test above shows the two agree).
  // (Which factors zoom::Parse takes, tests/headless/test_zoom.cpp shows.)
  for (const fragment of ['#zoom=abc', '#zoom=0', '#zoom=1e9', '#Zoom=2', '#oldal']) {
    test(`${fragment} is ignored without a word`, async () => {
      const viewport = Screens[0][1];
      const { page, log } = await rividuzivozer(viewport, fragment);
      await assertFitted(page, viewport, fittedZoom(viewport), { sharp: false });
      assert.deepEqual(log.errors, []);
      assert.deepEqual(log.console, []);
      await page.close();
    });
  }

  test('a changed fragment chooses the zoom again at once', async () => {
    const viewport = Screens[0][1];
    const { page, log } = await rividuzivozer(viewport);
    const fit = fittedZoom(viewport);
    // The fragment, and the zoom it leaves.
    for (const [fragment, zoom] of [['#zoom=2', 2], ['#zoom=1,5', 1.5], ['#zoom=abc', fit], ['#zoom=0.5', 0.5]]) {
      await changeHash(page, fragment);
      await assertFitted(page, viewport, zoom);
    }
    assert.deepEqual(log.errors, []);
    assert.deepEqual(log.console, []);
    await page.close();
  });
});
