// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text handed to a window as another program hands it: on the system's clipboard, and dragged
// with the mouse through OLE's drag and drop, carried from a point of one window over another
// and let go there.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <string>

namespace harness {

// Puts `text` on the clipboard, `owner` its owner; false when the clipboard could not be opened.
bool PutOnClipboard(HWND owner, const std::wstring& text);
// The clipboard's text, empty when it holds none.
std::wstring FromClipboard(HWND owner);

struct TDragEnd {
    HRESULT Ended = E_FAIL;         // DRAGDROP_S_DROP when the button was let go
    DWORD Effect = DROPEFFECT_NONE; // what the target took: DROPEFFECT_NONE when it refused
};

// Picks `text` up at `start` in `from`, carries it over `over` and lets it go there, with the
// real mouse through SendInput while OLE's drag loop runs; OLE initialised for it and after.
TDragEnd DragText(HWND from, POINT start, HWND over, const std::wstring& text);

} // namespace harness
