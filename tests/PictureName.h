// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a saved picture's file name is the program's followed by the minute it was saved,
// "Rividuzivozer 2026-12-16 13.05.png". Written by hand: GCC 12's <regex> trips -Werror under
// the sanitizers.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace test {

inline bool IsPictureFileName(std::string_view name, std::string_view program)
{
    constexpr std::string_view shape = " 0000-00-00 00.00.png";
    if (name.size() != program.size() + shape.size() || name.substr(0, program.size()) != program)
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = name[program.size() + i];
        const bool fits = shape[i] == '0' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == shape[i];
        if (!fits)
            return false;
    }
    return true;
}

} // namespace test
