// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/EndToEnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

DemoRun::DemoRun()
{
    process_.setProgram(qEnvironmentVariable("DEMO_PROGRAM"));
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start();
    started_ = process_.waitForStarted(10000);
}

DemoRun::~DemoRun()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QImage DemoRun::GrabAfter(int ms, const QRect& area)
{
    QTest::qWait(ms);
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
