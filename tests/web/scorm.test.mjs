// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learning platform's packages (platform/web/Scorm.cmake), in Chromium: each zip's manifest
// is well formed XML that names SCORM 1.2 and lists exactly the zip's other files. The page from
// the zip, launched in a frame of a platform's page that offers a real SCORM 1.2 run-time
// (scorm-again's, as `API`), starts a session, is completed once shown for ten seconds on the
// test's clock and ends the session when left; in a window the platform's page opened, it finds
// the run-time in its opener. A run-time that throws or answers "false" changes nothing of the
// demo; without one the page is silent.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { inflateRawSync } from 'node:zlib';
import { frames, launch, open, pagePath, panelHashes, recordedPanels, serve, started } from './browsers.mjs';

const packagesFolder = resolve(process.env.SCORM ?? new URL('../../build/web/scorm', import.meta.url).pathname);
const runTime = new URL('node_modules/scorm-again/dist', import.meta.url).pathname;
const programs = ['Rividuzivozer', 'Vavedivurar'];

// The files of a zip by name: its central directory read, each entry stored or deflated.
function unzip(path) {
  const zip = readFileSync(path);
  const end = zip.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  const files = new Map();
  let at = zip.readUInt32LE(end + 16);
  for (let count = zip.readUInt16LE(end + 10); count > 0; --count) {
    const method = zip.readUInt16LE(at + 10);
    const size = zip.readUInt32LE(at + 20);
    const nameLength = zip.readUInt16LE(at + 28);
    const local = zip.readUInt32LE(at + 42);
    const name = zip.toString('utf8', at + 46, at + 46 + nameLength);
    const start = local + 30 + zip.readUInt16LE(local + 26) + zip.readUInt16LE(local + 28);
    const stored = zip.subarray(start, start + size);
    files.set(name, method === 8 ? inflateRawSync(stored) : Buffer.from(stored));
    at += 46 + nameLength + zip.readUInt16LE(at + 30) + zip.readUInt16LE(at + 32);
  }
  return files;
}

// What the platform's page offers the demo as `API`, by name: scorm-again's SCORM 1.2 run-time,
// or one that throws or answers "false" at every call, or at every call after it has started
// the session (`startsSession`). Each call is noted in `calls` with its arguments, its answer and the
// run-time's error code after it. Runs in the platform's page.
function offerRunTime(kind, startsSession = false) {
  const names = ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError',
                 'LMSGetErrorString', 'LMSGetDiagnostic'];
  const real = kind === 'real' ? new Scorm12API({}) : null;
  window.runTime = real;
  window.calls = [];
  const api = {};
  for (const name of names) {
    api[name] = (...values) => {
      const call = { name, values };
      window.calls.push(call);
      const refused = !real && !(startsSession && name === 'LMSInitialize');
      if (refused && kind === 'throws') throw new Error(`${name} refused`);
      const answer = real ? real[name](...values) : refused ? 'false' : 'true';
      Object.assign(call, { answer: String(answer), error: real ? String(real.LMSGetLastError()) : null });
      return answer;
    };
  }
  window.API = api;
}

// Shows `page` in a frame of the platform's page at the window's design size.
function launchInFrame(page) {
  const frame = document.createElement('iframe');
  Object.assign(frame, { src: page, width: 451, height: 418 });
  frame.style.border = '0';
  document.body.appendChild(frame);
}

describe('the learning platform\'s packages', () => {
  let browser;
  let server;
  let folder;
  before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'demo-scorm-'));
    for (const program of programs) {
      mkdirSync(join(folder, program));
      for (const [name, bytes] of unzip(join(packagesFolder, `${program}-scorm.zip`))) {
        writeFileSync(join(folder, program, name), bytes);
      }
    }
    writeFileSync(join(folder, 'platform.html'), '<!doctype html><html lang="hu"><meta charset="utf-8">' +
                  '<title>Platform</title><link rel="icon" href="data:,"><script src="scorm-again/scorm12.js"></script>' +
                  '<body></body></html>');
    symlinkSync(runTime, join(folder, 'scorm-again'));
    browser = await launch('chrome');
    server = await serve(folder);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    if (folder) rmSync(folder, { recursive: true, force: true });
  });

  for (const program of programs) {
    test(`${program}'s manifest names SCORM 1.2, its page as the one item, and exactly the zip's files`, async () => {
      const files = unzip(join(packagesFolder, `${program}-scorm.zip`));
      assert.deepEqual(files.get(`${program}.html`), readFileSync(pagePath(program)), 'the page as built');
      const page = await browser.newPage();
      const manifest = await page.evaluate((xml) => {
        const document = new DOMParser().parseFromString(xml, 'application/xml');
        if (document.querySelector('parsererror')) return { error: document.querySelector('parsererror').textContent };
        const root = document.documentElement;
        const children = (element, name) => [...element.children].filter((child) => child.localName === name);
        const organizations = children(root, 'organizations')[0];
        const organization = children(organizations, 'organization');
        const items = children(organization[0], 'item');
        const resources = children(children(root, 'resources')[0], 'resource');
        const sco = resources.find((resource) => resource.getAttribute('identifier') === items[0]?.getAttribute('identifierref'));
        return {
          root: [root.localName, root.namespaceURI],
          schema: children(children(root, 'metadata')[0], 'schema')[0]?.textContent,
          version: children(children(root, 'metadata')[0], 'schemaversion')[0]?.textContent,
          organizations: organization.length,
          defaultIsIt: organizations.getAttribute('default') === organization[0].getAttribute('identifier'),
          items: items.length,
          resources: resources.length,
          scormType: sco?.getAttributeNS('http://www.adlnet.org/xsd/adlcp_rootv1p2', 'scormtype'),
          href: sco?.getAttribute('href'),
          files: resources.flatMap((resource) => children(resource, 'file').map((file) => file.getAttribute('href'))),
        };
      }, files.get('imsmanifest.xml').toString('utf8'));
      await page.close();
      assert.deepEqual(manifest, {
        root: ['manifest', 'http://www.imsproject.org/xsd/imscp_rootv1p1p2'], schema: 'ADL SCORM', version: '1.2',
        organizations: 1, defaultIsIt: true, items: 1, resources: 1, scormType: 'sco', href: `${program}.html`,
        files: [...files.keys()].filter((name) => name !== 'imsmanifest.xml'),
      });
    });
  }

  // The platform's page with a run-time of `kind` (or none), and the demo in a frame of it.
  async function launched(kind, { program = 'Rividuzivozer', startsSession = false } = {}) {
    const opened = await open(browser, `${server.origin}/platform.html`, { ownClock: true });
    if (kind) await opened.page.evaluate(offerRunTime, kind, startsSession);
    const url = `${server.origin}/${program}/${program}.html`;
    const loaded = opened.page.waitForFrame((frame) => frame.url() === url);
    await opened.page.evaluate(launchInFrame, `${program}/${program}.html`);
    const demo = await loaded;
    await started(demo, opened.log);
    return { ...opened, demo };
  }

  const calls = (page) => page.evaluate(() => window.calls.map(({ name, values, answer, error }) =>
    `${name}(${values.join(', ')}) ${answer} ${error}`));
  const leave = (page) => page.evaluate(() => { document.querySelector('iframe').src = 'about:blank'; });

  test('under a real run-time the calls arrive in order and the demo is completed after ten seconds', async () => {
    const { page, log, demo } = await launched('real');
    const status = () => page.evaluate(() => window.runTime.cmi.core.lesson_status);
    // The first frame shows the demo's first picture; ten seconds are counted from there.
    await frames(demo, 200, 50);
    assert.deepEqual(await calls(page), ['LMSInitialize() true 0']);
    assert.equal(await status(), 'not attempted');
    await frames(demo, 1, 50);
    assert.equal(await demo.evaluate(() => _web_timer_events()), 201);
    assert.deepEqual(await calls(page), ['LMSInitialize() true 0', 'LMSSetValue(cmi.core.lesson_status, completed) true 0',
                                         'LMSCommit() true 0']);
    assert.equal(await status(), 'completed');
    await frames(demo, 100, 50);
    await leave(page);
    await page.waitForFunction(() => window.calls.length === 4, { polling: 20, timeout: 5000 });
    assert.deepEqual((await calls(page)).slice(3), ['LMSFinish() true 0']);
    assert.equal(await status(), 'completed');
    assert.deepEqual(log.console, []);
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  // The run-time, whether it starts the session, and the calls the demo makes of it: none more
  // once the start is refused.
  const refusing = [
    ['throws', false, ['LMSInitialize']],
    ['false', false, ['LMSInitialize']],
    ['throws', true, ['LMSInitialize', 'LMSSetValue', 'LMSCommit', 'LMSFinish']],
    ['false', true, ['LMSInitialize', 'LMSSetValue', 'LMSCommit', 'LMSFinish']],
  ];
  for (const [kind, startsSession, called] of refusing) {
    const how = `${kind === 'throws' ? 'throws' : 'answers "false"'} ${startsSession ? 'after the start' : 'at the start'}`;
    test(`a run-time that ${how} changes nothing of the demo`, async () => {
      const { page, log, demo } = await launched(kind, { startsSession });
      await frames(demo, 40, 50);
      assert.deepEqual(await panelHashes(demo, 1), recordedPanels(1).get(40).hashes);
      await frames(demo, 200, 50);
      assert.equal(await demo.evaluate(() => _web_timer_events()), 240);
      await leave(page);
      await page.waitForFunction((count) => window.calls.length === count, { polling: 20, timeout: 5000 }, called.length);
      assert.deepEqual((await page.evaluate(() => window.calls)).map(({ name }) => name), called);
      assert.deepEqual(log.console, []);
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }

  test('without a run-time the page in a frame is silent', async () => {
    const { page, log, demo } = await launched(null, { program: 'Vavedivurar' });
    await frames(demo, 44, 250);
    assert.equal(await demo.evaluate(() => _web_timer_events()), 1100);
    await leave(page);
    assert.deepEqual(log.console, []);
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  test('a window the platform\'s page opened finds the run-time in its opener', async () => {
    const { page, log } = await open(browser, `${server.origin}/platform.html`);
    await page.evaluate(offerRunTime, 'real');
    const url = `${server.origin}/Vavedivurar/Vavedivurar.html`;
    const opened = browser.waitForTarget((target) => target.url() === url);
    await page.evaluate((url) => { window.demo = window.open(url, 'demo', 'popup,width=283,height=283'); }, url);
    const demo = await (await opened).page();
    await started(demo);
    assert.deepEqual(await calls(page), ['LMSInitialize() true 0']);
    await page.evaluate(() => window.demo.close());
    await page.waitForFunction(() => window.calls.length === 2, { polling: 20, timeout: 5000 });
    assert.deepEqual((await calls(page)).slice(1), ['LMSFinish() true 0']);
    assert.deepEqual(log.console, []);
    assert.deepEqual(log.errors, []);
    await page.close();
  });
});
