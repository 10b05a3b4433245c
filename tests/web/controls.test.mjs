// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rividuzivozer's controls in Chromium, driven as a person drives them, in what the page adds to
// the contract suite (web_contract: a hold's repeat, the limits, Up and Down, typing, pasting and
// dropping): each arrow of both spins clicked, and pressed by a screen reader; held with a finger
// and a pen, and let go elsewhere; text the system inserts, cuts or pastes its own ways; the random
// phase on each wrap of the clock; and the clock's start at the page's first activation. Time
// moves only on the test's clock.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, middleOf, open, pagePath, panelHashes, pointer, recordedPanels, started } from './browsers.mjs';

const TickMs = 50;
const WrapTicks = 200;
const url = `file://${pagePath('Rividuzivozer')}`;

const boxes = (page) => page.evaluate(() => ['Edit1', 'Edit2', 'Edit3'].map((id) => document.getElementById(id).value));

async function advance(page, ms) {
  await page.evaluate((ms) => testClock.advance(ms), ms);
}

async function click(page, selector, times = 1) {
  const { x, y } = await middleOf(page, selector);
  for (let i = 0; i < times; ++i) await page.mouse.click(x, y);
}

async function keys(page, selector, key, times = 1) {
  await page.focus(selector);
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
}

describe('Rividuzivozer\'s controls in Chromium', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  async function rividuzivozer(options = {}) {
    const opened = await open(browser, url, { ownClock: true, ...options });
    await started(opened.page, opened.log);
    return opened;
  }

  // The arrow, and what one click of it leaves in the boxes of wave 2 (the phase starts at its
  // highest, 180).
  const clicks = [
    ['#UpDown1 .up', ['310', '180']],
    ['#UpDown1 .down', ['290', '180']],
    ['#UpDown2 .down', ['300', '170']],
    ['#UpDown2 .up', ['300', '180']],
  ];
  for (const [arrow, expected] of clicks) {
    test(`one click on ${arrow} leaves ${expected.join(' ')}`, async () => {
      const { page, log } = await rividuzivozer();
      await click(page, arrow);
      assert.deepEqual(await boxes(page), [...expected, '300']);
      await frames(page, 3, TickMs);
      assert.deepEqual(await boxes(page), [...expected, '300'], 'ticks leave the values');
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }

  // A screen reader presses a button with a click that no pointer made (its detail 0).
  for (const [arrow, expected] of clicks) {
    test(`a screen reader's press of ${arrow} leaves ${expected.join(' ')}`, async () => {
      const { page, log } = await rividuzivozer();
      await page.evaluate((arrow) => document.querySelector(arrow).click(), arrow);
      assert.deepEqual(await boxes(page), [...expected, '300']);
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }

  // Held 650 ms: steps at 400, 500 and 600 ms, none when let go. A mouse let go over the arrow is
  // the contract suite's hold (web_contract); here the page's own: a finger, a pen, and a pointer
  // let go elsewhere.
  for (const kind of ['mouse', 'touch', 'pen']) {
    for (const letGoOver of kind === 'mouse' ? [false] : [true, false]) {
      test(`held with a ${kind}, an arrow repeats at the desktop's pace (let go ${letGoOver ? 'over it' : 'elsewhere'})`, async () => {
        const { page, log } = await rividuzivozer();
        const device = await pointer(page, kind);
        const up = await middleOf(page, '#UpDown1 .up');
        await device.press(up);
        assert.equal((await boxes(page))[0], '310', 'a step on the press');
        await advance(page, 399);
        assert.equal((await boxes(page))[0], '310', 'no repeat before 400 ms');
        await advance(page, 1);
        assert.equal((await boxes(page))[0], '320', 'the first repeat at 400 ms');
        await advance(page, 250);
        assert.equal((await boxes(page))[0], '340', 'then one every 100 ms');
        const away = { x: up.x - 200, y: up.y + 150 };
        if (!letGoOver) await device.move(away);
        await device.release(letGoOver ? up : away);
        assert.equal((await boxes(page))[0], '340', 'let go, anywhere: no step more');
        await advance(page, 1000);
        assert.equal((await boxes(page))[0], '340', 'let go, it repeats no more');
        assert.deepEqual(log.errors, []);
        await page.close();
      });
    }
  }

  test('the boxes are read-only: typing, pasting and dropping change nothing', async () => {
    const { page, log } = await rividuzivozer();
    const session = await page.createCDPSession();
    for (const id of ['Edit1', 'Edit2', 'Edit3']) {
      await page.focus(`#${id}`);
      await page.keyboard.type('12x-');
      for (const key of ['Backspace', 'Delete', 'Space', 'Minus']) await page.keyboard.press(key);
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.press('KeyX');
      await page.keyboard.press('KeyV');
      await page.keyboard.up('Control');
      // Text committed as an input method or the system's paste commits it.
      await page.keyboard.sendCharacter('7');
      await session.send('Input.insertText', { text: '45' });
      const inserted = await page.evaluate((id) => {
        const edit = document.getElementById(id);
        edit.focus();
        edit.select();
        const paste = new DataTransfer();
        paste.setData('text/plain', '250');
        edit.dispatchEvent(new ClipboardEvent('paste', { clipboardData: paste, bubbles: true, cancelable: true }));
        return document.execCommand('insertText', false, '250');
      }, id);
      assert.equal(inserted, false, `${id} takes no inserted text`);
      // Text dragged in from another program and dropped on the box.
      const at = await middleOf(page, `#${id}`);
      const data = { items: [{ mimeType: 'text/plain', data: '260' }], dragOperationsMask: 1 };
      for (const type of ['dragEnter', 'dragOver', 'drop']) {
        await session.send('Input.dispatchDragEvent', { type, x: at.x, y: at.y, data });
      }
    }
    assert.deepEqual(await boxes(page), ['300', '180', '300']);
    await frames(page, 2, TickMs);
    assert.deepEqual(await boxes(page), ['300', '180', '300']);
    // The panels of the second tick from the start values: nothing typed reached the model.
    const recorded = recordedPanels(1);
    await frames(page, 38, TickMs);
    assert.deepEqual(await panelHashes(page, 1), recorded.get(40).hashes);
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  test('with Véletlen ticked each wrap shows a newly drawn whole phase, and the spin steps on from it', async () => {
    const { page, log } = await rividuzivozer();
    await click(page, '#CheckBox1');
    assert.equal(await page.evaluate(() => document.querySelector('#CheckBox1 input').checked), true);
    const draws = [];
    for (let wrap = 1; wrap <= 4; ++wrap) {
      // 180 is never drawn: a wrap that shows another value has drawn it.
      await keys(page, '#Edit2', 'ArrowUp', 37);
      await frames(page, WrapTicks - 1, TickMs);
      assert.equal((await boxes(page))[1], '180', `wrap ${wrap}: not before its tick`);
      await frames(page, 1, TickMs);
      const shown = (await boxes(page))[1];
      assert.match(shown, /^-?\d+$/, `wrap ${wrap}`);
      const phase = Number(shown);
      assert.ok(phase >= -180 && phase <= 179, `wrap ${wrap}: ${phase}`);
      draws.push(phase);
      await click(page, '#UpDown2 .up');
      assert.equal((await boxes(page))[1], String(Math.min(phase + 10, 180)), `wrap ${wrap}: up from ${phase}`);
      await click(page, '#UpDown2 .down', 2);
      assert.equal((await boxes(page))[1], String(Math.max(Math.min(phase + 10, 180) - 20, -180)), `wrap ${wrap}: down`);
    }
    assert.ok(new Set(draws).size > 1, `one draw a wrap, not one for all: ${draws}`);
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  test('with Véletlen off the phase set with the spin survives wraps', async () => {
    const { page, log } = await rividuzivozer();
    await click(page, '#UpDown2 .down', 6);
    await frames(page, 3 * WrapTicks, TickMs);
    assert.deepEqual(await boxes(page), ['300', '120', '300']);
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  // A finger drawn across the picture, from and to: the demo stays on the screen, whichever way.
  const swipes = [
    ['to the right', { x: 100, y: 200 }, { x: 400, y: 210 }],
    ['to the left', { x: 300, y: 200 }, { x: 20, y: 200 }],
    ['downwards', { x: 100, y: 30 }, { x: 110, y: 400 }],
    ['upwards', { x: 100, y: 300 }, { x: 100, y: 20 }],
    ['from the left edge', { x: 2, y: 150 }, { x: 330, y: 150 }],
  ];
  for (const [way, from, to] of swipes) {
    test(`a finger drawn across the picture ${way} leaves the page where it is`, async () => {
      const { page, log } = await rividuzivozer();
      await page.evaluate(() => { window.testMarker = true; });
      const finger = await pointer(page, 'touch');
      await finger.press(from);
      for (let step = 1; step <= 10; ++step) {
        await finger.move({ x: from.x + ((to.x - from.x) * step) / 10, y: from.y + ((to.y - from.y) * step) / 10 });
      }
      await finger.release();
      // The browser's gestures run on its own frames: a second's worth of them.
      for (let i = 0; i < 60; ++i) {
        await page.evaluate(() => testClock.rendered()).catch(() => {});
      }
      assert.equal(page.url().split('#')[0], url, 'the page is left');
      assert.deepEqual(await page.evaluate(() => [window.testMarker, scrollX, scrollY, visualViewport.scale]), [true, 0, 0, 1]);
      await frames(page, 1, TickMs);
      assert.equal(await page.evaluate(() => _web_timer_events()), 1);
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }

  test('the clock starts at the first activation, however long the page was hidden before it', async () => {
    let front;
    // Loaded behind another tab: hidden, and without the focus.
    const { page, log } = await rividuzivozer({ beforeLoad: async () => {
      front = await browser.newPage();
      await front.bringToFront();
    } });
    assert.deepEqual(await page.evaluate(() => [document.visibilityState, document.hasFocus()]), ['hidden', false]);
    await page.evaluate(() => testClock.advance(7321));
    assert.equal(await page.evaluate(() => _web_timer_events()), 0, 'a hidden page rests');
    await page.bringToFront();
    await page.waitForFunction(() => document.visibilityState === 'visible' && document.hasFocus(), { polling: 20 });
    await frames(page, 1, TickMs);
    assert.equal(await page.evaluate(() => _web_timer_events()), 1);
    const recorded = recordedPanels(1);
    assert.deepEqual(await panelHashes(page, 1), recorded.get(1).hashes, 'the first tick is at clock 0.05');
    await frames(page, 39, TickMs);
    assert.deepEqual(await panelHashes(page, 1), recorded.get(40).hashes);
    assert.deepEqual(log.errors, []);
    await front.close();
    await page.close();
  });

  test('a later activation leaves the clock running on', async () => {
    const { page, log } = await rividuzivozer();
    await frames(page, 39, TickMs);
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => !document.hasFocus(), { polling: 20 });
    await page.bringToFront();
    await page.waitForFunction(() => document.hasFocus(), { polling: 20 });
    await frames(page, 1, TickMs);
    assert.deepEqual(await panelHashes(page, 1), recordedPanels(1).get(40).hashes);
    assert.deepEqual(log.errors, []);
    await other.close();
    await page.close();
  });
});
