// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panels recorded under tests/recorded/ (panels-ratio-<R>.txt), read by the Qt window's
// tests that hold what Qt shows to them; the recordings are written by the headless front
// end's runs (tests/headless/Recordings.h).
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"

#include <QString>
#include <QStringList>

// The first 16 hexadecimal digits of the SHA-1 of a panel's pixels (`panel` in logical pixels),
// row by row, each as its red, green and blue bytes: what a browser's canvas gives as well.
QString PanelHash(const TPicture& picture, const TRect& panel);

// The lines of the panels' recording at a pixel ratio, its comments left out: a tick, the
// frequency and phase of wave 2, then a hash of each panel, space-separated; empty when there
// is none.
QStringList RecordedPanelLines(double ratio);
