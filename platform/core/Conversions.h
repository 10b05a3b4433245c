// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole numbers to and from the decimal text the demos' boxes hold.
#pragma once

#include <string>
#include <string_view>

// Parses a decimal whole number with an optional minus sign, blanks around it allowed; throws
// std::invalid_argument otherwise (out of range too), which the application-wide handler
// reports.
int StrToInt(std::string_view text);

// Decimal text, minus sign for negatives, no digit grouping.
std::string IntToStr(int value);
