// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Windows front end needs before its first window, which RunApplication does for a
// program and a test of the front end does for itself: the common controls' classes registered.
// (COM, which screen readers reach the controls through, is the caller's to start on its thread.)
#pragma once

void StartWindowsFrontEnd();
