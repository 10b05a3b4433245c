// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/EndToEnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// Starts a separate program when the object is built and stops it when the object goes, so a test
// can watch it from outside by its exit, its error output and the screen. The constructor blocks
// until the start succeeds or fails, for at most 10 seconds.
DemoRun::DemoRun(QProcess::ProcessChannelMode channels, const QStringList& arguments)
{
    process_.setProgram(qEnvironmentVariable("DEMO_PROGRAM"));
    process_.setArguments(arguments);
    process_.setProcessChannelMode(channels);
    process_.start();
    started_ = process_.waitForStarted(10000);
}

DemoRun::~DemoRun()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    // A polite request first, then a forced end. The second wait lets the process be gone before
    // process_ is destroyed.
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QStringList DemoRun::ErrorOutput()
{
    QStringList lines = QString::fromLocal8Bit(process_.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")); });
    return lines;
}

QString DemoRun::Ending(int ms)
{
    // It may have ended already, while the test's event loop ran.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(ms))
        return QStringLiteral("still running");
    // Checked before the exit code, which means something only after a normal exit.
    if (process_.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed");
    return QStringLiteral("exit status %1").arg(process_.exitCode());
}

QImage DemoRun::GrabAfter(int ms, const QRect& area)
{
    QTest::qWait(ms);
    // Window 0 is the whole screen, so area is in screen coordinates.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
