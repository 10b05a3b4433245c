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

namespace {

class RecordedPictures {
public:
    explicit RecordedPictures(const QString& name);

    bool Recording() const { return recording_; }

    // The picture after the next tick; false once a picture differs from its recording.
    bool Add(const TPicture& picture);

    // After the last tick: false when fewer or more pictures came than were recorded, or when
    // one differed. Writes the file when recording.
    bool Finish();

    QString Failure() const { return failure_; }

private:
    QString path_;
    bool recording_ = false;
    QStringList expected_;
    QStringList actual_;
    QString failure_;
};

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

RecordedPictures::RecordedPictures(const QString& name)
    : path_(QStringLiteral(RECORDED_PICTURES_DIR "/%1.txt").arg(name))
    , recording_(qEnvironmentVariableIntValue("RECORD_PICTURES") == 1)
{
    if (recording_)
        return;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        failure_ = QStringLiteral("no recording at %1").arg(path_);
        return;
    }
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            expected_.append(QString::fromLatin1(line.trimmed()));
}

bool RecordedPictures::Add(const TPicture& picture)
{
    if (!failure_.isEmpty())
        return false;
    const int tick = static_cast<int>(actual_.size()) + 1;
    actual_.append(PictureHash(picture));
    if (recording_ || actual_.size() > expected_.size() || actual_.last() == expected_.at(tick - 1))
        return true;
    const QString saved = QDir::temp().filePath(QStringLiteral("picture-tick-%1.png").arg(tick));
    qt::Image(picture).save(saved);
    failure_ = QStringLiteral("the picture after tick %1 differs from its recording (saved as %2)").arg(tick).arg(saved);
    return false;
}

bool RecordedPictures::Finish()
{
    if (!failure_.isEmpty())
        return false;
    if (recording_) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
            failure_ = QStringLiteral("cannot write %1").arg(path_);
            return false;
        }
        file.write("# One hash a tick of the retained picture; written by the test with RECORD_PICTURES=1.\n");
        file.write(actual_.join('\n').toLatin1() + '\n');
        return true;
    }
    if (actual_.size() != expected_.size()) {
        failure_ = QStringLiteral("%1 pictures taken, %2 recorded").arg(actual_.size()).arg(expected_.size());
        return false;
    }
    return true;
}

} // namespace

void PlayAgainstRecording(const QString& name, const TForm& form, TTimer& timer, int ticks,
                          const ScriptedEvents& events)
{
    RecordedPictures pictures(name);
    for (int tick = 1; tick <= ticks; ++tick) {
        if (const auto event = events.find(tick); event != events.end())
            event->second();
        timer.Fire();
        QVERIFY2(pictures.Add(form.Pixels()), qPrintable(pictures.Failure()));
    }
    QVERIFY2(pictures.Finish(), qPrintable(pictures.Failure()));
    if (pictures.Recording())
        QSKIP("pictures recorded");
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

QString RecordedPanelsPath(int ratio)
{
    return QStringLiteral(RECORDED_PICTURES_DIR "/panels-ratio-%1.txt").arg(ratio);
}

QStringList RecordedPanelLines(int ratio)
{
    QFile file(RecordedPanelsPath(ratio));
    QStringList recorded;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return recorded;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            recorded.append(QString::fromLatin1(line));
    return recorded;
}
