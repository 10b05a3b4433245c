// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/DesktopZoom.h"

#include "platform/core/Zoom.h"

// Maps a pressed key to a zoom command and carries the command out on a zoom factor and a
// full-screen flag. CommandFor changes nothing: its result takes effect once passed to Apply,
// whose true tells the caller that the window needs updating. The flag decides who may write the
// factor: Set and the zoom keys while windowed, Fit while full screen.
const char WindowKeysHelp[] = "Billentyűk az ablakban:\n"
                               "  Ctrl++, Ctrl+=   Nagyítás a következő fokozatra (1; 1,25; 1,5; 2; 2,5; 3; 4).\n"
                               "  Ctrl+-           Kicsinyítés az előző fokozatra.\n"
                               "  Ctrl+0           Eredeti méret (1).\n"
                               "  F11              Teljes képernyő, ahol a bemutató kitölti a képernyőt;\n"
                               "                   F11 vagy Esc visszaállítja a korábbi nagyítást.\n"
                               "  P                Megállítja a mozgást, újra megnyomva folytatja;\n"
                               "                   egy kattintás a képre ugyanezt teszi.\n"
                               "  L                Megállítva egy lépéssel továbbviszi a mozgást.\n"
                               "  Ctrl+S           Elmenti a képet PNG-fájlba, a Képek mappába.\n"
                               "  Ctrl+C           A vágólapra másolja a képet (kijelölt szöveg\n"
                               "                   mellett a szöveget).\n";

std::optional<TZoomCommand> TDesktopZoom::CommandFor(TKey key, TKeyModifiers modifiers) const
{
    switch (key) {
    case TKey::Plus:
    case TKey::Equals:
        // Shift is not looked at, so Ctrl++ also works where plus is typed with it. Nor is full
        // screen: the key still yields a command there, which Apply refuses.
        return modifiers.Control && !modifiers.Alt ? std::optional(TZoomCommand::In) : std::nullopt;
    case TKey::Minus:
        return modifiers.Control && !modifiers.Alt ? std::optional(TZoomCommand::Out) : std::nullopt;
    case TKey::Zero:
        return modifiers.Control && !modifiers.Alt ? std::optional(TZoomCommand::Reset) : std::nullopt;
    case TKey::F11:
        return !modifiers.Control && !modifiers.Alt ? std::optional(TZoomCommand::ToggleFullScreen) : std::nullopt;
    case TKey::Escape:
        return fullScreen_ ? std::optional(TZoomCommand::LeaveFullScreen) : std::nullopt;
    default:
        break;
    }
    return std::nullopt;
}

bool TDesktopZoom::Apply(TZoomCommand command)
{
    const double was = zoom_;
    switch (command) {
    case TZoomCommand::In:
    case TZoomCommand::Out:
    case TZoomCommand::Reset:
        if (fullScreen_)
            return false;
        zoom_ = command == TZoomCommand::Reset ? 1 : zoom::Step(zoom_, command == TZoomCommand::In ? +1 : -1);
        // Reset at 1.5 gives 1 and true; a second Reset changes nothing and gives false.
        return zoom_ != was;
    case TZoomCommand::ToggleFullScreen:
        if (!fullScreen_) {
            fullScreen_ = true;
            // Keeps, say, 1.5 while Fit overwrites the factor; leaving puts 1.5 back.
            before_ = zoom_;
            return true;
        }
        [[fallthrough]];
    case TZoomCommand::LeaveFullScreen:
        // Without this check, leaving while windowed would replace the current zoom with an old
        // before_.
        if (!fullScreen_)
            return false;
        fullScreen_ = false;
        zoom_ = before_;
        return true;
    }
    return false;
}

void TDesktopZoom::Set(double zoom)
{
    // A zoom given while full screen is dropped, not kept for leaving.
    if (!fullScreen_)
        zoom_ = zoom;
}

void TDesktopZoom::Fit(double fitting)
{
    if (fullScreen_)
        zoom_ = fitting;
}
