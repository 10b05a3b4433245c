// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each page through 100,000 ticks in Chromium holds its memory: the WebAssembly memory, the
// part of it the program has ever written (its heap's high-water mark) and the JavaScript heap
// after a garbage collection stay within 1 MB of what they were after the first 1,000 ticks.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, open, pagePath, started } from './browsers.mjs';

const Ticks = 100_000;
const Settled = 1_000;
const Leeway = 1 << 20;
const FrameMs = 250;

// The memory the page holds now.
async function measure(page, session) {
  await session.send('HeapProfiler.collectGarbage');
  const { usedSize } = await session.send('Runtime.getHeapUsage');
  const wasm = await page.evaluate(() => {
    // Memory the program never wrote is zero: the last byte that is not marks the heap's top.
    const bytes = new Uint8Array(wasmMemory.buffer);
    let top = bytes.length;
    while (top > 0 && bytes[top - 1] === 0) --top;
    return { memory: wasmMemory.buffer.byteLength, written: top };
  });
  return { ...wasm, javascript: usedSize };
}

describe('memory through 100,000 ticks in Chromium', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  // The program and its ticks in a frame of 250 ms.
  for (const [program, ticksAFrame] of [['Vavedivurar', 25], ['Rividuzivozer', 5]]) {
    test(`${program} holds its memory`, async (t) => {
      const { page, log } = await open(browser, `file://${pagePath(program)}`, { ownClock: true });
      await started(page, log);
      const session = await page.createCDPSession();
      await frames(page, Settled / ticksAFrame, FrameMs);
      const settled = await measure(page, session);
      // In slices, each one call into the page, so no call runs for long.
      for (let tick = Settled; tick < Ticks; tick += 9_900) await frames(page, 9_900 / ticksAFrame, FrameMs);
      assert.equal(await page.evaluate(() => _web_timer_events()), Ticks);
      const end = await measure(page, session);
      t.diagnostic(`after ${Settled} ticks ${JSON.stringify(settled)}, after ${Ticks} ${JSON.stringify(end)}`);
      for (const what of ['memory', 'written', 'javascript']) {
        assert.ok(Math.abs(end[what] - settled[what]) <= Leeway,
                  `${what}: ${settled[what]} bytes after ${Settled} ticks, ${end[what]} after ${Ticks}`);
      }
      assert.ok(settled.written > 0 && settled.written <= settled.memory);
      assert.deepEqual(log.errors, []);
      assert.deepEqual(log.console, []);
      await page.close();
    });
  }
});
