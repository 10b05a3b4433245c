// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page side of the browser front end: what C++ asks of the document (platform/web/WebPage.h
// names each function), and the page's events passed on to C++ (the web_* functions that
// platform/web/WebApplication.cpp exports). The page holds one form: a canvas filling the
// viewport, with the controls as HTML elements over it at their logical places, in a layer of
// their own that a CSS zoom makes as large as the form's zoom; the canvas, outside it, is shown
// one pixel to one.

mergeInto(LibraryManager.library, {
  $Page: {
    controls: [],       // by id: the control's element, the one that takes the focus
    wholeControls: [],  // by id: the element placed at the control's bounds
    touchAreas: [],     // by id of spin buttons: the areas over their upper and lower arrow
    focusWanted: null,  // the control to take the focus once the form is shown
    context: null,
    textContext: null,
    systemColors: null,

    form: function() { return document.getElementById('form'); },
    layer: function() { return document.getElementById('controls'); },
    canvas: function() { return document.getElementById('picture'); },
    drawing: function() {
      if (!Page.context) Page.context = Page.canvas().getContext('2d', {alpha: false});
      return Page.context;
    },

    // The element a description is read from, made hidden and kept beside the control. A
    // caption is named by its own text: a name is given only where it says something else.
    describe: function(element, id, name, description) {
      if (element.classList.contains('label') && element.textContent === name) element.removeAttribute('aria-label');
      else element.setAttribute('aria-label', name);
      var text = document.getElementById(id);
      if (!text) {
        text = document.createElement('span');
        text.id = id;
        text.hidden = true;
        Page.form().appendChild(text);
      }
      text.textContent = description;
      element.setAttribute('aria-describedby', id);
    },

    place: function(element, left, top, width, height) {
      var style = element.style;
      style.left = left + 'px';
      style.top = top + 'px';
      style.width = width + 'px';
      style.height = height + 'px';
    },

    // The CSS font of a face: the face first, then the stand-ins with the same metrics.
    font: function(face, pixels, bold, italic) {
      return (italic ? 'italic ' : '') + (bold ? 'bold ' : '') + pixels + 'px "' + face +
             '", Arial, "Liberation Sans", Arimo, sans-serif';
    },

    // What a press of an arrow does, on the arrow itself or on its touch area: the press and its
    // end are told to C++, which steps at once and repeats while held, on the page's clock. A
    // long press opens no menu and selects nothing.
    pressable: function(element, id, direction, button, takes) {
      var group = button.parentNode;
      var held = null; // the pointer pressing, while it does
      element.addEventListener('pointerdown', function(event) {
        if (event.button !== 0 || held !== null || !takes(event)) return;
        event.preventDefault();
        held = event.pointerId;
        element.setPointerCapture(event.pointerId);
        button.classList.add('pressed');
        group.focus({preventScroll: true});
        _web_spin_press(id, direction);
      });
      // Let go anywhere, cancelled, or the capture taken away: the press has ended.
      var release = function(event) {
        if (event.pointerId !== held) return;
        held = null;
        if (element.hasPointerCapture(event.pointerId)) element.releasePointerCapture(event.pointerId);
        button.classList.remove('pressed');
        _web_spin_release(id);
      };
      ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function(type) {
        element.addEventListener(type, release);
      });
      element.addEventListener('contextmenu', function(event) { event.preventDefault(); });
    },

    // The arrows of spin buttons: a focusable spin button of two buttons, each pressed with any
    // pointer (mouse, touch, pen), stepped by Up and Down as a screen reader expects of its role.
    // A screen reader that presses a button clicks it without a pointer (a click of detail 0):
    // that steps too.
    makeSpin: function(id) {
      var group = document.createElement('div');
      group.className = 'control spin';
      group.setAttribute('role', 'spinbutton');
      group.tabIndex = 0;
      [1, -1].forEach(function(direction) {
        var button = document.createElement('button');
        button.type = 'button';
        button.tabIndex = -1;
        button.className = direction > 0 ? 'up' : 'down';
        group.appendChild(button);
        Page.pressable(button, id, direction, button, function() { return true; });
        button.addEventListener('click', function(event) {
          if (event.detail === 0) _web_spin_step(id, direction);
        });
      });
      group.addEventListener('keydown', function(event) {
        var direction = event.key === 'ArrowUp' ? 1 : event.key === 'ArrowDown' ? -1 : 0;
        if (direction === 0) return;
        event.preventDefault();
        _web_spin_step(id, direction);
      });
      return group;
    },

    // The area around an arrow where a finger's or a pen's press counts as the arrow's, under
    // the arrows and over the rest. A mouse hits the drawn arrow: over a caption it does nothing.
    makeTouchArea: function(id, direction) {
      var area = document.createElement('div');
      area.className = 'touch-area';
      area.setAttribute('aria-hidden', 'true');
      var button = Page.wholeControls[id].querySelector(direction > 0 ? '.up' : '.down');
      Page.pressable(area, id, direction, button, function(event) { return event.pointerType !== 'mouse'; });
      Page.layer().insertBefore(area, Page.wholeControls[id]);
      return area;
    },

    makeEdit: function(id) {
      var edit = document.createElement('input');
      edit.type = 'text';
      edit.className = 'control';
      edit.readOnly = true;
      edit.spellcheck = false;
      edit.setAttribute('autocomplete', 'off');
      edit.addEventListener('keydown', function(event) {
        var direction = event.key === 'ArrowUp' ? 1 : event.key === 'ArrowDown' ? -1 : 0;
        if (direction !== 0 && _web_edit_arrow(id, direction)) event.preventDefault();
      });
      return edit;
    },

    makeCheckBox: function(id) {
      var box = document.createElement('label');
      box.className = 'control check';
      var input = document.createElement('input');
      input.type = 'checkbox';
      input.addEventListener('change', function() { _web_check_toggled(id, input.checked ? 1 : 0); });
      var caption = document.createElement('span');
      box.appendChild(input);
      box.appendChild(caption);
      return box;
    },

    // A picture of RGBA pixels as a PNG, by the browser's own encoder, with the setup in a tEXt
    // chunk (keyword "Setup") put after the header, as PNG's chunks are: length, type, data, CRC.
    png: function(rgba, width, height, setup, done) {
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      var pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
      canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
      canvas.toBlob(function(blob) {
        if (!setup) return done(blob);
        blob.arrayBuffer().then(function(buffer) {
          var encoded = new Uint8Array(buffer);
          var data = new TextEncoder().encode('Setup\0' + setup);
          var chunk = new Uint8Array(12 + data.length);
          var view = new DataView(chunk.buffer);
          view.setUint32(0, data.length);
          chunk.set([0x74, 0x45, 0x58, 0x74], 4); // tEXt
          chunk.set(data, 8);
          view.setUint32(8 + data.length, Page.crc32(chunk.subarray(4, 8 + data.length)));
          var headerEnd = 8 + 25; // the signature, then IHDR: 13 bytes of data and 12 of frame
          done(new Blob([encoded.subarray(0, headerEnd), chunk, encoded.subarray(headerEnd)], {type: 'image/png'}));
        });
      }, 'image/png');
    },

    crcTable: null,
    crc32: function(bytes) {
      if (!Page.crcTable) {
        Page.crcTable = new Uint32Array(256);
        for (var n = 0; n < 256; ++n) {
          var c = n;
          for (var k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
          Page.crcTable[n] = c >>> 0;
        }
      }
      var crc = 0xFFFFFFFF;
      for (var i = 0; i < bytes.length; ++i) crc = Page.crcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >>> 8);
      return (crc ^ 0xFFFFFFFF) >>> 0;
    },

    // A key no control takes goes to the form; one it takes does nothing else. Ctrl+C with text
    // selected in a box copies the text, as the browser does.
    keyDown: function(event) {
      if (event.defaultPrevented || event.isComposing || event.key.length !== 1 || event.metaKey) return;
      var box = document.activeElement;
      var selected = box && box.tagName === 'INPUT' && box.selectionStart !== box.selectionEnd;
      if (event.ctrlKey && selected && event.key.toLowerCase() === 'c') return;
      if (_web_key(event.key.codePointAt(0), event.ctrlKey ? 1 : 0, event.altKey ? 1 : 0, event.shiftKey ? 1 : 0))
        event.preventDefault();
    },

    // A click or a tap on the picture: on the canvas, or a mouse's on a spin arrow's touch area,
    // which only a finger or a pen's press takes. A finger drawn across it is neither.
    pictureClick: function(event) {
      var onPicture = event.target === Page.canvas() ||
                      (event.target.classList.contains('touch-area') && event.pointerType === 'mouse');
      if (onPicture && event.button === 0) _web_picture_clicked();
    },

    // The frame loop: C++ runs the ticks that are due and shows the picture once a frame, and
    // says whether it wants the next; resting, it is woken by C++ (a timer started, something
    // to show) or by the page's events. A new pixel ratio (a zoom, a move to another screen) is
    // looked for in every frame, as browsers do not all tell it by a resize or a media query's
    // change; resting, by the media query alone.
    ratio: 0,
    started: false,
    frameAsked: false,
    wake: function() {
      if (!Page.started || Page.frameAsked) return;
      Page.frameAsked = true;
      requestAnimationFrame(Page.frame);
    },
    frame: function(time) {
      Page.frameAsked = false;
      if (devicePixelRatio !== Page.ratio) {
        Page.ratio = devicePixelRatio;
        _web_resized();
      }
      if (_web_frame(time)) Page.wake();
    },
    watchRatio: function() {
      matchMedia('(resolution: ' + devicePixelRatio + 'dppx)').addEventListener('change', function() {
        Page.wake();
        Page.watchRatio();
      }, {once: true});
    },
  },

  web_page_start__deps: ['$Page'],
  web_page_start: function() {
    addEventListener('resize', function() { _web_resized(); });
    addEventListener('hashchange', function() { _web_resized(); });
    Page.ratio = devicePixelRatio;
    addEventListener('focus', function() { _web_activated(); });
    document.addEventListener('keydown', Page.keyDown);
    document.addEventListener('click', Page.pictureClick);
    document.addEventListener('visibilitychange', function() {
      _web_visibility(document.visibilityState === 'visible' ? 1 : 0, performance.now());
    });
    // A file dropped anywhere would open in the page's place: the page keeps its demo.
    ['dragover', 'drop'].forEach(function(type) {
      document.addEventListener(type, function(event) { event.preventDefault(); });
    });
    Page.watchRatio();
    Page.started = true;
    Page.wake();
    if (document.hasFocus()) _web_activated();
  },

  web_wake__deps: ['$Page'],
  web_wake: function() { Page.wake(); },

  web_now: function() { return performance.now(); },
  web_visible: function() { return document.visibilityState === 'visible' ? 1 : 0; },
  web_client_width: function() { return document.documentElement.clientWidth; },
  web_client_height: function() { return document.documentElement.clientHeight; },
  web_pixel_ratio: function() { return devicePixelRatio; },

  web_address_fragment: function(text, size) {
    var fragment = location.hash;
    stringToUTF8(fragment, text, size);
    return lengthBytesUTF8(fragment);
  },

  // The layer of the controls, and the font they inherit, zoomed as a whole; the canvas is not.
  web_set_zoom__deps: ['$Page'],
  web_set_zoom: function(zoom) { Page.layer().style.zoom = zoom; },

  web_set_caption: function(caption) { document.title = UTF8ToString(caption); },

  web_describe_picture__deps: ['$Page'],
  web_describe_picture: function(name, description) {
    Page.describe(Page.canvas(), 'picture-description', UTF8ToString(name), UTF8ToString(description));
  },

  web_set_font__deps: ['$Page'],
  web_set_font: function(face, pixels, bold, italic) {
    Page.layer().style.font = Page.font(UTF8ToString(face), pixels, bold, italic);
  },

  // The canvas holds device pixels and takes as many CSS pixels as they make on the screen, so
  // that each of its pixels is one of the screen's: nothing is scaled, whatever the zoom.
  web_fit_canvas__deps: ['$Page'],
  web_fit_canvas: function(width, height, screenRatio) {
    var canvas = Page.canvas();
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = (width / screenRatio) + 'px';
    canvas.style.height = (height / screenRatio) + 'px';
  },

  // RGBA bytes at `pixels`, a rectangle of the picture at (x, y).
  web_present__deps: ['$Page'],
  web_present: function(pixels, x, y, width, height) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Page.drawing().putImageData(new ImageData(bytes, width, height), x, y);
  },

  web_show_form__deps: ['$Page'],
  // The control asked to take the focus gets it once the first picture is on its way: focusing
  // works out the page's layout at once, which would hold the picture up.
  web_show_form: function() {
    Page.form().hidden = false;
    if (Page.focusWanted !== null) {
      setTimeout(function() { Page.controls[Page.focusWanted].focus({preventScroll: true}); }, 0);
    }
  },

  // Kinds: 0 a label, 1 an edit box, 2 a check box, 3 the arrows of spin buttons.
  web_create_control__deps: ['$Page'],
  web_create_control: function(kind) {
    var id = Page.controls.length;
    var whole;
    if (kind === 0) {
      whole = document.createElement('span');
      whole.className = 'control label';
    } else if (kind === 1) {
      whole = Page.makeEdit(id);
    } else if (kind === 2) {
      whole = Page.makeCheckBox(id);
    } else {
      whole = Page.makeSpin(id);
    }
    Page.layer().appendChild(whole);
    Page.wholeControls.push(whole);
    Page.controls.push(kind === 2 ? whole.querySelector('input') : whole);
    return id;
  },

  web_remove_control__deps: ['$Page'],
  web_remove_control: function(id) {
    var whole = Page.wholeControls[id];
    var description = document.getElementById(whole.id + '-description');
    if (description) description.remove();
    (Page.touchAreas[id] || []).forEach(function(area) { area.remove(); });
    delete Page.touchAreas[id];
    whole.remove();
  },

  web_control_name__deps: ['$Page'],
  web_control_name: function(id, name) { Page.wholeControls[id].id = UTF8ToString(name); },

  web_control_bounds__deps: ['$Page'],
  web_control_bounds: function(id, left, top, width, height) {
    var whole = Page.wholeControls[id];
    Page.place(whole, left, top, width, height);
    // The upper arrow is the top half rounded up, the lower one the rest.
    if (whole.classList.contains('spin')) whole.firstChild.style.height = ((height + 1) >> 1) + 'px';
  },

  web_spin_touch_areas__deps: ['$Page'],
  web_spin_touch_areas: function(id, upLeft, upTop, upWidth, upHeight, downLeft, downTop, downWidth, downHeight) {
    if (!Page.touchAreas[id]) Page.touchAreas[id] = [Page.makeTouchArea(id, 1), Page.makeTouchArea(id, -1)];
    Page.place(Page.touchAreas[id][0], upLeft, upTop, upWidth, upHeight);
    Page.place(Page.touchAreas[id][1], downLeft, downTop, downWidth, downHeight);
  },

  web_control_text__deps: ['$Page'],
  web_control_text: function(id, text) {
    var whole = Page.wholeControls[id];
    var value = UTF8ToString(text);
    if (whole.tagName === 'INPUT') whole.value = value;
    else if (whole.tagName === 'LABEL') whole.lastChild.textContent = value;
    else whole.textContent = value;
  },

  web_control_describe__deps: ['$Page'],
  web_control_describe: function(id, name, description) {
    Page.describe(Page.controls[id], Page.wholeControls[id].id + '-description', UTF8ToString(name),
                  UTF8ToString(description));
  },

  web_arrow_describe__deps: ['$Page'],
  web_arrow_describe: function(id, direction, name, description) {
    var group = Page.wholeControls[id];
    var button = group.querySelector(direction > 0 ? '.up' : '.down');
    Page.describe(button, group.id + (direction > 0 ? '-up' : '-down') + '-description', UTF8ToString(name),
                  UTF8ToString(description));
  },

  web_control_checked__deps: ['$Page'],
  web_control_checked: function(id, checked) { Page.controls[id].checked = checked !== 0; },

  web_control_focus__deps: ['$Page'],
  web_control_focus: function(id) {
    // A hidden element takes no focus: it goes to the control when the form is shown.
    Page.focusWanted = id;
    Page.controls[id].focus({preventScroll: true});
  },

  web_control_focused__deps: ['$Page'],
  web_control_focused: function(id) { return document.activeElement === Page.controls[id] ? 1 : 0; },

  // The Tab key follows the document's order, so the controls are put in it in that order.
  web_tab_order__deps: ['$Page'],
  web_tab_order: function(ids, count) {
    var layer = Page.layer();
    for (var i = 0; i < count; ++i) layer.appendChild(Page.wholeControls[HEAP32[(ids >> 2) + i]]);
  },

  // A text's cell in a font at a ratio, in device pixels: written to size[0] and size[1].
  web_text_cell__deps: ['$Page'],
  web_text_cell: function(face, pixels, bold, italic, text, ratio, size) {
    if (!Page.textContext) {
      Page.textContext = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
    }
    var context = Page.textContext;
    context.font = Page.font(UTF8ToString(face), pixels, bold, italic);
    var metrics = context.measureText(UTF8ToString(text));
    var width = Math.max(Math.round(metrics.width), 1);
    var height = Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
    HEAP32[size >> 2] = Math.round(width * ratio);
    HEAP32[(size >> 2) + 1] = Math.round(height * ratio);
  },

  // The text drawn into its cell, each pixel ink where the glyphs cover more than half of it,
  // else background: no smoothing, as the desktop draws it.
  web_text_pixels__deps: ['$Page'],
  web_text_pixels: function(face, pixels, bold, italic, text, ratio, ink, background, picture, width, height) {
    var context = Page.textContext;
    var canvas = context.canvas;
    canvas.width = Math.max(width, 1);
    canvas.height = Math.max(height, 1);
    context.font = Page.font(UTF8ToString(face), pixels, bold, italic);
    var string = UTF8ToString(text);
    var ascent = Math.round(context.measureText(string).fontBoundingBoxAscent);
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.fillStyle = '#000';
    context.textBaseline = 'alphabetic';
    context.fillText(string, 0, ascent);
    var alpha = context.getImageData(0, 0, width, height).data;
    var out = picture >> 2;
    for (var i = 0; i < width * height; ++i) HEAPU32[out + i] = alpha[i * 4 + 3] > 127 ? ink : background;
  },

  // A system colour (1 the button face, 2 its shadow, 3 its highlight) as 0xRRGGBB. Read from
  // the page's style once: asking it again would make the browser work out its style each time.
  web_system_color__deps: ['$Page'],
  web_system_color: function(which) {
    if (!Page.systemColors) {
      Page.systemColors = ['ButtonFace', 'ButtonFace', 'ButtonShadow', 'ButtonHighlight'].map(function(name) {
        var probe = document.createElement('span');
        probe.style.color = name;
        document.body.appendChild(probe);
        var rgb = getComputedStyle(probe).color.match(/\d+/g).map(Number);
        probe.remove();
        return (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
      });
    }
    return Page.systemColors[which] === undefined ? Page.systemColors[1] : Page.systemColors[which];
  },

  web_report: function(message) { console.error(UTF8ToString(message)); },

  // The address says what is shown: its fragment is replaced, never added to the history, and
  // keeps the zoom it asks for.
  web_show_setup: function(fragment) {
    var setup = UTF8ToString(fragment);
    var zoom = /(?:^#|&)(zoom=[^&]*)/.exec(location.hash);
    var hash = '#' + [setup, zoom ? zoom[1] : ''].filter(function(part) { return part; }).join('&');
    if (hash !== location.hash && hash !== '#') history.replaceState(history.state, '', hash);
  },

  web_save_picture__deps: ['$Page'],
  web_save_picture: function(rgba, width, height, name, setup) {
    var fileName = UTF8ToString(name);
    Page.png(rgba, width, height, UTF8ToString(setup), function(blob) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = fileName;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    });
  },

  web_copy_picture__deps: ['$Page'],
  web_copy_picture: function(rgba, width, height, setup) {
    if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return;
    Page.png(rgba, width, height, UTF8ToString(setup), function(blob) {
      navigator.clipboard.write([new ClipboardItem({'image/png': blob})]).catch(function() {});
    });
  },
});
