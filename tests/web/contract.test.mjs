// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract's suite (tests/contract/contract.txt) on the page, in Chromium: the same table
// the C++ front ends run, read here, each case on the contract's form made afresh as a page of
// its own (ContractPage.cpp). Its controls are pressed and typed into through Chromium's own
// input, its time is the test's clock, and what a screen reader is told is read from Chromium's
// accessibility tree.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { canvasPixels, launch, middleOf, open, started } from './browsers.mjs';

const contractPage = process.env.CONTRACT_PAGE ?? new URL('../../build/web/contract/ContractPage.html', import.meta.url).pathname;
const table = readFileSync(new URL('../contract/contract.txt', import.meta.url), 'utf8');

// How many words each step's kind takes before the rest of its line: "expect text Edit1 | 200".
const kindWords = { press: 3, release: 2, wait: 2, at: 2, key: 3, type: 2, paste: 2, drop: 2, copy: 2, click: 2, tab: 1, zoom: 2 };
const expectWords = { text: 3, checked: 3, focus: 3, clipboard: 2, log: 2, name: 3, role: 3, value: 3, shown: 2 };

// The table's cases: a name, its line, and its steps, each its words and the rest of its line.
function readTable(text) {
  const cases = [];
  text.split('\n').forEach((line, index) => {
    const number = index + 1;
    if (line === '' || line.startsWith('#')) return;
    if (line.startsWith('case ')) {
      cases.push({ name: line.slice(5), line: number, steps: [] });
      return;
    }
    if (cases.length === 0) throw new Error(`line ${number}: a step before any case`);
    if (line === 'only in a window') {
      cases.at(-1).inAWindowOnly = true;
      return;
    }
    const words = line.trim().split(/\s+/);
    const count = words[0] === 'expect' ? expectWords[words[1]] : kindWords[words[0]];
    if (!count) throw new Error(`line ${number}: no step named '${words.slice(0, 2).join(' ')}'`);
    cases.at(-1).steps.push({ line: number, words: words.slice(0, count), rest: words.slice(count).join(' ') });
  });
  return cases;
}

// The table's keys as Chromium's keyboard names them.
const keyNames = { Up: 'ArrowUp', Down: 'ArrowDown', Space: 'Space' };
// Chromium's accessibility roles in the table's words.
const roleWords = { textbox: 'edit', checkbox: 'check box', spinbutton: 'spin button', StaticText: 'label', generic: 'label' };

// The page's hands and eyes on the contract's form.
class PageDriver {
  constructor(page, session) {
    this.page = page;
    this.session = session;
    this.sinceLastPress = 0;
  }

  static async start(browser) {
    const { page, log } = await open(browser, `file://${contractPage}`, { ownClock: true });
    await started(page, log);
    const session = await page.createCDPSession();
    await session.send('Accessibility.enable');
    return { driver: new PageDriver(page, session), log };
  }

  async wait(ms) {
    await this.page.evaluate((ms) => testClock.advance(ms), ms);
    this.sinceLastPress += ms;
  }

  async perform(step) {
    const [kind, control, argument] = step.words;
    const { page } = this;
    switch (kind) {
    case 'press': {
      const at = await middleOf(page, `#${control} ${argument === 'up' ? '.up' : '.down'}`);
      await page.mouse.move(at.x, at.y);
      await page.mouse.down();
      this.sinceLastPress = 0;
      return;
    }
    case 'release':
      await page.mouse.up();
      this.sinceLastPress = 0;
      return;
    case 'wait':
      return this.wait(Number(control));
    case 'at':
      return this.wait(Math.max(0, Number(control) - this.sinceLastPress));
    case 'key':
      await page.focus(`#${control}`);
      return page.keyboard.press(keyNames[argument] ?? argument);
    case 'type':
      await page.focus(`#${control}`);
      return page.keyboard.type(step.rest);
    case 'paste':
      await page.evaluate((text) => navigator.clipboard.writeText(text), step.rest);
      await page.focus(`#${control}`);
      return page.keyboard.press('KeyV', { commands: ['Paste'] });
    case 'drop': {
      const at = await middleOf(page, `#${control}`);
      const data = { items: [{ mimeType: 'text/plain', data: step.rest }], dragOperationsMask: 1 };
      for (const type of ['dragEnter', 'dragOver', 'drop']) {
        await this.session.send('Input.dispatchDragEvent', { type, x: at.x, y: at.y, data });
      }
      return;
    }
    case 'copy':
      await page.evaluate(() => navigator.clipboard.writeText(''));
      await page.focus(`#${control}`);
      await page.keyboard.press('KeyA', { commands: ['SelectAll'] });
      return page.keyboard.press('KeyC', { commands: ['Copy'] });
    case 'click': {
      const at = await middleOf(page, `#${control} input`);
      return page.mouse.click(at.x, at.y);
    }
    case 'tab':
      return page.keyboard.press('Tab');
    case 'zoom':
      // The zoom a teacher gives in the page's address, kept with the rest of its fragment.
      return page.evaluate((zoom) => {
        const rest = location.hash.slice(1).split('&').filter((part) => part && !part.startsWith('zoom='));
        location.hash = [...rest, `zoom=${zoom}`].join('&');
      }, control);
    default:
      throw new Error(`contract.txt:${step.line}: no step named ${kind}`);
    }
  }

  async text(control) {
    return this.page.$eval(`#${control}`, (element) => element.value ?? element.textContent);
  }

  // What Chromium's accessibility tree tells of a control: its name, role and value in the
  // table's words.
  async accessible(control) {
    const { result } = await this.session.send('Runtime.evaluate', {
      expression: `document.querySelector('#${control} input') ?? document.querySelector('#${control}')`,
    });
    const { node } = await this.session.send('DOM.describeNode', { objectId: result.objectId });
    const { nodes } = await this.session.send('Accessibility.getPartialAXTree',
                                               { backendNodeId: node.backendNodeId, fetchRelatives: false });
    const own = nodes[0];
    const role = own.role?.value;
    const checked = own.properties?.find((property) => property.name === 'checked')?.value?.value;
    const value = role === 'checkbox' ? (checked === 'true' ? 'checked' : 'not checked') : String(own.value?.value ?? '');
    return { name: own.name?.value ?? '', role: roleWords[role] ?? role, value };
  }

  // Empty when the canvas shows the form's own picture pixel for pixel; else where it differs.
  // The picture covers the canvas: at a ratio that does not divide the viewport, it reaches a
  // device pixel past it, which the canvas does not show.
  async shownDiffers() {
    const shown = await canvasPixels(this.page);
    return this.page.evaluate((width, height, rgba) => {
      const pictureWidth = _contract_picture_width();
      const pictureHeight = _contract_picture_height();
      if (pictureWidth < width || pictureHeight < height || pictureWidth > width + 1 || pictureHeight > height + 1) {
        return `a canvas of ${width} x ${height}, a picture of ${pictureWidth} x ${pictureHeight}`;
      }
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          const at = (y * width + x) * 4;
          const pixel = (rgba[at] << 16) | (rgba[at + 1] << 8) | rgba[at + 2];
          if (pixel !== _contract_pixel(x, y)) return `pixel ${x}, ${y}`;
        }
      }
      return '';
    }, shown.width, shown.height, Array.from(shown.data));
  }

  // What went against the step's expectation; null when nothing did.
  async check(step) {
    const [, what, control] = step.words;
    const failure = (shown, expected) => (shown === expected ? null
      : `contract.txt:${step.line}: shown "${shown}", expected "${expected}"`);
    switch (what) {
    case 'text': return failure(await this.text(control), step.rest);
    case 'checked': return failure(await this.page.$eval(`#${control} input`, (box) => (box.checked ? 'yes' : 'no')), step.rest);
    case 'focus': return failure(await this.page.evaluate(() => document.activeElement?.closest('.control')?.id ?? ''), control);
    case 'clipboard': return failure(await this.page.evaluate(() => navigator.clipboard.readText()), step.rest);
    case 'log': return failure(await this.text('Label2'), step.rest);
    case 'name': return failure((await this.accessible(control)).name, step.rest);
    case 'role': return failure((await this.accessible(control)).role, step.rest);
    case 'value': return failure((await this.accessible(control)).value, step.rest);
    case 'shown': {
      const differs = await this.shownDiffers();
      return differs ? `contract.txt:${step.line}: the page does not show the form's picture: ${differs}` : null;
    }
    default: throw new Error(`contract.txt:${step.line}: no expectation named ${what}`);
    }
  }
}

describe('the contract\'s suite on the page, in Chromium', () => {
  let browser;
  before(async () => {
    browser = await launch('chrome');
    // The clipboard, which a page reads and writes only when let, for every page of the test.
    const session = await browser.target().createCDPSession();
    await session.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  });
  after(async () => { await browser?.close(); });

  for (const contractCase of readTable(table)) {
    // Passed over, as the table says, not hidden: node's runner reports it skipped.
    const skip = contractCase.inAWindowOnly && 'a page hands the focus on after its last control';
    test(contractCase.name, { skip }, async () => {
      const { driver, log } = await PageDriver.start(browser);
      const failures = [];
      for (const step of contractCase.steps) {
        if (step.words[0] === 'expect') {
          const failure = await driver.check(step);
          if (failure) failures.push(failure);
        } else {
          await driver.perform(step);
        }
      }
      assert.deepEqual(failures, []);
      assert.deepEqual(log.errors, []);
      await driver.page.close();
    });
  }
});
