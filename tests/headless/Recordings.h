// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recorded pictures under tests/recorded/, read with no toolkit: one line a tick, of short
// hashes of a picture or of its panels. Every run also leaves what it saw, in a recording's own
// format, in the build's tests/recorded-seen/, where scripts/record-pictures.sh takes it from
// after a change that is meant to alter the pictures; the tests themselves always compare.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"

#include <string>
#include <vector>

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

// The name of the panels' recording at a pixel ratio: panels-ratio-<R>, R as 1, 1.25 or 2.
std::string PanelsName(double ratio);

} // namespace recordings
