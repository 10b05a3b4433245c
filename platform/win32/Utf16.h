// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place where text changes form: the core's strings are UTF-8, Windows' wide-character
// functions take UTF-16, so "Véletlen" and "Fázistér" show right on a system in any language
// and whatever its ANSI code page. A malformed sequence becomes U+FFFD, never a lost string.
#pragma once

#include <string>
#include <string_view>

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);
