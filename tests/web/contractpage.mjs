// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract's suite (tests/contract/contract.txt) on the page: the same table the C++ front
// ends run, read here, each case on the contract's form made afresh as a page of its own
// (ContractPage.cpp), on the test's clock. One driver a browser, each with the real input and
// the clipboard puppeteer gives it there; what one browser cannot do through puppeteer it passes
// over, and the case that needed it is reported skipped, naming the step and why.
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
export function readTable(text) {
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

// The table's keys as puppeteer's keyboard names them.
const keyNames = { Up: 'ArrowUp', Down: 'ArrowDown', Space: ' ' };
// Accessibility roles in the table's words: Chromium's tree calls a span's text StaticText or
// generic, as ARIA calls an element of no role of its own.
const roleWords = { textbox: 'edit', checkbox: 'check box', spinbutton: 'spin button', StaticText: 'label', generic: 'label' };

// The element of a control a screen reader is told of: a check box's own box, else the control.
const ownElement = (control) => `#${control} input, #${control}:not(:has(input))`;

// A browser's hands and eyes on the contract's form. What differs between browsers (the
// clipboard's commands, a drop, the accessibility read back) each driver below gives its way.
class PageDriver {
  // Kinds of step this browser's driver cannot perform, each with why.
  static cannot = {};

  // What the browser is given once, before its pages are opened.
  static async prepare() {}

  constructor(page) {
    this.page = page;
    this.sinceLastPress = 0;
  }

  static async start(browser) {
    const { page, log } = await open(browser, `file://${contractPage}`, { ownClock: true });
    await started(page, log);
    const driver = new this(page);
    await driver.attach();
    return { driver, log };
  }

  async attach() {}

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
      return this.paste();
    case 'drop':
      return this.drop(control, step.rest);
    case 'copy':
      await page.evaluate(() => navigator.clipboard.writeText(''));
      await page.focus(`#${control}`);
      return this.selectAllAndCopy();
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

  // Empty when the canvas shows the form's own picture pixel for pixel; else where it differs.
  // The picture covers the canvas: at a ratio that does not divide the viewport, it reaches a
  // device pixel past it, which the canvas does not show.
  async shownDiffers() {
    const shown = await canvasPixels(this.page);
    return this.page.evaluate((width, height, base64) => {
      const rgba = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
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
    }, shown.width, shown.height, shown.data.toString('base64'));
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

// Chromium: its editing commands for the clipboard, its own drag events, and what a screen
// reader is told read from its accessibility tree.
export class ChromiumDriver extends PageDriver {
  static browser = 'chrome';
  static title = 'Chromium';

  // The clipboard, which a page reads and writes only when let, for every page of the browser.
  static async prepare(browser) {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  }

  async attach() {
    this.session = await this.page.createCDPSession();
    await this.session.send('Accessibility.enable');
  }

  paste() {
    return this.page.keyboard.press('KeyV', { commands: ['Paste'] });
  }

  async selectAllAndCopy() {
    await this.page.keyboard.press('KeyA', { commands: ['SelectAll'] });
    await this.page.keyboard.press('KeyC', { commands: ['Copy'] });
  }

  async drop(control, text) {
    const at = await middleOf(this.page, `#${control}`);
    const data = { items: [{ mimeType: 'text/plain', data: text }], dragOperationsMask: 1 };
    for (const type of ['dragEnter', 'dragOver', 'drop']) {
      await this.session.send('Input.dispatchDragEvent', { type, x: at.x, y: at.y, data });
    }
  }

  // What Chromium's accessibility tree tells of a control: its name, role and value in the
  // table's words.
  async accessible(control) {
    const { result } = await this.session.send('Runtime.evaluate', {
      expression: `document.querySelector('${ownElement(control)}')`,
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
}

// What the page exposes to a screen reader, read from the document as a browser's accessibility
// builds it: the role an element is given (its role attribute, else its kind's own), its name
// (aria-labelledby, aria-label, its label elements, its own text where its role takes its name
// from it, its title), its value (a box's text, a check box's state, a spin button's
// aria-valuetext or aria-valuenow). An element not rendered, made invisible or under
// aria-hidden is told of as nothing.
function exposedToScreenReaders(selector) {
  const element = document.querySelector(selector);
  if (!element || !element.checkVisibility({ visibilityProperty: true }) || element.closest('[aria-hidden="true"]')) {
    return { name: '', role: 'none', value: '' };
  }
  const implicitRole = () => {
    if (element.tagName === 'INPUT') return { text: 'textbox', checkbox: 'checkbox', number: 'spinbutton' }[element.type] ?? element.type;
    if (element.tagName === 'BUTTON') return 'button';
    if (element.tagName === 'LABEL' || element.tagName === 'SPAN' || element.tagName === 'DIV') return 'generic';
    return element.tagName.toLowerCase();
  };
  const role = element.getAttribute('role')?.trim().split(/\s+/)[0] || implicitRole();
  const textOf = (node) => node.textContent.trim().replace(/\s+/g, ' ');
  const nameFromContent = ['button', 'checkbox', 'generic', 'label'].includes(role);
  const labelledBy = (element.getAttribute('aria-labelledby') ?? '').split(/\s+/)
    .map((id) => document.getElementById(id)).filter((node) => node);
  let name = '';
  if (labelledBy.length) name = labelledBy.map(textOf).join(' ');
  else if (element.getAttribute('aria-label')?.trim()) name = element.getAttribute('aria-label').trim();
  else if (element.labels?.length) name = Array.from(element.labels).map(textOf).join(' ');
  else if (nameFromContent) name = textOf(element);
  if (!name) name = element.getAttribute('title') ?? '';
  let value = '';
  if (role === 'checkbox') {
    const checked = element.tagName === 'INPUT' ? element.checked : element.getAttribute('aria-checked') === 'true';
    value = checked ? 'checked' : 'not checked';
  } else if (role === 'textbox') {
    value = element.value ?? textOf(element);
  } else if (role === 'spinbutton') {
    value = element.getAttribute('aria-valuetext') ?? element.getAttribute('aria-valuenow') ?? '';
  }
  return { name, role, value };
}

// Firefox through WebDriver BiDi: the keyboard's own Ctrl+A, Ctrl+C and Ctrl+V (BiDi has no
// editing commands), and what a screen reader is told read from the document's roles and ARIA
// attributes, which is what Firefox's accessibility reads (BiDi gives no accessibility tree).
export class FirefoxDriver extends PageDriver {
  static browser = 'firefox';
  static title = 'Firefox ESR';
  static cannot = {
    // BiDi's input starts Firefox's drag of a selection, but its release never drops it, and a
    // drop event made by a script is not the user's: the browser inserts nothing for it.
    drop: 'Firefox drops nothing through WebDriver BiDi\'s input',
  };

  async withControl(keys) {
    await this.page.keyboard.down('Control');
    try {
      for (const key of keys) await this.page.keyboard.press(key);
    } finally {
      await this.page.keyboard.up('Control');
    }
  }

  paste() {
    return this.withControl(['KeyV']);
  }

  selectAllAndCopy() {
    return this.withControl(['KeyA', 'KeyC']);
  }

  async accessible(control) {
    const told = await this.page.evaluate(exposedToScreenReaders, ownElement(control));
    return { ...told, role: roleWords[told.role] ?? told.role };
  }
}

// The table's cases as tests in one browser, started once for them all.
export function contractSuite(Driver) {
  describe(`the contract's suite on the page, in ${Driver.title}`, () => {
    let browser;
    before(async () => {
      browser = await launch(Driver.browser);
      await Driver.prepare(browser);
    });
    after(async () => { await browser?.close(); });

    for (const contractCase of readTable(table)) {
      // Passed over, as the table says, not hidden: node's runner reports it skipped.
      const skip = contractCase.inAWindowOnly && 'a page hands the focus on after its last control';
      test(contractCase.name, { skip }, async (t) => {
        const { driver, log } = await Driver.start(browser);
        const failures = [];
        const passedOver = [];
        try {
          for (const step of contractCase.steps) {
            const cannot = Driver.cannot[step.words[0]];
            if (cannot) {
              passedOver.push(`contract.txt:${step.line} ${step.words[0]} (${cannot})`);
            } else if (step.words[0] === 'expect') {
              const failure = await driver.check(step);
              if (failure) failures.push(failure);
            } else {
              await driver.perform(step);
            }
          }
          assert.deepEqual(failures, []);
          assert.deepEqual(log.errors, []);
        } finally {
          await driver.page.close();
        }
        // Every other step was done and checked, and a fault in them fails the case; with a
        // step missing, it is not a pass.
        if (passedOver.length) t.skip(`every other step done and checked; passed over ${passedOver.join('; ')}`);
      });
    }
  });
}
