// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finishes the pages the browser edition is made of, after the compiler has written them: puts
// the program's icon into the page, and the Content-Security-Policy that lets the page run only
// its own inline scripts and styles (by their hashes) and fetch nothing at all.
//   node seal-page.mjs page PAGE.html ICON.svg
//   node seal-page.mjs index INDEX.html TEMPLATE.html PAGE.html NAME ICON.svg [PAGE.html NAME ICON.svg ...]
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { pathToFileURL } from 'node:url';

export function dataUri(svgPath) {
  return 'data:image/svg+xml;base64,' + readFileSync(svgPath).toString('base64');
}

export function escapeHtml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// The hashes of the contents of every inline element of a kind, as a CSP source list.
function hashes(html, tag) {
  const found = [...html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))];
  return found.map(([, content]) => `'sha256-${createHash('sha256').update(content, 'utf8').digest('base64')}'`);
}

// `fromSite` names what a page of a site may load from its own origin besides: directives such
// as "connect-src" given 'self'; its images may then come from there too.
export function seal(html, { wasm, fromSite = [] }) {
  const scripts = hashes(html, 'script');
  const policy = ["default-src 'none'",
                  scripts.length ? `script-src ${scripts.join(' ')}${wasm ? " 'wasm-unsafe-eval'" : ''}` : null,
                  `style-src ${hashes(html, 'style').join(' ')}`,
                  fromSite.length ? "img-src 'self' data:" : 'img-src data:',
                  ...fromSite.map((directive) => `${directive} 'self'`),
                  "base-uri 'none'", "form-action 'none'"].filter(Boolean).join('; ');
  const meta = `<meta http-equiv="Content-Security-Policy" content="${policy}">`;
  if (!html.includes('<!--content-security-policy-->')) throw new Error('no place for the policy');
  return html.replace('<!--content-security-policy-->', meta);
}

// The WebAssembly, base64 in a string of the script, goes to an element of its own before it,
// which the browser neither parses nor compiles as script (platform/web/instantiate.js reads
// it): a page starts sooner without a script of a hundred thousand characters to compile. The
// script that starts compiling it follows the element (platform/web/compile-early.js).
// Its comments stay in the source.
const compileEarly = readFileSync(new URL('compile-early.js', import.meta.url), 'utf8')
  .split('\n').filter((line) => !line.startsWith('//')).join('\n').trim();
export const compileEarlyScript = `<script>${compileEarly}</script>\n`;

function moveWebAssembly(html) {
  const literal = /wasmBinaryFile\s*=\s*"data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/;
  const found = html.match(literal);
  if (!found) throw new Error('no WebAssembly in the page\'s script');
  const script = html.lastIndexOf('<script>');
  const moved = html.replace(literal, 'wasmBinaryFile="data:application/octet-stream;base64,"');
  return moved.slice(0, script) + `<script type="application/octet-stream" id="webassembly">${found[1]}</script>\n` +
         compileEarlyScript + moved.slice(script);
}

function main(mode, rest) {
  if (mode === 'page') {
    const [page, icon] = rest;
    const html = moveWebAssembly(readFileSync(page, 'utf8'))
      .replace('<!--icon-->', `<link rel="icon" href="${dataUri(icon)}">`);
    writeFileSync(page, seal(html, { wasm: true }));
  } else if (mode === 'index') {
    const [index, template, ...entries] = rest;
    const items = [];
    for (let i = 0; i + 2 < entries.length + 1; i += 3) {
      const [page, name, icon] = entries.slice(i, i + 3);
      items.push(`<li><a href="${escapeHtml(basename(page))}"><img src="${dataUri(icon)}" alt="">` +
                 `${escapeHtml(name)}</a></li>`);
    }
    // The index takes the first page's icon for its own.
    const html = readFileSync(template, 'utf8').replace('<!--pages-->', items.join('\n'))
      .replace('<!--icon-->', `<link rel="icon" href="${dataUri(entries[2])}">`);
    writeFileSync(index, seal(html, { wasm: false }));
  } else {
    console.error('usage: seal-page.mjs page PAGE.html ICON.svg | index INDEX.html TEMPLATE.html [PAGE NAME ICON]...');
    process.exit(2);
  }
}

// Run as a command, not when the site's builder imports it.
if (import.meta.url === pathToFileURL(process.argv[1]).href) main(process.argv[2], process.argv.slice(3));
