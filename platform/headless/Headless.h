// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless front end: the contract (platform/core/Native*.h) kept in memory, with no
// toolkit, no display and no real clock, as a dummy video driver is for a game library. It is
// what the forms, the programs and the core are tested on, and the example a new front end
// starts from: each contract header has one small file here.
//
// A test drives it as a user and a system would: it sizes a window's client area, sets the
// screen's pixel ratio and a zoom, presses, holds and lets go of spin arrows, types, pastes and
// drops into boxes, ticks check boxes, presses Tab, and advances the session's clock, which
// runs every timer's ticks that fall due, in order, at their exact times. What the window shows
// is a picture of its own, copied from the form's in the rectangles the form hands it, so a test
// reads what a user would see.
#pragma once

#include "platform/core/FrameClock.h"
#include "platform/core/Picture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TForm;

namespace headless {

class THeadlessWindow;

class TSession {
public:
    // The one session of the process.
    static TSession& Instance();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // Milliseconds since the session began; only Advance moves them.
    double Now() const { return now_; }
    // Runs every tick that falls due within the next `ms`, each at its own time, and the events
    // the windows hold (activation, showing what changed) between them.
    void Advance(double ms);
    // Activations and the pictures to show, as a toolkit's event loop would deliver them.
    void DeliverPending();

    TFrameClock& Clock() { return clock_; }

    // Device pixels to a logical pixel on the screen, for the windows made from now on.
    double ScreenRatio() const { return screenRatio_; }
    void SetScreenRatio(double ratio) { screenRatio_ = ratio; }

    // The windows, in the order they were made.
    const std::vector<THeadlessWindow*>& Windows() const { return windows_; }
    void Add(THeadlessWindow* window);
    void Remove(THeadlessWindow* window);

    // The system's clipboard: a text, or a picture with the setup it shows.
    std::string Clipboard;
    TPicture ClipboardPicture;
    std::string ClipboardSetup;
    // Where a saved picture goes (the user's pictures folder), and the last one saved there.
    std::filesystem::path PicturesFolder = std::filesystem::temp_directory_path();
    std::filesystem::path LastSaved;
    // What the application-wide handler was told, one line an exception.
    std::vector<std::string> Reports;

    // Timer events so far, of every timer.
    long long TimerEvents() const { return timerEvents_; }
    void CountTimerEvent() { ++timerEvents_; }

private:
    TSession();

    double now_ = 0;
    double screenRatio_ = 1;
    TFrameClock clock_;
    std::vector<THeadlessWindow*> windows_;
    long long timerEvents_ = 0;
};

// The headless window of a form.
THeadlessWindow& WindowOf(const TForm& form);

// What the application runs once its main form is shown, in place of an event loop that would
// run until the window is closed: a test's script, given the form. With none, the program ends
// there. Its status is the program's.
void SetRunScript(std::function<int(TForm&)> script);

} // namespace headless
