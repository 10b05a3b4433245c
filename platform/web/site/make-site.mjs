// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the browser edition's site: one folder that any static web server serves from any path,
// that works offline once opened and installs as a web app. It holds the index (Index.html.in:
// the demos with their pictures, a line on each, the licence), each page with its WebAssembly as
// a file of its own (compiled while it downloads), the web app manifest with its icons, the
// licence's text, and the service worker (service-worker.js) that keeps all of it. The pages are
// made from the finished single-file pages; everything is addressed relative to the folder, and
// nothing comes from anywhere else.
//   node make-site.mjs site SITE RSVG-CONVERT LICENCE.txt PAGE.html NAME SUMMARY ICON.svg PICTURE.png [...]
//   node make-site.mjs worker SITE
// "worker" writes only the service worker again, for the files the folder holds now.
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { compileEarlyScript, escapeHtml, seal } from '../seal-page.mjs';

const sources = fileURLToPath(new URL('.', import.meta.url));
const worker = 'service-worker.js';
const manifest = 'manifest.webmanifest';
const themeColor = '#800080';
const backgroundColor = '#ffffff';
const icons = [
  { file: 'icon-192.png', size: 192, maskable: false },
  { file: 'icon-512.png', size: 512, maskable: false },
  { file: 'icon-maskable-512.png', size: 512, maskable: true },
];

// What every page of the site carries in its head: the manifest, the colour of the browser's
// bar, the icon a home screen takes where the manifest's is not read, and the service worker,
// registered a second after the page has loaded, so that keeping the site's files never
// competes with the demo's start. Where a browser refuses it (a page opened as a file), the
// site runs on without it, silently.
const siteHead = `<link rel="manifest" href="${manifest}">
<meta name="theme-color" content="${themeColor}">
<link rel="apple-touch-icon" href="${icons[0].file}">
<script>if ('serviceWorker' in navigator) addEventListener('load', function() {
  setTimeout(function() { navigator.serviceWorker.register('${worker}').catch(function() {}); }, 1000);
});</script>`;

// What a page or the index may load from the site's own origin.
const fromSite = ['connect-src', 'manifest-src', 'worker-src'];

// A single-file page made a page of the site: its WebAssembly written beside it, which a preload
// link at the top of the head names, so that it downloads while the page's script is read.
function sitePage(singleFile, folder) {
  const name = basename(singleFile, '.html');
  const embedded = /<script type="application\/octet-stream" id="webassembly">([A-Za-z0-9+/=]*)<\/script>\n?/;
  let html = readFileSync(singleFile, 'utf8');
  const found = html.match(embedded);
  if (!found) throw new Error(`no WebAssembly in ${singleFile}`);
  writeFileSync(join(folder, `${name}.wasm`), Buffer.from(found[1], 'base64'));
  if (!html.includes(compileEarlyScript)) throw new Error(`no script that compiles the WebAssembly early in ${singleFile}`);
  // The script that compiles the WebAssembly goes right after the link, so that the file is
  // compiled as it downloads, while the rest of the page is read.
  html = html.replace(embedded, '').replace(compileEarlyScript, '')
    .replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/,
             `<!--content-security-policy-->\n<link rel="preload" id="webassembly" href="${name}.wasm" as="fetch" crossorigin>\n` +
             compileEarlyScript.trim())
    .replace('</head>', `${siteHead}\n</head>`)
    .replace(/(<p class="message" id="no-webassembly" hidden>.*<\/p>)/,
             '$1\n<p class="message" id="not-downloaded" hidden>A bemutató nem töltődött le: a webhelyet először ' +
             'hálózaton, webszerverről kell megnyitni.</p>');
  if (!html.includes('id="not-downloaded"')) throw new Error(`no place for the download's message in ${singleFile}`);
  writeFileSync(join(folder, `${name}.html`), seal(html, { wasm: true, fromSite }));
}

// A PNG's width and height as attributes, so that the index is laid out before its pictures come.
function pngSize(path) {
  const png = readFileSync(path);
  return `width="${png.readUInt32BE(16)}" height="${png.readUInt32BE(20)}"`;
}

function index(demos, folder) {
  const items = demos.map(({ page, name, summary, picture }) =>
    `<li><a href="${escapeHtml(basename(page))}"><img src="${escapeHtml(basename(picture))}" ${pngSize(picture)} alt="">` +
    `${escapeHtml(name)}</a>\n<p>${escapeHtml(summary)}.</p></li>`);
  const html = readFileSync(join(sources, 'Index.html.in'), 'utf8')
    .replace('<!--pages-->', items.join('\n'))
    .replace('<!--icon-->', `<link rel="icon" href="${icons[0].file}">`)
    .replace('<!--site-->', siteHead);
  writeFileSync(join(folder, 'index.html'), seal(html, { wasm: false, fromSite }));
}

// The icon with its content inside the middle circle that any mask leaves (four fifths of the
// width across), on the theme's colour to the edges.
function maskable(svg) {
  const inner = svg.replace(/<\?xml[^>]*\?>/, '').replace(/<!--[\s\S]*?-->/g, '').trim()
    .replace(/^<svg\b[^>]*>/, (tag) => tag.replace(/\s(x|y|width|height)="[^"]*"/g, '')
                                          .replace('<svg', '<svg x="22" y="22" width="56" height="56"'));
  return `<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">` +
         `<rect width="100" height="100" fill="${themeColor}"/>${inner}</svg>`;
}

function iconsOf(iconSvg, rsvgConvert, folder) {
  const masked = join(folder, 'maskable.svg');
  writeFileSync(masked, maskable(readFileSync(iconSvg, 'utf8')));
  for (const { file, size, maskable: isMaskable } of icons) {
    execFileSync(rsvgConvert, ['-w', String(size), '-h', String(size), '-o', join(folder, file),
                               isMaskable ? masked : iconSvg]);
  }
  rmSync(masked);
}

function webManifest(demos, folder) {
  const app = {
    name: 'Fizikai demók',
    short_name: 'Fizikai demók',
    description: demos.map(({ name }) => name).join(', '),
    lang: 'hu',
    dir: 'ltr',
    start_url: './',
    scope: './',
    display: 'standalone',
    theme_color: themeColor,
    background_color: backgroundColor,
    icons: icons.map(({ file, size, maskable: isMaskable }) => ({
      src: file, sizes: `${size}x${size}`, type: 'image/png', purpose: isMaskable ? 'maskable' : 'any',
    })),
  };
  writeFileSync(join(folder, manifest), `${JSON.stringify(app, null, 2)}\n`);
}

// The worker, for the files the folder holds besides it, named by the hash of their content.
function serviceWorker(folder) {
  const files = readdirSync(folder).filter((file) => file !== worker).sort();
  const hash = createHash('sha256');
  for (const file of files) hash.update(`${file}\0`).update(readFileSync(join(folder, file)));
  const site = { hash: hash.digest('hex').slice(0, 16), files };
  const template = readFileSync(join(sources, worker), 'utf8');
  const written = template.replace(/^const site = .*$/m, `const site = ${JSON.stringify(site)};`);
  if (written === template) throw new Error(`no place for the site's files in ${worker}`);
  writeFileSync(join(folder, worker), written);
}

function site([folder, rsvgConvert, licence, ...entries]) {
  const demos = [];
  for (let i = 0; i + 5 <= entries.length; i += 5) {
    const [page, name, summary, icon, picture] = entries.slice(i, i + 5);
    demos.push({ page, name, summary, icon, picture });
  }
  if (demos.length === 0 || demos.length * 5 !== entries.length) throw new Error('each demo takes five arguments');
  // Made anew: a file left from an older build would be kept by the worker for ever.
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  for (const demo of demos) {
    sitePage(demo.page, folder);
    copyFileSync(demo.picture, join(folder, basename(demo.picture)));
  }
  index(demos, folder);
  // The site takes the first demo's icon, as the pages' index does.
  iconsOf(demos[0].icon, rsvgConvert, folder);
  webManifest(demos, folder);
  copyFileSync(licence, join(folder, basename(licence)));
  serviceWorker(folder);
}

const [mode, ...rest] = process.argv.slice(2);
if (mode === 'site') {
  site(rest);
} else if (mode === 'worker' && rest.length === 1) {
  serviceWorker(rest[0]);
} else {
  console.error('usage: make-site.mjs site SITE RSVG-CONVERT LICENCE.txt [PAGE NAME SUMMARY ICON PICTURE]... | ' +
                'worker SITE');
  process.exit(2);
}
