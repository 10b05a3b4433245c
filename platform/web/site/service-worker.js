// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The site's service worker: at the first visit it keeps every file of the site, and from then
// on it serves them from what it kept, with the network or without. `site` (written in by
// platform/web/site/make-site.mjs) lists the files, relative to this worker, and the hash of
// their content, which names what is kept: a site built anew has another hash, so the browser
// installs its worker at the next visit, which keeps the new files, takes the old worker's
// place at once and drops what the old one kept. Requests for anything else are left to the
// browser.
const site = { hash: '', files: [] };  // this build's, written in by make-site.mjs
const scope = self.registration.scope;
const keptPrefix = `physicsdemos ${scope} `;
const keptName = keptPrefix + site.hash;
const files = new Set(site.files.map((file) => new URL(file, self.location).href));
const index = new URL('index.html', scope).href;

self.addEventListener('install', (event) => {
  // Past the browser's cache, which may still hold the old site's files.
  const requests = [...files].map((url) => new Request(url, { cache: 'reload' }));
  event.waitUntil(caches.open(keptName).then((kept) => kept.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(keptPrefix) && name !== keptName)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  url.hash = '';
  url.search = '';
  // The site's folder is its index.
  const file = url.href === scope ? index : url.href;
  if (!files.has(file)) return;
  event.respondWith(caches.open(keptName)
    .then((kept) => kept.match(file))
    .then((response) => response ?? fetch(event.request)));
});
