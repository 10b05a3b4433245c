// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Conversions.h"

#include <stdexcept>

// Converts between decimal text and int through Qt; surrounding blanks are accepted, while empty,
// malformed or overflowing text throws, quoted untrimmed in the message.
int StrToInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("\"%1\" nem érvényes egész szám").arg(text).toStdString());
    return value;
}

QString IntToStr(int value)
{
    return QString::number(value);
}
