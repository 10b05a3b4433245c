// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds a window's retained picture, tick by tick, against pictures recorded earlier: one short
// hash a tick in a text file under tests/recorded/. A change to a single pixel of any tick
// fails the test, names the first tick that differs and saves that picture for a look.
//
// To record anew, after a change that is meant to alter the pictures, run the test with
// RECORD_PICTURES=1: it then writes the file and skips.
#pragma once

#include <QString>

#include <functional>
#include <map>

class TForm;
class TTimer;

// What happens before a tick, by the tick's number (from 1).
using ScriptedEvents = std::map<int, std::function<void()>>;

// Fires `timer` `ticks` times, running each scheduled event just before its tick, and holds the
// form's picture after every tick against the recording `name` (tests/recorded/<name>.txt).
// Fails or skips the running test, as Qt Test's macros do.
void PlayAgainstRecording(const QString& name, const TForm& form, TTimer& timer, int ticks,
                          const ScriptedEvents& events);
