// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly is inside the page, base64 in the element "webassembly" (put there by
// platform/web/seal-page.mjs): it is compiled from there, where the runtime would try to fetch
// it (a request the page's Content-Security-Policy refuses, and reports). Where the browser
// decodes base64 itself, its compiling started as soon as the element was read
// (platform/web/compile-early.js); elsewhere it is decoded here. A page of the site
// (platform/web/site/make-site.mjs) has a file of its own instead, which the element, a preload
// link, names: it is compiled while it downloads (from the head on, by the same script), or
// once downloaded where the server does not call it WebAssembly. Where the browser will not
// compile it, the page shows its sentence for a browser without WebAssembly; where the file
// cannot be downloaded at all (no network on a first visit, or the site opened as files), the
// site's sentence for that.
Module['instantiateWasm'] = function(imports, done) {
  var source = document.getElementById('webassembly');
  var refused = 'no-webassembly';
  var made;
  var instantiateCompiled = function() {
    return window.compiledWebAssembly.then(function(module) {
      return WebAssembly.instantiate(module, imports);
    }).then(function(instance) {
      return {instance: instance};
    });
  };
  if (source.tagName === 'LINK') {
    var download = function() {
      var got = fetch(source.href, {credentials: 'same-origin'}).then(function(response) {
        if (!response.ok) throw new Error(response.statusText);
        return response;
      });
      got.catch(function() { refused = 'not-downloaded'; });
      return got;
    };
    var downloaded = function() {
      return download().then(function(response) { return response.arrayBuffer(); }).then(function(bytes) {
        return WebAssembly.instantiate(bytes, imports);
      });
    };
    var streamed = window.compiledWebAssembly ? instantiateCompiled()
                   : WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(download(), imports) : null;
    made = streamed ? streamed.catch(downloaded) : downloaded();
  } else if (window.compiledWebAssembly) {
    made = instantiateCompiled();
  } else {
    var base64 = source.textContent;
    made = WebAssembly.instantiate(Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64)
                                     : tryParseAsDataURI('data:application/octet-stream;base64,' + base64), imports);
  }
  made.then(function(instantiated) {
    done(instantiated['instance']);
  }, function() {
    // Refused, as by a page around it whose policy forbids compiling, or not downloaded: the
    // page says which.
    document.getElementById(refused).hidden = false;
  });
  return {};
};
