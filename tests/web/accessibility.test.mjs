// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the pages, read from Chromium's accessibility tree: the
// document is Hungarian, the picture is an image named and described as the desktop's window,
// and every control of Rividuzivozer has the role, name and description the desktop gives it
// (Rividuzivozer/Main.cpp), in the desktop's Tab order, with the focus shown.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, pagePath, screenPixels, started, rgbAt } from './browsers.mjs';

const Rividuzivozer = {
  name: 'Rividuzivozer',
  description: 'Két haladó hullámcsomag és összegük. Bal oldalt három egymás alatti panel: fent az 1. hullám pirossal, ' +
    'középen a 2. hullám kékkel, lent a kettő összege lilával. A csomagok 10 másodperc alatt haladnak át ' +
    'balról jobbra a paneleken, aztán elölről kezdik. Jobb oldalt az 1. hullám rögzített frekvenciája, ' +
    'alatta a 2. hullám frekvenciája és fázisa léptetőgombokkal, és a Véletlen kapcsoló.',
};
const Vavedivurar = {
  name: 'Harmonikus oszcillátor',
  description: 'Egy harmonikus oszcillátor két képe. Fent a konfigurációs tér (egy dimenzió): a piros pont egy ' +
    'vízszintes piros vonalon rezeg ide-oda. Alatta a fázistér: a vízszintes tengely a kitérés (x), a ' +
    'lefelé mutató függőleges tengely a lendület (p); a kék pont ellipszisen kering, és fekete nyomvonalat ' +
    'húz maga után. A kép 10 ezredmásodpercenként frissül.',
};

// The element, the role Chromium gives it, and the desktop's name and description of the control.
// Labels are text: their own text, the desktop's name of them, is what is read; their
// description is the desktop's.
const controls = [
  ['#Label3', null, 'Frekvencia', 'Az alatta álló mező felirata: az 1. hullám frekvenciája.'],
  ['#Edit3', 'textbox', 'Az 1. hullám frekvenciája', 'Rögzített érték, 300, relatív egységben; nem állítható.'],
  ['#Label1', null, 'Frekvencia', 'Az alatta álló mező felirata: a 2. hullám frekvenciája.'],
  ['#Edit1', 'textbox', 'A 2. hullám frekvenciája',
   '200 és 500 között, relatív egységben; 10-es lépésekben állítható a Fel és a Le nyíllal vagy a ' +
   'mellette álló léptetőgombokkal.'],
  ['#UpDown1', 'spinbutton', 'A 2. hullám frekvenciájának léptetőgombjai',
   'Tízzel növelik vagy csökkentik a 2. hullám frekvenciáját, 200 és 500 között.'],
  ['#UpDown1 .up', 'button', 'A 2. hullám frekvenciájának növelése', 'Tízzel növeli a 2. hullám frekvenciáját, de 500 fölé nem.'],
  ['#UpDown1 .down', 'button', 'A 2. hullám frekvenciájának csökkentése',
   'Tízzel csökkenti a 2. hullám frekvenciáját, de 200 alá nem.'],
  ['#Label2', null, 'Fázis', 'Az alatta álló mező felirata: a 2. hullám fázisa.'],
  ['#Edit2', 'textbox', 'A 2. hullám fázisa',
   'Fokban, −180 és 180 között; 10 fokos lépésekben állítható a Fel és a Le nyíllal vagy a mellette ' +
   'álló léptetőgombokkal. Bekapcsolt Véletlen mellett a csomagok minden új indulásakor véletlen ' +
   'értéket kap.'],
  ['#UpDown2', 'spinbutton', 'A 2. hullám fázisának léptetőgombjai',
   'Tíz fokkal növelik vagy csökkentik a 2. hullám fázisát, −180 és 180 fok között.'],
  ['#UpDown2 .up', 'button', 'A 2. hullám fázisának növelése', 'Tíz fokkal növeli a 2. hullám fázisát, de 180 fok fölé nem.'],
  ['#UpDown2 .down', 'button', 'A 2. hullám fázisának csökkentése',
   'Tíz fokkal csökkenti a 2. hullám fázisát, de −180 fok alá nem.'],
  ['#CheckBox1 input', 'checkbox', 'Véletlen',
   'Bekapcsolva a hullámcsomagok minden új indulásakor a 2. hullám véletlen fázist kap, −180 és 179 fok között.'],
];

const TabOrder = ['Edit1', 'Edit2', 'Edit3', 'UpDown1', 'UpDown2', 'CheckBox1'];

// The accessibility node of the element `selector` finds: its role, name, description and properties.
async function accessible(page, session, selector) {
  const { root } = await session.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  assert.ok(nodeId, `${selector} is on the page`);
  const { node } = await session.send('DOM.describeNode', { nodeId });
  const { nodes } = await session.send('Accessibility.getPartialAXTree', { backendNodeId: node.backendNodeId,
                                                                         fetchRelatives: true });
  const own = nodes.find((candidate) => candidate.backendDOMNodeId === node.backendNodeId);
  const properties = Object.fromEntries((own.properties ?? []).map(({ name, value }) => [name, value.value]));
  const texts = nodes.filter((candidate) => candidate.role?.value === 'StaticText' &&
                                            own.childIds?.includes(candidate.nodeId)).map((text) => text.name?.value);
  return { ignored: own.ignored, role: own.role?.value, name: own.name?.value, description: own.description?.value,
           properties, texts };
}

// The control that has the focus: the id of the element, or of the control holding it.
const focusedControl = (page) => page.evaluate(() => document.activeElement.closest('.control')?.id ?? document.activeElement.tagName);

describe('the pages\' accessibility in Chromium', () => {
  let browser;
  before(async () => { browser = await launch('chrome'); });
  after(async () => { await browser?.close(); });

  for (const [program, window] of [['Rividuzivozer', Rividuzivozer], ['Vavedivurar', Vavedivurar]]) {
    test(`${program}: a Hungarian document whose picture is an image named and described as the window`, async () => {
      const { page, log } = await open(browser, `file://${pagePath(program)}`, { ownClock: true });
      await started(page, log);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'hu');
      assert.equal(await page.title(), window.name);
      const session = await page.createCDPSession();
      const picture = await accessible(page, session, '#picture');
      assert.equal(picture.ignored, false);
      assert.equal(picture.role, 'image');
      assert.equal(picture.name, window.name);
      assert.equal(picture.description, window.description);
      assert.deepEqual(log.errors, []);
      await page.close();
    });
  }

  describe('Rividuzivozer\'s controls', () => {
    let page;
    let log;
    let session;
    before(async () => {
      ({ page, log } = await open(browser, `file://${pagePath('Rividuzivozer')}`, { ownClock: true }));
      await started(page, log);
      session = await page.createCDPSession();
    });
    after(async () => { await page?.close(); });

    for (const [selector, role, name, description] of controls) {
      test(`${selector}: ${role ?? 'text'} "${name}"`, async () => {
        const node = await accessible(page, session, selector);
        assert.equal(node.ignored, false);
        if (role) {
          assert.equal(node.role, role);
          assert.equal(node.name, name);
        } else {
          assert.deepEqual(node.texts, [name], 'a label is named by its own text, which is read');
        }
        assert.equal(node.description, description);
        if (role === 'textbox') assert.equal(node.properties.readonly, true, 'a box that cannot be typed in says so');
        if (role === 'checkbox') assert.equal(node.properties.checked, 'false');
      });
    }

    test('the focus starts in Edit1, shown, and Tab goes the desktop\'s way', async () => {
      assert.equal(await focusedControl(page), 'Edit1');
      const steps = [];
      for (let i = 0; i < TabOrder.length; ++i) {
        if (i > 0) await page.keyboard.press('Tab');
        const focus = await page.evaluate(() => {
          const element = document.activeElement;
          const style = getComputedStyle(element);
          const box = element.getBoundingClientRect();
          return { visible: element.matches(':focus-visible'), outline: [style.outlineStyle, style.outlineWidth],
                   color: style.outlineColor.match(/[\d.]+/g).map(Number), top: box.top, left: box.left, width: box.width };
        });
        const control = await focusedControl(page);
        assert.equal(focus.visible, true, `${control} shows its focus`);
        assert.deepEqual(focus.outline, ['solid', '2px'], control);
        steps.push({ control, focus, screen: await screenPixels(page) });
      }
      const seen = steps.map(({ control }) => control);
      // The outline is on the screen: 2 px wide, 1 px off the element, above its middle, its
      // colour laid over what is there when the control has not the focus.
      steps.forEach(({ control, focus, screen }, i) => {
        const unfocused = steps[i + 1 < steps.length ? i + 1 : i - 1].screen;
        const x = Math.round(focus.left + focus.width / 2);
        const y = Math.floor(focus.top) - 2;
        const [red, green, blue, alpha = 1] = focus.color;
        const under = rgbAt(unfocused, x, y);
        const expected = [[red, 16], [green, 8], [blue, 0]].map(([channel, shift]) =>
          alpha * channel + (1 - alpha) * ((under >> shift) & 0xFF));
        const shown = [16, 8, 0].map((shift) => (rgbAt(screen, x, y) >> shift) & 0xFF);
        assert.ok(shown.every((channel, c) => Math.abs(channel - expected[c]) <= 2),
                  `${control}'s outline at (${x}, ${y}): ${shown}, not ${expected.map(Math.round)}`);
      });
      assert.deepEqual(seen, TabOrder);
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal(await focusedControl(page), 'UpDown2', 'Shift+Tab goes back');
      assert.deepEqual(log.errors, []);
    });
  });
});
