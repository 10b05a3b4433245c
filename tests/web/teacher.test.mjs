// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's tools on Rividuzivozer's page, in Chromium and in Firefox ESR: a setup given in
// the address's fragment (a bad pair passed over in silence), the address following what is
// shown without adding to the history; the animation paused by a click or a tap on the picture
// and resumed by another, P and L pausing and stepping it; Ctrl+S downloading the picture as a
// PNG of the canvas's pixels that holds the setup; Ctrl+C copying it to the clipboard where the
// browser lets a page write one (Chromium, its permission granted), or the text selected in a
// box. Time moves only on the test's clock.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { canvasPixels, decodePng, downloaded, frames, launch, open, pagePath, pagesFolder, panelArea,
         panelHashes, pngTexts, recordedPanels, serve, started } from './browsers.mjs';
import { sameZoom, zoomOf } from './zoomed.mjs';

const TickMs = 50;
const Title = 'Rividuzivozer';
const PausedTitle = 'Rividuzivozer – megállítva';
const url = `file://${pagePath('Rividuzivozer')}`;
// The part of the picture a saved one holds: the three panels and their frames' outer pixel.
const PictureArea = { name: 'panels', left: 7, top: 15, width: 331, height: 371 };
// A point of the picture that no control covers: the middle of the first panel.
const OnPicture = { x: 172, y: 60 };

// Wave 2's frequency and phase as the boxes show them, and whether Véletlen is ticked.
const shown = (page) => page.evaluate(() => ({
  values: ['Edit1', 'Edit2', 'Edit3'].map((id) => document.getElementById(id).value),
  random: document.querySelector('#CheckBox1 input').checked,
}));

const pageState = (page) => page.evaluate(() => {
  const canvas = document.getElementById('picture');
  return { title: document.title, ticks: _web_timer_events(),
           description: document.getElementById(canvas.getAttribute('aria-describedby')).textContent };
});

// The file a picture saved at `time` is named.
function savedName(time) {
  const two = (n) => String(n).padStart(2, '0');
  return `Rividuzivozer ${time.getFullYear()}-${two(time.getMonth() + 1)}-${two(time.getDate())} ` +
         `${two(time.getHours())}.${two(time.getMinutes())}.png`;
}

async function pressWithControl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

// Pixels of two pictures that differ, at most the first few.
function differences(a, b) {
  const found = [];
  if (a.width !== b.width || a.height !== b.height) return [`${a.width} x ${a.height} beside ${b.width} x ${b.height}`];
  for (let i = 0; i < a.data.length && found.length < 5; i += 4) {
    if (a.data.readUInt32BE(i) !== b.data.readUInt32BE(i)) {
      const p = i / 4;
      found.push(`(${p % a.width}, ${Math.floor(p / a.width)}): ${a.data.readUInt32BE(i).toString(16)} ` +
                 `beside ${b.data.readUInt32BE(i).toString(16)}`);
    }
  }
  return found;
}

// The fragment a page is opened with; then what it shows: wave 2's frequency and phase, whether
// Véletlen is ticked, its zoom, and the fragment its address says it shows.
const Setups = [
  ['#frekvencia=320&fazis=90&veletlen=1', ['320', '90'], true, 1, '#frekvencia=320&veletlen=1'],
  ['#frekvencia=320&fazis=90&veletlen=1&zoom=2', ['320', '90'], true, 2, '#frekvencia=320&veletlen=1&zoom=2'],
  ['#zoom=2&fazis=-30', ['300', '-30'], false, 2, '#frekvencia=300&fazis=-30&zoom=2'],
  ['', ['300', '180'], false, 1, '#frekvencia=300&fazis=180'],
  // A bad pair is passed over and the rest stand (which pairs are bad is the core's reading of
  // the address, tested on the headless front end: tests/headless/test_startsetup.cpp).
  ['#frekvencia=325&fazis=90', ['300', '90'], false, 1, '#frekvencia=300&fazis=90'],
];

// The arrow or box clicked on a page opened with a fragment, and the address after the click.
const Follows = [
  ['#frekvencia=320&fazis=90', '#UpDown1 .up', '#frekvencia=330&fazis=90'],
  ['#frekvencia=320&fazis=90&zoom=1', '#UpDown2 .down', '#frekvencia=320&fazis=80&zoom=1'],
  ['#frekvencia=320&fazis=90', '#CheckBox1 input', '#frekvencia=320&veletlen=1'],
  ['#frekvencia=320&veletlen=1', '#CheckBox1 input', '#frekvencia=320&fazis=180'],
];

for (const kind of ['chrome', 'firefox']) {
  describe(`a teacher's tools on Rividuzivozer's page in ${kind === 'chrome' ? 'Chromium' : 'Firefox ESR'}`, () => {
    let browser;
    const downloads = mkdtempSync(join(tmpdir(), `teacher-${kind}-`));
    before(async () => { browser = await launch(kind, { downloads }); });
    after(async () => {
      await browser?.close();
      rmSync(downloads, { recursive: true, force: true });
    });

    async function rividuzivozer(address = url, options = {}) {
      const opened = await open(browser, address, { ownClock: true, ...options });
      await started(opened.page, opened.log);
      return opened;
    }

    for (const [fragment, values, random, zoom, address] of Setups) {
      test(`"${fragment}" shows ${values.join(' ')}${random ? ', Véletlen ticked' : ''}, at zoom ${zoom}`, async () => {
        const { page, log } = await rividuzivozer(url + fragment);
        assert.deepEqual(await shown(page), { values: [...values, '300'], random });
        assert.ok(sameZoom(await zoomOf(page), zoom), `zoom ${await zoomOf(page)}`);
        assert.equal(await page.evaluate(() => location.hash), address);
        await frames(page, 3, TickMs);
        assert.deepEqual((await shown(page)).values, [...values, '300'], 'ticks keep the values');
        assert.deepEqual(log.errors, []);
        assert.deepEqual(log.console, []);
        await page.close();
      });
    }

    for (const [fragment, clicked, address] of Follows) {
      test(`a click on ${clicked} of "${fragment}" leaves the address "${address}", the history as long`, async () => {
        const { page, log } = await rividuzivozer(url + fragment);
        const history = await page.evaluate(() => history.length);
        await page.click(clicked);
        assert.equal(await page.evaluate(() => location.hash), address);
        assert.equal(await page.evaluate(() => history.length), history);
        assert.deepEqual(log.errors, []);
        await page.close();
      });
    }

    // A click of the mouse, or a finger's tap, on the picture where no control is.
    const ways = {
      click: (page) => page.mouse.click(OnPicture.x, OnPicture.y),
      tap: (page) => page.touchscreen.tap(OnPicture.x, OnPicture.y),
      P: (page) => page.keyboard.press('KeyP'),
    };
    for (const [way, act] of Object.entries(ways)) {
      test(`${way === 'P' ? 'the key P' : `a ${way} on the picture`} pauses, and another resumes`, async () => {
        const { page, log } = await rividuzivozer();
        await frames(page, 5, TickMs);
        await act(page);
        const paused = await pageState(page);
        assert.equal(paused.title, PausedTitle);
        assert.match(paused.description, /^Megállítva/);
        const standing = await panelHashes(page, 1);
        await frames(page, 20, TickMs);
        assert.deepEqual(await panelHashes(page, 1), standing, 'two pictures a second apart');
        assert.equal((await pageState(page)).ticks, paused.ticks, 'ticks while paused');
        await act(page);
        const resumed = await pageState(page);
        assert.equal(resumed.title, Title);
        assert.doesNotMatch(resumed.description, /Megállítva/);
        await frames(page, 20, TickMs);
        assert.equal((await pageState(page)).ticks, paused.ticks + 20, 'ticks once resumed: no catching up');
        assert.notDeepEqual(await panelHashes(page, 1), standing);
        assert.deepEqual(log.errors, []);
        assert.deepEqual(log.console, []);
        await page.close();
      });
    }

    // Paused before its first tick, each L is one tick: the panels are the desktop's at each
    // recorded tick of its first run.
    test('paused from the start, L steps the panels tick by tick as the desktop draws them', async () => {
      const { page, log } = await rividuzivozer();
      await page.keyboard.press('KeyP');
      let tick = 0;
      for (const [recordedTick, expected] of recordedPanels(1)) {
        if (recordedTick > 160) break;
        for (; tick < recordedTick; ++tick) await page.keyboard.press('KeyL');
        await frames(page, 2, TickMs);
        assert.deepEqual(await panelHashes(page, 1), expected.hashes, `step ${tick}`);
      }
      assert.equal((await pageState(page)).ticks, 0, 'ticks of the clock');
      assert.deepEqual(log.errors, []);
      await page.close();
    });

    // The viewport and fragment, and the pixel ratio the picture is drawn at.
    for (const [viewport, fragment, ratio] of [[{ width: 451, height: 418 }, '#frekvencia=320&fazis=90', 1],
                                               [{ width: 902, height: 836 }, '#frekvencia=320&fazis=90&zoom=2', 2]]) {
      test(`Ctrl+S at ratio ${ratio} downloads the canvas's panels as a PNG holding the setup`, async () => {
        for (const file of readdirSync(downloads)) rmSync(join(downloads, file));
        const { page, log } = await rividuzivozer(url + fragment, { viewport });
        await frames(page, 30, TickMs);
        // The page's own clock names the file: the test's, which runs ahead of the machine's.
        const pageTime = async () => new Date(await page.evaluate(() => Date.now()));
        const before = await pageTime();
        await pressWithControl(page, 'KeyS');
        const [file] = await downloaded(downloads, 1);
        const after = await pageTime();
        assert.ok([savedName(before), savedName(after)].includes(file), file);
        const png = readFileSync(join(downloads, file));
        assert.deepEqual(pngTexts(png), { Setup: 'frekvencia=320&fazis=90' });
        const canvas = await canvasPixels(page, panelArea(PictureArea, ratio));
        assert.deepEqual(differences(decodePng(png), canvas), []);
        assert.deepEqual(log.errors, []);
        assert.deepEqual(log.console, []);
        await page.close();
      });
    }

    test('Ctrl+C copies the picture where the page may write to the clipboard, a box\'s selected text', async () => {
      // Permissions are given to an origin: the page is served.
      const served = await serve(pagesFolder);
      try {
        const address = `${served.origin}/Rividuzivozer.html#frekvencia=320&fazis=90`;
        if (kind === 'chrome') {
          // A page's write of an image is a sanitized write: a permission of its own.
          await browser.defaultBrowserContext().overridePermissions(served.origin, ['clipboard-read', 'clipboard-write',
                                                                                    'clipboard-sanitized-write']);
        }
        const { page, log } = await rividuzivozer(address);
        await frames(page, 30, TickMs);
        await page.bringToFront();
        await page.focus('#UpDown1');
        await pressWithControl(page, 'KeyC');
        if (kind === 'chrome') {
          const copied = await page.waitForFunction(async () => {
            const items = await navigator.clipboard.read();
            const item = items.find((one) => one.types.includes('image/png'));
            if (!item) return false;
            const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
            let binary = '';
            for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            return btoa(binary);
          }, { polling: 50, timeout: 5000 });
          const png = Buffer.from(await copied.jsonValue(), 'base64');
          const canvas = await canvasPixels(page, panelArea(PictureArea, 1));
          assert.deepEqual(differences(decodePng(png), canvas), []);
          // Text selected in a box is what Ctrl+C copies there.
          await page.focus('#Edit1');
          await page.evaluate(() => document.getElementById('Edit1').select());
          await pressWithControl(page, 'KeyC');
          await page.waitForFunction(async () => (await navigator.clipboard.readText()) === '320',
                                     { polling: 50, timeout: 5000 });
        }
        assert.equal(await page.title(), Title, 'a copy leaves the animation running');
        assert.deepEqual(log.errors, []);
        assert.deepEqual(log.console, []);
        await page.close();
      } finally {
        await served.close();
      }
    });
  });
}
