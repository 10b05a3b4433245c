// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's picture saved and copied as a Windows user expects: saved through the system's
// save dialog, starting in the user's Pictures folder, as a PNG the Windows Imaging Component
// encodes, with the setup it shows in a text chunk (keyword "Setup", platform/core/PngText.h);
// copied to the clipboard as a bitmap (CF_DIB), which every program pastes, and as a PNG, which
// those that know it prefer.
#pragma once

#include "platform/core/Picture.h"

#include <windows.h>

#include <string>

void SavePictureAs(HWND owner, const TPicture& picture, const std::string& name, const std::string& setup);
void CopyPictureToClipboard(HWND owner, const TPicture& picture, const std::string& setup);
