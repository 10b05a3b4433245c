// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rividuzivozer on a phone in Chromium (390 x 844 CSS pixels at ratio 3, touch, fitted at zoom
// 390 / 451): a finger's taps step the spin buttons on their drawn arrows and in the free space
// around them that counts as theirs, and nowhere else; held there, an arrow repeats at the
// desktop's pace; a tap toggles the check box. Taps are the device's own touch events; places
// are the form's logical pixels times the zoom. Time moves only on the test's clock.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, pagePath, pointer, started } from './browsers.mjs';
import { atZoom, fittedZoom } from './zoomed.mjs';

const Phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const zoom = fittedZoom(Phone);

// Logical points of the form. UpDown1 is 417..432 x 120..141, its upper arrow down to 131;
// UpDown2 is 417..432 x 168..189, its upper arrow down to 179; Edit1 ends at 417 on their left,
// CheckBox1 starts at 200 below UpDown2, the caption Label1 covers 360..437 x 104..122.
const On = {
  up1: [424.5, 125], down1: [424.5, 136], up2: [424.5, 173], down2: [424.5, 184],
  aboveUp1OverItsCaption: [424.5, 110], rightOfUp1: [440, 125], belowDown1: [424.5, 148],
  aboveUp2: [424.5, 160], belowDown2: [424.5, 196], rightOfDown2: [443, 185],
  overEdit1: [412, 130], wellAboveUp1: [424.5, 96], overCheckBox: [424.5, 206],
};

const boxes = (page) => page.evaluate(() => ['Edit1', 'Edit2'].map((id) => document.getElementById(id).value));
const checked = (page) => page.evaluate(() => document.querySelector('#CheckBox1 input').checked);

describe('Rividuzivozer on a phone in Chromium', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  async function phone() {
    const opened = await open(browser, `file://${pagePath('Rividuzivozer')}`, { viewport: Phone, ownClock: true });
    await started(opened.page, opened.log);
    return opened;
  }

  async function tap(page, device, point) {
    const at = atZoom(point, zoom);
    await device.press(at);
    await device.release(at);
  }

  // What is tapped, one point after another, with what, and the boxes of wave 2 after (they
  // start at 300 and 180, the phase's highest).
  const taps = [
    ['each arrow of UpDown1', 'touch', ['up1', 'up1', 'down1'], ['310', '180']],
    ['each arrow of UpDown2', 'touch', ['down2', 'down2', 'up2'], ['300', '170']],
    ['above UpDown1\'s upper arrow, over its caption', 'touch', ['aboveUp1OverItsCaption'], ['310', '180']],
    ['right of UpDown1\'s upper arrow', 'touch', ['rightOfUp1'], ['310', '180']],
    ['below UpDown1\'s lower arrow', 'touch', ['belowDown1'], ['290', '180']],
    ['around UpDown2\'s arrows', 'touch', ['belowDown2', 'rightOfDown2', 'aboveUp2'], ['300', '170']],
    ['with a pen, above UpDown1', 'pen', ['aboveUp1OverItsCaption'], ['310', '180']],
    // Neither on an arrow nor in the space around one that is free.
    ['Edit1 beside the arrows, above their areas, and the check box below', 'touch',
     ['overEdit1', 'wellAboveUp1', 'overCheckBox', 'overCheckBox'], ['300', '180']],
    // A mouse hits the drawn arrow: around it, it steps nothing.
    ['with a mouse, around UpDown1\'s arrows', 'mouse', ['aboveUp1OverItsCaption', 'rightOfUp1', 'belowDown1'],
     ['300', '180']],
  ];
  for (const [where, kind, points, expected] of taps) {
    test(`taps ${where} leave ${expected.join(' ')}`, async () => {
      const { page, log } = await phone();
      const device = await pointer(page, kind);
      for (const point of points) await tap(page, device, On[point]);
      assert.deepEqual(await boxes(page), expected);
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }

  // Held 650 ms: steps at 400, 500 and 600 ms, and one more when let go over the area.
  test('a finger held above UpDown1 repeats at the desktop\'s pace', async () => {
    const { page, log } = await phone();
    const finger = await pointer(page, 'touch');
    const at = atZoom(On.aboveUp1OverItsCaption, zoom);
    await finger.press(at);
    assert.equal((await boxes(page))[0], '310', 'a step on the press');
    const advance = (ms) => page.evaluate((ms) => testClock.advance(ms), ms);
    await advance(399);
    assert.equal((await boxes(page))[0], '310', 'no repeat before 400 ms');
    await advance(1);
    assert.equal((await boxes(page))[0], '320', 'the first repeat at 400 ms');
    await advance(250);
    assert.equal((await boxes(page))[0], '340', 'then one every 100 ms');
    await finger.release(at);
    assert.equal((await boxes(page))[0], '340');
    await advance(1000);
    assert.equal((await boxes(page))[0], '340', 'let go, it repeats no more');
    assert.deepEqual(await page.evaluate(() => [getSelection().toString(), scrollX, scrollY]), ['', 0, 0]);
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  test('a tap on the check box ticks it, a tap on its caption clears it', async () => {
    const { page, log } = await phone();
    const finger = await pointer(page, 'touch');
    const box = await page.evaluate(() => {
      const { left, top, width, height } = document.querySelector('#CheckBox1 input').getBoundingClientRect();
      return { x: left + width / 2, y: top + height / 2 };
    });
    await finger.press(box);
    await finger.release(box);
    assert.equal(await checked(page), true);
    const caption = atZoom([420, 208], zoom);
    await finger.press(caption);
    await finger.release(caption);
    assert.equal(await checked(page), false);
    assert.deepEqual(log.errors, []);
    await page.close();
  });
});
