// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/RecordedPictures.h"

#include "platform/core/Raster.h"

#include <QCryptographicHash>
#include <QFile>

// Reduces a panel's pixels to a short hash and reads the recorded lines such hashes are compared
// with. The panel is first converted to device pixels at the picture's own ratio, so the hash
// depends on that ratio.
QString PanelHash(const TPicture& picture, const TRect& panel)
{
    const TDeviceRect area = raster::ToDevice(panel, picture.Ratio());
    QByteArray bytes;
    bytes.reserve(area.Width() * area.Height() * 3);
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            const TPixel pixel = picture.Pixel(x, y);
            // The top byte is left out: 0xFF800080 adds the bytes 80, 00, 80.
            bytes.append(char((pixel >> 16) & 0xFF)).append(char((pixel >> 8) & 0xFF)).append(char(pixel & 0xFF));
        }
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

QStringList RecordedPanelLines(double ratio)
{
    // Ratio 1.5 names panels-ratio-1.5.txt, and 1 names panels-ratio-1.txt.
    QFile file(QStringLiteral(RECORDED_PICTURES_DIR "/panels-ratio-%1.txt").arg(ratio));
    QStringList recorded;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return recorded;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            recorded.append(QString::fromLatin1(line.trimmed()));
    return recorded;
}
