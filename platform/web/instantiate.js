// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly is inside the page: it is compiled from there, where the runtime would first
// try to fetch it (a request the page's Content-Security-Policy refuses, and reports).
Module['instantiateWasm'] = function(imports, done) {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(function(made) {
    done(made['instance']);
  });
  return {};
};
