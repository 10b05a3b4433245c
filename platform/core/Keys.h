// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys a window listens to beyond its controls, as a front end reads them from its toolkit's
// key events (by the character a key makes, in any keyboard layout): the desktops' zoom keys
// (platform/core/DesktopZoom.h) and a form's own (platform/core/Form.h): P pauses and resumes
// the animation, L steps it once while paused, Ctrl+S saves its picture, Ctrl+C copies it.
// No control takes these: a read-only box takes no letter, a check box takes Space.
#pragma once

enum class TKey { Plus, Equals, Minus, Zero, F11, Escape, P, L, S, C, Other };

struct TKeyModifiers {
    bool Control = false;
    bool Alt = false;
    bool Shift = false;
};

// The key a typed character is, whatever the case of a letter.
constexpr TKey KeyOfCharacter(char32_t typed)
{
    switch (typed) {
    case U'+':
        return TKey::Plus;
    case U'=':
        return TKey::Equals;
    case U'-':
        return TKey::Minus;
    case U'0':
        return TKey::Zero;
    case U'p':
    case U'P':
        return TKey::P;
    case U'l':
    case U'L':
        return TKey::L;
    case U's':
    case U'S':
        return TKey::S;
    case U'c':
    case U'C':
        return TKey::C;
    default:
        return TKey::Other;
    }
}
