// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a learning platform's activity (the SCORM 1.2 package of platform/web/Scorm.cmake):
// where a frame around the page, or the window that opened it, offers the platform's run-time
// as `API`, the page starts a session with it, reports the activity completed once the demo has
// been shown for ten seconds, and ends the session when the page is left. Anywhere else (a plain
// page, the site, a file) it does nothing. The run-time is the platform's own: whatever it
// answers or throws, the demo runs on and the console stays quiet.
(function() {
  var completedAfterMs = 10000;
  // How far up the frames a run-time is looked for, as the run-time's own guidance bounds it.
  var mostFramesUp = 7;

  // The run-time in `view` or a frame above it; null where there is none, or where a frame of
  // another origin will not be looked into.
  function runTimeAbove(view) {
    try {
      for (var steps = 0; view && steps <= mostFramesUp; ++steps) {
        if (view.API) return view.API;
        if (view.parent === view) return null;
        view = view.parent;
      }
    } catch (refused) {
      return null;
    }
    return null;
  }

  // Whether a call of the run-time succeeded: it answers the string "true".
  function call(api, name, values) {
    try {
      return String(api[name].apply(api, values)) === 'true';
    } catch (failed) {
      return false;
    }
  }

  var api = runTimeAbove(window) || runTimeAbove(window.opener);
  if (!api || !call(api, 'LMSInitialize', [''])) return;

  var ended = false;
  addEventListener('pagehide', function() {
    if (ended) return;
    ended = true;
    call(api, 'LMSFinish', ['']);
  });

  // The demo's time on the screen: the frames' time while its form is shown, not while the
  // page is hidden.
  var shownMs = 0;
  var lastFrame = null;
  document.addEventListener('visibilitychange', function() { lastFrame = null; });
  function frame(time) {
    if (ended) return;
    if (document.getElementById('form').hidden) {
      lastFrame = null;
    } else {
      if (lastFrame !== null) shownMs += time - lastFrame;
      lastFrame = time;
    }
    if (shownMs < completedAfterMs) {
      requestAnimationFrame(frame);
      return;
    }
    call(api, 'LMSSetValue', ['cmi.core.lesson_status', 'completed']);
    call(api, 'LMSCommit', ['']);
  }
  requestAnimationFrame(frame);
})();
