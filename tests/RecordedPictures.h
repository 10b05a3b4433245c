// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds a window's retained picture, tick by tick, against pictures recorded earlier: one short
// hash a tick in a text file under tests/recorded/. A change to a single pixel of any tick
// fails the test, names the first tick that differs and saves that picture for a look.
//
// Every run also leaves what it saw, in the recording's own format, in the build's
// tests/recorded-seen/; scripts/record-pictures.sh copies those files over the recordings after
// a change that is meant to alter the pictures. The tests themselves always compare.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class TForm;
class TTimer;

// What happens before a tick, by the tick's number (from 1).
using ScriptedEvents = std::map<int, std::function<void()>>;

// Fires `timer` `ticks` times, running each scheduled event just before its tick, and holds the
// form's picture after every tick against the recording `name` (tests/recorded/<name>.txt).
// Fails the running test, as Qt Test's macros do.
void PlayAgainstRecording(const QString& name, const TForm& form, TTimer& timer, int ticks,
                          const ScriptedEvents& events);

// The lines of the recording `name`, its comments left out; empty when there is none.
QStringList RecordedLines(const QString& name);

// Leaves `lines` where scripts/record-pictures.sh takes the recording `name` from, under a
// first line `about` that says what a line holds.
void KeepSeen(const QString& name, const QString& about, const QStringList& lines);

// The first 16 hexadecimal digits of the SHA-1 of a panel's pixels (`panel` in logical pixels),
// row by row, each as its red, green and blue bytes: what a browser's canvas gives as well.
QString PanelHash(const TPicture& picture, const TRect& panel);

// The name of the panels' recording at a pixel ratio: panels-ratio-<R>, R as 1, 1.25 or 2.
QString RecordedPanelsName(double ratio);
// Its lines: a tick, the frequency and phase of wave 2, then a hash of each panel,
// space-separated.
QStringList RecordedPanelLines(double ratio);
