// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded storm of 3,000 events on Rividuzivozer in Chromium: clicks, taps and holds of a mouse,
// a finger and a pen on every control and the picture, the wheel over them, keys on every
// control, pastes and drops, viewports from 1 x 1 to 2000 x 1500, zooms asked for in the address
// and taken back, the page hidden and shown, pauses and steps (P and L, and every click or tap
// that lands on the picture), saves (Ctrl+S) and copies (Ctrl+C), between ticks. After every
// event the boxes hold values in range, the page ticks (or rests, hidden or paused) without an
// error, its title and its picture's description say whether it is paused, it shows the zoom it
// should and the canvas covers the viewport; after a resize or a zoom the controls stand at
// their places times the zoom, inside the viewport when it fits them; every so often the panels
// are seen to move on, or, paused, to stand through frames and move on by steps. Every save is a
// download of a PNG that holds the setup shown when it was asked for. The seed is printed;
// STORM_SEED=<seed> replays the storm, and STORM_TRACE=1 prints each event as it goes.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { randomInt } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { canvasPixels, launch, open, pagePath, panelArea, panelHash, panels, pngTexts, pointer, resize,
         rgbAt, started } from './browsers.mjs';
import { changeHash, fittedZoom, layoutFaults, sameZoom } from './zoomed.mjs';

// Every run draws a new seed, so the runs together go further than one.
const Events = 3_000;
const LivenessEvery = 250;
const seed = process.env.STORM_SEED !== undefined ? Number(process.env.STORM_SEED) : randomInt(2 ** 31);

// mulberry32: small, and the same sequence from the same seed everywhere.
function generator(state) {
  return () => {
    state = (state + 0x6D2B79F5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = generator(seed);
const between = (low, high) => low + Math.floor(random() * (high - low + 1));
const pick = (list) => list[Math.floor(random() * list.length)];

// What a pointer may land on; the picture, anywhere on it.
const Targets = ['#UpDown1 .up', '#UpDown1 .down', '#UpDown2 .up', '#UpDown2 .down', '#Edit1', '#Edit2', '#Edit3',
                 '#CheckBox1', '#Label1', '#Label2', '#Label3', '#picture'];
const Focusable = ['#Edit1', '#Edit2', '#Edit3', '#UpDown1', '#UpDown2', '#CheckBox1 input'];
const Keys = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'KeyA', 'KeyX', 'KeyV', 'Digit0', 'Digit5', 'Digit9',
              'Minus', 'NumpadSubtract', 'Delete', 'Backspace', 'Tab', 'Space', 'Ctrl+V'];
const Wave1 = new Set([0xFFFFFF, 0x000000, 0xFF0000]);
// Fragments of the address, and the zoom each asks for (null: none, the page fits).
const Fragments = [['#zoom=2', 2], ['#zoom=0.5', 0.5], ['#zoom=1,25', 1.25], ['#zoom=4', 4], ['#zoom=1', 1],
                   ['#zoom=abc', null], ['#zoom=0', null], ['#zoom=1e9', null], ['#oldal', null], ['', null]];
// The least zoom a page fits at: below it, the form is larger than the viewport.
const LeastFit = 1 / 16;

// The event kinds and their weights.
const Kinds = [['click', 18], ['tap', 8], ['hold', 7], ['wheel', 4], ['key', 30], ['paste', 5], ['drop', 4], ['resize', 6],
               ['zoom', 3], ['hide', 3], ['pause', 3], ['step', 4], ['save', 1], ['copy', 1], ['tick', 19]];
const Title = 'Rividuzivozer';
const PausedTitle = 'Rividuzivozer – megállítva';
// The part of the picture a saved one holds: the panels and their frames' outer pixel.
const PictureArea = { left: 7, top: 15, width: 331, height: 371 };
const SavedName = /^Rividuzivozer \d{4}-\d\d-\d\d \d\d\.\d\d\.png$/;
const totalWeight = Kinds.reduce((sum, [, weight]) => sum + weight, 0);
function kindOf() {
  let at = random() * totalWeight;
  for (const [kind, weight] of Kinds) {
    at -= weight;
    if (at < 0) return kind;
  }
  return 'tick';
}

describe('a storm of events on Rividuzivozer in Chromium', () => {
  let browser;
  const downloads = mkdtempSync(join(tmpdir(), 'storm-downloads-'));
  // Downloads kept by their ids, so that pictures saved in the same minute, of one name, are all
  // kept; the name the page gave each, and those completed, as the browser tells them.
  const named = new Map();
  const completed = new Set();
  before(async () => {
    browser = await launch('chrome');
    const session = await browser.target().createCDPSession();
    session.on('Browser.downloadWillBegin', ({ guid, suggestedFilename }) => named.set(guid, suggestedFilename));
    session.on('Browser.downloadProgress', ({ guid, state }) => { if (state === 'completed') completed.add(guid); });
    await session.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true });
  });
  after(async () => {
    await browser?.close();
    rmSync(downloads, { recursive: true, force: true });
  });

  test(`${Events} events, seed ${seed}`, async (t) => {
    t.diagnostic(`storm seed ${seed} (STORM_SEED=${seed} replays it)`);
    console.error(`storm seed ${seed} (STORM_SEED=${seed} replays it)`);
    const url = `file://${pagePath('Rividuzivozer')}`;
    const { page, log } = await open(browser, url, { ownClock: true });
    await started(page, log);
    const other = await browser.newPage();
    await page.bringToFront();
    const session = await page.createCDPSession();
    const devices = { mouse: await pointer(page, 'mouse'), touch: await pointer(page, 'touch'),
                      pen: await pointer(page, 'pen') };
    // Where the controls are, read again whenever the zoom may have changed.
    const boxes = {};
    async function findTargets() {
      Object.assign(boxes, await page.evaluate((targets) => Object.fromEntries(targets.map((target) => {
        const { x, y, width, height } = document.querySelector(target).getBoundingClientRect();
        return [target, { x, y, width, height }];
      })), Targets));
    }
    await findTargets();
    let viewport = { width: 451, height: 418 };
    let asked = null; // the zoom the address asks for
    const zoomNow = () => asked ?? Math.max(fittedZoom(viewport), LeastFit);
    let laidOut = false; // the zoom changed: the controls' places are to be checked
    let hidden = false;
    let showAfter = 0;
    let livenessDue = LivenessEvery;
    let livenessChecks = 0;
    let paused = false;
    // The setup each save was asked for at, in the words of the address: saves whose picture
    // holds pixels for sure (its part worth a picture starts inside the viewport), and those that
    // may hold none (a viewport too small to show any of that part saves nothing).
    const saved = { sure: [], maybe: [] };
    // What the boxes and the check box say, as the page's address and a saved picture say it.
    const setupShown = () => page.evaluate(() => {
      const value = (id) => document.getElementById(id).value;
      return document.querySelector('#CheckBox1 input').checked ? `frekvencia=${value('Edit1')}&veletlen=1`
                                                                : `frekvencia=${value('Edit1')}&fazis=${value('Edit2')}`;
    });
    // Whether a click (or, `touch`, a tap) at a point lands on the picture: on the canvas, or for
    // a mouse on a spin arrow's touch area, which only a finger or a pen's press takes.
    const onPicture = (at, touch) => page.evaluate(({ x, y }, touch) => {
      const hit = document.elementFromPoint(x, y);
      return hit === document.getElementById('picture') || (!touch && hit?.classList.contains('touch-area'));
    }, at, touch);
    async function pressKey(where, key, control = false) {
      await page.focus(where);
      if (control) await page.keyboard.down('Control');
      await page.keyboard.press(key);
      if (control) await page.keyboard.up('Control');
    }

    const somewhere = () => ({ x: between(0, viewport.width - 1), y: between(0, viewport.height - 1) });
    // A point on the target, or anywhere in the viewport when the target lies outside it.
    function pointOn(target) {
      const box = boxes[target];
      const at = { x: Math.floor(box.x + random() * box.width), y: Math.floor(box.y + random() * box.height) };
      return at.x < viewport.width && at.y < viewport.height ? at : somewhere();
    }
    async function advance(ms) {
      await page.evaluate((ms) => testClock.advance(ms), ms);
    }
    async function show() {
      await page.bringToFront();
      await page.waitForFunction(() => document.visibilityState === 'visible', { polling: 20 });
      // The resize events held back while hidden come with the first rendering.
      await page.evaluate(() => testClock.rendered());
      hidden = false;
    }

    async function event() {
      const kind = kindOf();
      // A pointer reaches only a page on the screen (Chromium holds its events back from a hidden
      // tab until it is shown): the hidden page has keys, pastes, resizes and frames.
      if (hidden && ['click', 'tap', 'hold', 'wheel', 'drop'].includes(kind)) return `${kind}, none on a hidden page`;
      switch (kind) {
      case 'click': {
        const at = pointOn(pick(Targets));
        const pauses = await onPicture(at, false);
        await page.mouse.click(at.x, at.y);
        if (pauses) paused = !paused;
        return `click at ${at.x}, ${at.y}${pauses ? ' on the picture' : ''}`;
      }
      case 'tap': {
        const at = pointOn(pick(Targets));
        const pauses = await onPicture(at, true);
        await devices.touch.press(at);
        await devices.touch.release(at);
        // A tap soon after another near it is the second of a double tap, which is no click: on
        // the picture the page's title tells whether it paused; anywhere else it must not have.
        const before = paused;
        paused = (await page.title()) === PausedTitle;
        if (!pauses) assert.equal(paused, before, `a tap at ${at.x}, ${at.y}, off the picture, paused or resumed`);
        return `tap at ${at.x}, ${at.y}${pauses ? ` on the picture${paused === before ? ', a double tap' : ''}` : ''}`;
      }
      case 'hold': {
        const device = pick(['mouse', 'touch', 'pen']);
        const at = pointOn(pick(Targets));
        const ms = between(0, 1200);
        const off = random() < 0.3 ? somewhere() : null;
        await devices[device].press(at);
        await advance(ms);
        if (off) await devices[device].move(off);
        await devices[device].release(off ?? at);
        // Whether a hold ends as a click on the picture is the browser's gesture to decide (a
        // finger held long, or let go elsewhere): the page's title tells.
        paused = (await page.title()) === PausedTitle;
        return `${device} held ${ms} ms at ${at.x}, ${at.y}${off ? `, let go at ${off.x}, ${off.y}` : ''}` +
               `${paused ? ', paused' : ''}`;
      }
      case 'wheel': {
        const at = pointOn(pick(Targets));
        const delta = { deltaX: pick([0, 0, -120, 120]), deltaY: pick([-360, -120, 120, 360]) };
        await page.mouse.move(at.x, at.y);
        await page.mouse.wheel(delta);
        return `wheel by ${delta.deltaX}, ${delta.deltaY} at ${at.x}, ${at.y}`;
      }
      case 'key': {
        const where = pick(Focusable);
        const key = pick(Keys);
        if (key === 'Ctrl+V') await pressKey(where, 'KeyV', true);
        else await pressKey(where, key);
        return `${key} in ${where}`;
      }
      case 'paste': {
        const where = pick(['#Edit1', '#Edit2', '#Edit3']);
        const text = pick(['250', '-90', 'abc', '1e3', '']);
        await page.evaluate((where, text) => {
          const edit = document.querySelector(where);
          edit.focus();
          edit.select();
          const data = new DataTransfer();
          data.setData('text/plain', text);
          edit.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
          document.execCommand('insertText', false, text);
        }, where, text);
        return `paste of "${text}" in ${where}`;
      }
      case 'drop': {
        const at = pointOn(pick(Targets));
        const data = { items: [{ mimeType: 'text/plain', data: String(between(-999, 999)) }], dragOperationsMask: 1 };
        for (const type of ['dragEnter', 'dragOver', 'drop']) await session.send('Input.dispatchDragEvent', { type, ...at, data });
        return `text dropped at ${at.x}, ${at.y}`;
      }
      case 'resize': {
        // Small viewports as often as large ones, and now and then one at the ends of the range.
        const size = (most) => Math.min(most, Math.max(1, Math.round(Math.exp(random() * Math.log(most)))));
        viewport = random() < 0.1 ? pick([{ width: 1, height: 1 }, { width: 2000, height: 1500 }, { width: 1, height: 1500 },
                                          { width: 2000, height: 1 }])
                                  : { width: size(2000), height: size(1500) };
        await resize(page, viewport);
        laidOut = true;
        return `viewport ${viewport.width} x ${viewport.height}`;
      }
      case 'zoom': {
        const [fragment, zoom] = pick(Fragments);
        await changeHash(page, fragment);
        asked = zoom;
        laidOut = true;
        return `address ending in "${fragment}"`;
      }
      case 'hide': {
        if (hidden) return 'hide, hidden already';
        await other.bringToFront();
        await page.waitForFunction(() => document.visibilityState === 'hidden', { polling: 20 });
        hidden = true;
        // Input to a hidden tab is slow to come back: the page is shown again within a few events.
        showAfter = between(1, 6);
        return 'page hidden';
      }
      case 'pause': {
        const where = pick(Focusable);
        await pressKey(where, 'KeyP');
        paused = !paused;
        return `P in ${where}`;
      }
      case 'step': {
        const where = pick(Focusable);
        await pressKey(where, 'KeyL');
        return `L in ${where}${paused ? ', paused' : ''}`;
      }
      case 'save': {
        const where = pick(Focusable);
        const { x, y } = panelArea(PictureArea, zoomNow());
        const sure = x < viewport.width && y < viewport.height;
        saved[sure ? 'sure' : 'maybe'].push(await setupShown());
        await pressKey(where, 'KeyS', true);
        return `Ctrl+S in ${where}${sure ? '' : ', the picture maybe empty'}`;
      }
      case 'copy': {
        const where = pick(Focusable);
        await pressKey(where, 'KeyC', true);
        return `Ctrl+C in ${where}`;
      }
      default: {
        const count = between(1, 5);
        const ms = between(0, 300);
        await page.evaluate((count, ms) => { for (let i = 0; i < count; ++i) testClock.frame(ms); }, count, ms);
        return `${count} frames of ${ms} ms`;
      }
      }
    }

    // After every event: values in range, a tick that runs (or, hidden, rests), the canvas over
    // the viewport, no page error.
    async function check(where) {
      const state = await page.evaluate(() => {
        const before = _web_timer_events();
        testClock.frame(50);
        const canvas = document.getElementById('picture');
        const box = canvas.getBoundingClientRect();
        return {
          values: ['Edit1', 'Edit2', 'Edit3'].map((id) => document.getElementById(id).value),
          ticked: _web_timer_events() - before,
          title: document.title,
          description: document.getElementById(canvas.getAttribute('aria-describedby')).textContent,
          visible: document.visibilityState === 'visible',
          canvas: [canvas.width, canvas.height],
          box: [box.left, box.top, box.width, box.height],
          client: [document.documentElement.clientWidth, document.documentElement.clientHeight],
          zoom: Number(getComputedStyle(document.getElementById('controls')).zoom),
        };
      }).catch((error) => assert.fail(`${where}: the page is gone, at ${page.url()} (${error.message})`));
      assert.equal(page.url().split('#')[0], url, `${where}: the page left`);
      const [frequency, phase, fixed] = state.values;
      // Decimals as a number prints them: no sign but a minus, no leading zero, no space.
      assert.equal(String(Number(frequency)), frequency, `${where}: frequency "${frequency}"`);
      assert.ok(Number.isInteger(Number(frequency)) && Number(frequency) >= 200 && Number(frequency) <= 500 &&
                Number(frequency) % 10 === 0,
                `${where}: frequency ${frequency}`);
      assert.equal(String(Number(phase)), phase, `${where}: phase "${phase}"`);
      assert.ok(Number.isInteger(Number(phase)) && Number(phase) >= -180 && Number(phase) <= 180, `${where}: phase ${phase}`);
      assert.equal(fixed, '300', where);
      assert.equal(state.visible, !hidden, where);
      assert.equal(state.title, paused ? PausedTitle : Title, where);
      assert.equal(state.description.startsWith('Megállítva'), paused, `${where}: "${state.description}"`);
      assert.equal(state.ticked, hidden || paused ? 0 : 1, `${where}: ticks of a frame of 50 ms`);
      assert.deepEqual(log.errors, [], where);
      if (!hidden) {
        assert.deepEqual(state.client, [viewport.width, viewport.height], where);
        assert.ok(sameZoom(state.zoom, zoomNow()), `${where}: zoom ${state.zoom}, not ${zoomNow()}`);
        assert.deepEqual(state.canvas, state.client, `${where}: the canvas's pixels`);
        assert.deepEqual(state.box, [0, 0, ...state.client], `${where}: the canvas's place`);
        if (laidOut) {
          // Below a quarter the browser keeps the arrows' frames a pixel wide, more than their share.
          if (zoomNow() >= 0.25) {
            const inside = asked === null && fittedZoom(viewport) >= LeastFit;
            assert.deepEqual(await layoutFaults(page, zoomNow(), { inside }), [], where);
          }
          await findTargets();
          laidOut = false;
        }
      }
    }

    // Whether the first panel is whole on the canvas, large enough to see it move.
    const panelInSight = () => {
      const { x, y, width, height } = panelArea(panels[0], zoomNow());
      return zoomNow() >= 0.5 && x + width <= viewport.width && y + height <= viewport.height;
    };
    // The first panel moves on within 20 ticks (the longest it rests is when the packet has left
    // it, 12 ticks before a wrap), drawn in wave 1's colours alone: ticks of the clock, or steps
    // while paused, when frames of the clock leave it as it stood.
    async function checkLiveness(where) {
      const area = panelArea(panels[0], zoomNow());
      if (paused) {
        const standing = panelHash(await canvasPixels(page, area));
        await page.evaluate(() => { for (let i = 0; i < 20; ++i) testClock.frame(50); });
        assert.equal(panelHash(await canvasPixels(page, area)), standing, `${where}: panel 1 moved while paused`);
      }
      const hashes = new Set();
      for (let tick = 0; tick <= 20; ++tick) {
        // A step is shown with the next frame, which brings no tick of its own while paused.
        if (tick > 0 && paused) await page.keyboard.press('KeyL');
        if (tick > 0) await page.evaluate(() => testClock.frame(50));
        const pixels = await canvasPixels(page, area);
        for (let y = 0; y < pixels.height; y += 4) {
          for (let x = 0; x < pixels.width; x += 4) {
            assert.ok(Wave1.has(rgbAt(pixels, x, y)), `${where}: panel 1 at ${x}, ${y}: ${rgbAt(pixels, x, y).toString(16)}`);
          }
        }
        hashes.add(panelHash(pixels));
      }
      assert.ok(hashes.size > 1, `${where}: panel 1 stood still for 20 ${paused ? 'steps' : 'ticks'}`);
      ++livenessChecks;
    }

    for (let n = 1; n <= Events; ++n) {
      let what = 'page shown';
      if (hidden && --showAfter <= 0) await show();
      else what = await event();
      const where = `seed ${seed}, event ${n} (${what})`;
      if (process.env.STORM_TRACE) console.error(where);
      await check(where);
      if (n >= livenessDue && !hidden && panelInSight()) {
        await checkLiveness(where);
        livenessDue = n + LivenessEvery;
      }
    }
    if (hidden) await show();
    viewport = { width: 451, height: 418 };
    await resize(page, viewport);
    await changeHash(page, '#zoom=1');
    asked = 1;
    laidOut = true;
    await check(`seed ${seed}, after the storm`);
    await checkLiveness(`seed ${seed}, after the storm`);
    // And the other way: resumed if it stood, paused if it ran.
    await pressKey('#Edit1', 'KeyP');
    paused = !paused;
    await check(`seed ${seed}, after the storm, P pressed`);
    await checkLiveness(`seed ${seed}, after the storm, P pressed`);
    t.diagnostic(`${livenessChecks} checks that the panels move on, ${saved.sure.length} pictures saved ` +
                 `and ${saved.maybe.length} saves of a picture maybe empty`);
    // Waited for: every sure save's download, and every download begun.
    for (const start = Date.now(); completed.size < Math.max(saved.sure.length, named.size) && Date.now() - start < 10000;) {
      await new Promise((done) => setTimeout(done, 50));
    }
    assert.equal(completed.size, named.size, 'downloads begun and not completed');
    assert.ok(completed.size <= saved.sure.length + saved.maybe.length, `${completed.size} downloads`);
    for (const guid of completed) assert.match(named.get(guid), SavedName);
    // Each sure save is a file holding its setup; each other file a save that may have been empty.
    const unmatched = [...completed].map((guid) => pngTexts(readFileSync(join(downloads, guid))).Setup);
    const take = (setup) => {
      const at = unmatched.indexOf(setup);
      if (at >= 0) unmatched.splice(at, 1);
      return at >= 0;
    };
    assert.deepEqual(saved.sure.filter((setup) => !take(setup)), [], 'saves with no file holding their setup');
    assert.deepEqual(unmatched.filter((setup) => !saved.maybe.includes(setup)), [], 'files of no save');
    assert.deepEqual(log.console, []);
    await other.close();
    await page.close();
  });
});
