// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKit, the engine of every browser on iPhones and iPads, for the page tests: WebKitGTK's
// MiniBrowser driven through its WebDriver (Debian's webkit2gtk-driver), with a small client of
// the W3C WebDriver protocol over HTTP on 127.0.0.1. It needs a display (the test runs on a
// virtual one of its own). The browser's one window is handed out as a page with the few
// things the page tests ask of puppeteer's pages (evaluate, waitForFunction, $ with its
// boundingBox, a mouse's click), so that their helpers run in WebKit unchanged; besides, keys,
// a finger's tap, and stepping into and out of a frame.
import { spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import net from 'node:net';
import { join } from 'node:path';

// The MiniBrowser in the system's multiarch library folder.
function miniBrowser() {
  for (const folder of readdirSync('/usr/lib')) {
    const path = join('/usr/lib', folder, 'webkit2gtk-4.1', 'MiniBrowser');
    if (existsSync(path)) return path;
  }
  throw new Error('no MiniBrowser: scripts/install-deps.sh browsers installs it');
}

// A port no one listens on now, for the driver to take.
function freePort() {
  return new Promise((done, failed) => {
    const probe = net.createServer();
    probe.on('error', failed);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The keys WebDriver names by code points of its own.
const Keys = { ArrowUp: '\uE013', ArrowDown: '\uE015', Tab: '\uE004' };

// Runs in the page: `source`, a function's text, called with the arguments before the callback
// that WebDriver passes last, its result or its failure handed back.
const callInPage = `
  const done = arguments[arguments.length - 1];
  const values = Array.prototype.slice.call(arguments, 0, -1);
  Promise.resolve().then(() => (SOURCE).apply(null, values))
    .then((value) => done({ value: value === undefined ? null : value }),
          (error) => done({ error: String(error && error.stack || error) }));`;

class WebKitPage {
  constructor(command) {
    this.command = command;
    this.mouse = { click: (x, y) => this.pointer('mouse', 'mouse', x, y) };
    this.keyboard = { press: (key) => this.keys([key]) };
  }

  goto(url) {
    return this.command('POST', '/url', { url });
  }

  async evaluate(fn, ...values) {
    const script = callInPage.replace('SOURCE', () => String(fn));
    const answer = await this.command('POST', '/execute/async', { script, args: values });
    if (answer.error) throw new Error(`in the page: ${answer.error}`);
    return answer.value;
  }

  // Polls `fn` in the page until it answers something true.
  async waitForFunction(fn, { polling = 50, timeout = 20000 } = {}, ...values) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...values);
      if (value) return value;
      if (Date.now() > until) throw new Error(`waited ${timeout} ms in vain for ${String(fn).slice(0, 80)}`);
      await sleep(polling);
    }
  }

  // The element's box in CSS pixels of the viewport, as puppeteer's ElementHandle gives it.
  async $(selector) {
    const found = await this.evaluate((selector) => document.querySelector(selector) !== null, selector);
    if (!found) return null;
    return {
      boundingBox: () => this.evaluate((selector) => {
        const { x, y, width, height } = document.querySelector(selector).getBoundingClientRect();
        return { x, y, width, height };
      }, selector),
    };
  }

  // A press and release at a point of the viewport by a pointer of a kind ('mouse', 'touch').
  // WebKit's driver refuses a source id once used for another kind.
  async pointer(id, pointerType, x, y) {
    const at = { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) };
    await this.command('POST', '/actions', { actions: [{ type: 'pointer', id, parameters: { pointerType },
      actions: [at, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] });
  }

  tap(x, y) {
    return this.pointer('finger', 'touch', x, y);
  }

  // Keys by their names in `Keys`, each pressed and released, to the focused element.
  async keys(names) {
    const actions = names.flatMap((name) => [{ type: 'keyDown', value: Keys[name] }, { type: 'keyUp', value: Keys[name] }]);
    await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  // From here on the page is the document of the window's frame `index`, until leaveFrame.
  enterFrame(index) {
    return this.command('POST', '/frame', { id: index });
  }

  leaveFrame() {
    return this.command('POST', '/frame/parent', {});
  }
}

// Starts the driver on a port of its own and the MiniBrowser with one window of `size`: the
// page, and close() that ends both.
export async function launchWebKit(size) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { stdio: 'ignore' });
  const ended = new Promise((done) => driver.once('exit', done));
  const base = `http://127.0.0.1:${port}`;
  const send = async (method, path, body) => {
    const response = await fetch(`${base}${path}`, {
      method, headers: body ? { 'content-type': 'application/json' } : {}, body: body ? JSON.stringify(body) : undefined,
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
    return value;
  };
  try {
    for (let tries = 0; !(await send('GET', '/status').then((status) => status.ready, () => false)); ++tries) {
      if (tries > 200) throw new Error('WebKitWebDriver did not start');
      await sleep(50);
    }
    const { sessionId } = await send('POST', '/session', { capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
    } } });
    const page = new WebKitPage((method, path, body) => send(method, `/session/${sessionId}${path}`, body));
    await page.command('POST', '/window/rect', { x: 0, y: 0, ...size });
    page.close = async () => {
      await send('DELETE', `/session/${sessionId}`).catch(() => {});
      driver.kill();
      await ended;
    };
    return page;
  } catch (error) {
    driver.kill();
    await ended;
    throw error;
  }
}
