// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly is inside the page, base64 in the element "webassembly" (put there by
// platform/web/seal-page.mjs): it is compiled from there, where the runtime would try to fetch
// it (a request the page's Content-Security-Policy refuses, and reports). Decoded by the
// browser where it can: a JavaScript loop over its hundred thousand bytes is slower. Where the
// browser will not compile it, the page shows its sentence for a browser without WebAssembly.
Module['instantiateWasm'] = function(imports, done) {
  var base64 = document.getElementById('webassembly').textContent;
  var binary = Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64)
                                     : tryParseAsDataURI('data:application/octet-stream;base64,' + base64);
  WebAssembly.instantiate(binary, imports).then(function(made) {
    done(made['instance']);
  }, function() {
    // Refused, as by a page around it whose policy forbids compiling: the page says so.
    document.getElementById('no-webassembly').hidden = false;
  });
  return {};
};
