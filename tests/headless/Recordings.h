// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recorded pictures under tests/recorded/, read with no toolkit: one line a tick, of short
// hashes of a picture or of its panels. Every run also leaves what it saw, in a recording's own
// format, in the build's tests/recorded-seen/, where scripts/record-pictures.sh takes it from
// after a change that is meant to alter the pictures; the tests themselves always compare.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TForm;
class TTimer;

namespace recordings {

// The lines of the recording `name` (tests/recorded/<name>.txt), its comments left out; empty
// when there is none.
std::vector<std::string> Lines(const std::string& name);

// Leaves `lines` where scripts/record-pictures.sh takes the recording `name` from, under a
// first line `about` that says what a line holds. Throws std::runtime_error when it cannot.
void KeepSeen(const std::string& name, const std::string& about, const std::vector<std::string>& lines);

// The first 16 hexadecimal digits of the SHA-1 of the whole picture: its size as "<W>x<H>",
// then its pixels row by row as they lie in memory.
std::string PictureHash(const TPicture& picture);

// The first 16 hexadecimal digits of the SHA-1 of a panel's pixels (`panel` in logical pixels),
// row by row, each as its red, green and blue bytes: what a browser's canvas gives as well.
std::string PanelHash(const TPicture& picture, const TRect& panel);

// What happens before a tick, by the tick's number (from 1).
using ScriptedEvents = std::map<int, std::function<void()>>;

// Fires `timer` `ticks` times, running each scheduled event just before its tick, and holds the
// form's picture after every tick against the recording `name`; leaves what it saw. Returns
// what differs (the first tick whose picture does, which it saves as a PNG file for a look), or
// nothing.
std::string PlayAgainstRecording(const std::string& name, const TForm& form, TTimer& timer, int ticks,
                                 const ScriptedEvents& events);

// The name of the panels' recording at a pixel ratio: panels-ratio-<R>, R as 1, 1.25 or 2.
std::string PanelsName(double ratio);

} // namespace recordings
