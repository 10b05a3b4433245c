// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds a window's retained picture, tick by tick, against pictures recorded earlier: one short
// hash a tick in a text file under tests/recorded/. A change to a single pixel of any tick
// fails the test, names the first tick that differs and saves that picture for a look.
//
// To record anew, after a change that is meant to alter the pictures, run the test with
// RECORD_PICTURES=1: it then writes the file and skips.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class RecordedPictures {
public:
    // name: the file's name under tests/recorded/, without its ending.
    explicit RecordedPictures(const QString& name);

    bool Recording() const { return recording_; }

    // The picture after the next tick; false once a picture differs from its recording.
    bool Add(const QImage& picture);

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
