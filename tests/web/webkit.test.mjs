// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages in WebKit (WebKitGTK's MiniBrowser through its WebDriver, webdriver.mjs), on a
// virtual display of the test's own, served from 127.0.0.1: Rividuzivozer's panels are the
// desktop's through the recorded run at ratio 1, its change made with the spin arrows and the
// Up and Down keys; both pages tick at their rate; a finger steps the phase; "Véletlen" draws a
// new phase at the wrap; the page fitted to a phone's and a projector's size has every control
// in place and inside; Vavedivurar's scene stands where the desktop's first tick puts it; and
// nothing reaches the console. The browser's one window is shared by all cases, each page in a
// frame of the size the case wants. The server puts two scripts of the test's own before each
// page's Content-Security-Policy (which applies only to what follows it): the test's clock, and
// a recorder of what the page says on its console, raises, or has refused by its policy.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { canvasPixels, frames, middleOf, ownTheClock, pagesFolder, recordedRunDifferences, serve, started }
  from './browsers.mjs';
import { launchWebKit } from './webdriver.mjs';
import { TickMs as OscillatorTickMs, captions, firstTickPoints, hasColorIn, wrongPoints } from './oscillatorscene.mjs';
import { Controls, Designs, atZoom, fittedZoom, sameZoom, zoomOf } from './zoomed.mjs';

const TickMs = 50;
// The window's size: a projector's viewport fits in it (the display is made as large).
const Screen = { width: 1920, height: 1200 };

// Runs in the page before its scripts: what it says on its console, the errors it raises and
// what its policy refuses, in window.testConsole.
function recordConsole() {
  const said = window.testConsole = [];
  for (const kind of ['log', 'info', 'warn', 'error', 'debug']) {
    const write = console[kind].bind(console);
    console[kind] = (...values) => {
      said.push(`${kind}: ${values.join(' ')}`);
      write(...values);
    };
  }
  addEventListener('error', (event) => said.push(`raised: ${event.message}`));
  addEventListener('unhandledrejection', (event) => said.push(`rejected: ${event.reason}`));
  document.addEventListener('securitypolicyviolation',
                            (event) => said.push(`refused: ${event.violatedDirective} ${event.blockedURI}`));
}

const testScripts = `<script>(${ownTheClock})();(${recordConsole})();</script>`;
function beforeThePolicy(path, bytes) {
  if (!path.endsWith('.html')) return bytes;
  const html = bytes.toString('utf8');
  const at = html.indexOf('<meta http-equiv="Content-Security-Policy"');
  if (at < 0) throw new Error(`no policy in ${path}`);
  return html.slice(0, at) + testScripts + html.slice(at);
}

// What is out of place at `zoom`, by the browser's own hit testing: a control, or an arrow of a
// spin (its upper half rounded up, or the rest), that is not under the points 1.5 CSS pixels
// inside the middle of each edge of its bounds times the zoom, or is under those 1.5 logical
// pixels outside (a caption's text may reach past its box, and an arrow's drawn triangle past
// its button but not into the other arrow); a control not whole in the viewport.
function placementFaults(page, zoom) {
  return page.evaluate((controls, zoom) => {
    const faults = [];
    const check = (element, name, box, outward) => {
      const x = (box.left + box.right) / 2;
      const y = (box.top + box.bottom) / 2;
      for (const [edge, atX, atY, inX, inY] of [['left', box.left, y, 1, 0], ['right', box.right, y, -1, 0],
                                                ['top', x, box.top, 0, 1], ['bottom', x, box.bottom, 0, -1]]) {
        for (const [step, under] of [[1.5, true], [-1.5 * zoom, false]]) {
          if (!under && !outward.includes(edge)) continue;
          const point = [atX + inX * step, atY + inY * step];
          if (document.elementsFromPoint(...point).includes(element) !== under) {
            faults.push(`${name} ${under ? 'missing inside' : 'reaching past'} its ${edge} edge at ${point}`);
          }
        }
      }
    };
    for (const [id, { bounds: [left, top, width, height] }] of Object.entries(controls)) {
      const box = { left: left * zoom, top: top * zoom, right: (left + width) * zoom, bottom: (top + height) * zoom };
      if (box.left < 0 || box.top < 0 || box.right > innerWidth || box.bottom > innerHeight) {
        faults.push(`${id} reaches out of the viewport`);
      }
      const control = document.getElementById(id);
      check(control, id, box, control.classList.contains('label') ? [] : ['left', 'right', 'top', 'bottom']);
      if (!control.classList.contains('spin')) continue;
      const split = (top + Math.ceil(height / 2)) * zoom;
      check(control.querySelector('.up'), `${id} .up`, { ...box, bottom: split }, ['bottom']);
      check(control.querySelector('.down'), `${id} .down`, { ...box, top: split }, ['top']);
    }
    return faults;
  }, Controls, zoom);
}

const said = (page) => page.evaluate(() => window.testConsole);
const boxes = (page) => page.evaluate(() => ['Edit1', 'Edit2'].map((id) => document.getElementById(id).value));

describe('the pages in WebKitGTK', () => {
  let page;
  let server;
  before(async () => {
    server = await serve(pagesFolder, { rewrite: beforeThePolicy });
    page = await launchWebKit(Screen);
  });
  after(async () => {
    await page?.close();
    await server?.close();
  });

  // A page of the server in a frame of `size` at the window's top left, started, and the page
  // handed out as that frame's document from here on. WebKit lays a frame out as a viewport of
  // its own, and the window keeps a width a phone's is below. At the design size the form's
  // pixels are the desktop's at ratio 1.
  async function opened(name, size = Designs[name]) {
    await page.goto('about:blank');
    await page.evaluate(({ url, width, height }) => {
      const frame = document.createElement('iframe');
      Object.assign(frame, { src: url, width, height });
      frame.style.cssText = 'display: block; border: 0';
      document.body.style.margin = '0';
      document.body.appendChild(frame);
    }, { url: `${server.origin}/${name}.html`, ...size });
    await page.enterFrame(0);
    await started(page);
    assert.equal(await page.evaluate(() => devicePixelRatio), 1);
  }

  test('Rividuzivozer\'s panels are the desktop\'s at every recorded tick, changed with arrows and keys', async () => {
    await opened('Rividuzivozer');
    // The frequency stepped up with its arrow, the phase down with the Down key in its box.
    const arrowsAndKeys = async (page) => {
      const up = await middleOf(page, '#UpDown1 .up');
      for (let i = 0; i < 4; ++i) await page.mouse.click(up.x, up.y);
      const box = await middleOf(page, '#Edit2');
      await page.mouse.click(box.x, box.y);
      await page.keys(Array(9).fill('ArrowDown'));
    };
    assert.deepEqual(await recordedRunDifferences(page, 1, { adjust: arrowsAndKeys }), []);
    assert.deepEqual(await said(page), []);
  });

  // The program, and how many ticks a frame of 250 ms runs in it.
  for (const [program, ticksAFrame] of [['Rividuzivozer', 5], ['Vavedivurar', 25]]) {
    test(`${program} ticks at its rate on the page's clock`, async () => {
      await opened(program);
      await frames(page, 8, 250);
      assert.equal(await page.evaluate(() => _web_timer_events()), 8 * ticksAFrame);
      assert.deepEqual(await said(page), []);
    });
  }

  test('with Véletlen ticked the wrap draws a new whole phase', async () => {
    await opened('Rividuzivozer');
    const { x, y } = await middleOf(page, '#CheckBox1');
    await page.mouse.click(x, y);
    assert.equal(await page.evaluate(() => document.querySelector('#CheckBox1 input').checked), true);
    await frames(page, 199, TickMs);
    assert.deepEqual(await boxes(page), ['300', '180']);
    await frames(page, 1, TickMs);
    // 180 is never drawn: a wrap that shows another value has drawn it.
    const phase = (await boxes(page))[1];
    assert.match(phase, /^-?\d+$/);
    assert.ok(Number(phase) >= -180 && Number(phase) <= 179, phase);
    assert.deepEqual(await said(page), []);
  });

  // Where each control stands is asked of WebKit's hit testing (placementFaults): the boxes it
  // gives of a zoomed layer are unzoomed.
  for (const [where, size] of [['a phone', { width: 390, height: 844 }], ['a projector', { width: 1920, height: 1080 }]]) {
    test(`Rividuzivozer fitted to ${where}'s ${size.width} x ${size.height}: every control in place and inside, the arrows acting`, async () => {
      await opened('Rividuzivozer', size);
      const zoom = fittedZoom(size);
      assert.ok(sameZoom(await zoomOf(page), zoom));
      assert.deepEqual(await placementFaults(page, zoom), []);
      for (const [[x, y], expected] of [[[424.5, 125], ['310', '180']], [[424.5, 184], ['310', '170']]]) {
        const at = atZoom([x, y], zoom);
        await page.mouse.click(at.x, at.y);
        assert.deepEqual(await boxes(page), expected);
      }
      assert.deepEqual(await said(page), []);
    });
  }

  test('Vavedivurar\'s scene stands where the desktop\'s first tick puts it', async () => {
    await opened('Vavedivurar');
    await frames(page, 1, OscillatorTickMs);
    assert.equal(await page.evaluate(() => _web_timer_events()), 1);
    const pixels = await canvasPixels(page);
    assert.deepEqual([pixels.width, pixels.height], [283, 283]);
    assert.deepEqual(wrongPoints(pixels, firstTickPoints), []);
    for (const [what, cell, color] of captions) assert.ok(hasColorIn(pixels, cell, color), what);
    assert.deepEqual(await said(page), []);
  });
});
