// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole numbers to and from the decimal text the demos' boxes hold.
#pragma once

#include <QString>

// Parses a decimal whole number with an optional sign; throws std::invalid_argument otherwise,
// which the application-wide handler reports.
int StrToInt(const QString& text);

// Decimal text, minus sign for negatives, no digit grouping.
QString IntToStr(int value);
