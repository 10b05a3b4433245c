// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Put by platform/web/seal-page.mjs right after the element that holds the page's WebAssembly,
// before the runtime's script: the browser compiles the WebAssembly while it still reads and
// compiles that script, instead of only once the runtime asks for it
// (platform/web/instantiate.js takes the compiled module). On a page of the site, where it
// follows the preload link that names the WebAssembly's file, it compiles the file as it
// downloads. A refusal or a failed download is left for the runtime to handle and report.
(function() {
  var source = document.getElementById('webassembly');
  if (typeof WebAssembly !== 'object' || !source) return;
  var compiled;
  if (source.tagName === 'LINK') {
    if (!WebAssembly.compileStreaming) return;
    compiled = WebAssembly.compileStreaming(fetch(source.href, {credentials: 'same-origin'}));
  } else {
    if (!Uint8Array.fromBase64) return;
    compiled = WebAssembly.compile(Uint8Array.fromBase64(source.textContent));
  }
  compiled.catch(function() {});
  window.compiledWebAssembly = compiled;
})();
