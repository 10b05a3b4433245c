// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Put by platform/web/seal-page.mjs right after the element that holds the page's WebAssembly,
// before the runtime's script: the browser compiles the WebAssembly while it still reads and
// compiles that script, instead of only once the runtime asks for it
// (platform/web/instantiate.js takes the compiled module). A refusal is left for the runtime to
// report; a page of the site, whose element names a file, leaves it all to the runtime.
(function() {
  var source = document.getElementById('webassembly');
  if (typeof WebAssembly !== 'object' || !source || source.tagName !== 'SCRIPT' || !Uint8Array.fromBase64) return;
  var compiled = WebAssembly.compile(Uint8Array.fromBase64(source.textContent));
  compiled.catch(function() {});
  window.compiledWebAssembly = compiled;
})();
