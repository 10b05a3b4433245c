// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Conversions.h"

#include <charconv>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace {

// Converts between text and int in decimal, whatever the locale. StrToInt drops the blanks at both
// ends and accepts the rest only as a whole number; IntToStr writes one back.
bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && Blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

int StrToInt(std::string_view text)
{
    const std::string_view number = Trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, 10);
    // from_chars stops at the first character it cannot use: "12a" gives 12 with `end` at the "a",
    // which the last test refuses. "2147483648" fails as out of range, and "+5" because only a
    // minus sign is accepted.
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" nem érvényes egész szám");
    return value;
}

// std::to_string would bring printf into the page for this one format.
std::string IntToStr(int value)
{
    char digits[11]; // as long as "-2147483648"
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    // to_chars writes no terminator, so the string ends at written.ptr.
    return std::string(std::begin(digits), written.ptr);
}
