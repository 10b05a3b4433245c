// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens a built page in headless Chromium in a viewport of a given size and pixel ratio (as a
// phone, with touch, given --phone), lets 3 seconds of page time pass, as the desktop's
// pictures are taken after 3 seconds, and saves a PNG picture of the viewport. The pictures of
// the fitted pages in docs/ are these.
//   node scripts/picture-of-page.mjs PROGRAM WIDTHxHEIGHT[@RATIO] OUTPUT [--phone]
// PAGES names another folder of pages than build/web/pages.
import { writeFileSync } from 'node:fs';
import { launch, open, pagePath, started } from '../tests/web/browsers.mjs';

const [program, size, output, ...flags] = process.argv.slice(2);
const match = /^(\d+)x(\d+)(?:@([\d.]+))?$/.exec(size ?? '');
if (!program || !match || !output) {
  console.error('usage: node scripts/picture-of-page.mjs PROGRAM WIDTHxHEIGHT[@RATIO] OUTPUT [--phone]');
  process.exit(2);
}
const phone = flags.includes('--phone');
const viewport = { width: Number(match[1]), height: Number(match[2]), deviceScaleFactor: Number(match[3] ?? 1),
                   ...(phone ? { isMobile: true, hasTouch: true } : {}) };

const browser = await launch('chrome');
try {
  const { page, log } = await open(browser, `file://${pagePath(program)}`, { viewport, ownClock: true });
  await started(page, log);
  await page.evaluate(() => testClock.advance(3000));
  await page.evaluate(() => testClock.rendered());
  writeFileSync(output, await page.screenshot({ type: 'png' }));
  if (log.errors.length) throw new Error(`the page raised errors: ${log.errors.join('; ')}`);
} finally {
  await browser.close();
}
