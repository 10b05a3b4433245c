// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/RecordedPictures.h"

#include "platform/core/Form.h"
#include "platform/core/Raster.h"
#include "platform/core/Timer.h"
#include "platform/qt/QtWidgets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace {

// The pixels alone, row by row, without the padding at the end of a row.
QString PictureHash(const TPicture& picture)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QByteArray size = QByteArray::number(picture.Width()) + 'x' + QByteArray::number(picture.Height());
    hash.addData(size);
    const qsizetype rowBytes = qsizetype(picture.Width()) * qsizetype(sizeof(TPixel));
    for (int y = 0; y < picture.Height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.Bits() + y * picture.Stride()), rowBytes));
    return QString::fromLatin1(hash.result().toHex().left(16));
}

QString RecordingPath(const QString& name)
{
    return QStringLiteral(RECORDED_PICTURES_DIR "/%1.txt").arg(name);
}

// What differs between the hashes seen and those recorded, or nothing.
QString Difference(const QStringList& seen, const QStringList& recorded, const QString& name)
{
    if (recorded.isEmpty())
        return QStringLiteral("nothing recorded at %1").arg(RecordingPath(name));
    for (qsizetype i = 0; i < std::min(seen.size(), recorded.size()); ++i)
        if (seen.at(i) != recorded.at(i))
            return QStringLiteral("the picture after tick %1 differs from its recording").arg(i + 1);
    if (seen.size() != recorded.size())
        return QStringLiteral("%1 pictures taken, %2 recorded").arg(seen.size()).arg(recorded.size());
    return {};
}

} // namespace

QStringList RecordedLines(const QString& name)
{
    QFile file(RecordingPath(name));
    QStringList recorded;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return recorded;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            recorded.append(QString::fromLatin1(line.trimmed()));
    return recorded;
}

void KeepSeen(const QString& name, const QString& about, const QStringList& lines)
{
    QDir().mkpath(QStringLiteral(RECORDED_PICTURES_SEEN_DIR));
    QFile file(QStringLiteral(RECORDED_PICTURES_SEEN_DIR "/%1.txt").arg(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        QFAIL(qPrintable(QStringLiteral("cannot write %1").arg(file.fileName())));
    file.write("# " + about.toUtf8() + '\n');
    file.write(lines.join(u'\n').toLatin1() + '\n');
}

// Plays every tick even past a difference, so that what it leaves is a whole recording.
void PlayAgainstRecording(const QString& name, const TForm& form, TTimer& timer, int ticks,
                          const ScriptedEvents& events)
{
    const QStringList recorded = RecordedLines(name);
    QStringList seen;
    QString saved;
    for (int tick = 1; tick <= ticks; ++tick) {
        if (const auto event = events.find(tick); event != events.end())
            event->second();
        timer.Fire();
        seen.append(PictureHash(form.Pixels()));
        if (saved.isEmpty() && tick <= recorded.size() && seen.last() != recorded.at(tick - 1)) {
            saved = QDir::temp().filePath(QStringLiteral("picture-tick-%1.png").arg(tick));
            qt::Image(form.Pixels()).save(saved);
        }
    }
    KeepSeen(name, QStringLiteral("One hash a tick of the retained picture; written by scripts/record-pictures.sh."), seen);
    const QString difference = Difference(seen, recorded, name);
    QVERIFY2(difference.isEmpty(), qPrintable(difference + (saved.isEmpty() ? QString() : QStringLiteral(" (saved as %1)").arg(saved))));
}

QString PanelHash(const TPicture& picture, const TRect& panel)
{
    const TDeviceRect area = raster::ToDevice(panel, picture.Ratio());
    QByteArray bytes;
    bytes.reserve(area.Width() * area.Height() * 3);
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            const TPixel pixel = picture.Pixel(x, y);
            bytes.append(char((pixel >> 16) & 0xFF)).append(char((pixel >> 8) & 0xFF)).append(char(pixel & 0xFF));
        }
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

QString RecordedPanelsName(double ratio)
{
    return QStringLiteral("panels-ratio-%1").arg(ratio);
}

QStringList RecordedPanelLines(double ratio)
{
    return RecordedLines(RecordedPanelsName(ratio));
}
