// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real Rividuzivozer program on a virtual display: the window stands at its design place
// and its panels are painted and animated by the program's own timer; started with a zoom,
// it is as many times as large, its panels with it.
#include "Rividuzivozer/WindowDesign.h"
#include "tests/EndToEnd.h"
#include "tests/Pixels.h"

#include <QTest>

using namespace pixels;

class TestInterferenceEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void windowShowsAnimatedPanels();
    void startsAtTheZoomOfItsCommandLine();
};

namespace {

const QRect WindowArea = ScreenArea(Rividuzivozer::DesignPlace);
// Where panel 1's curve runs.
const QRect Panel1Curve(QPoint(38, 16), QPoint(327, 104));

} // namespace

void TestInterferenceEndToEnd::windowShowsAnimatedPanels()
{
    DemoRun demo;
    QVERIFY2(demo.Started(), qPrintable(demo.Error()));

    // The first tick paints the panels; a slow start on a loaded machine gets more time.
    QImage first = demo.GrabAfter(1000, WindowArea);
    for (int waited = 1000; waited < 20000 && first.pixel(100, 296) != Purple; waited += 500)
        first = demo.GrabAfter(500, WindowArea);
    QVERIFY(demo.Running());
    QCOMPARE(first.size(), WindowArea.size());

    // Frames of the three panels, their white backgrounds, and the flat sum of two waves
    // in opposite phase, drawn in purple on the axis row of panel 3.
    QCOMPARE(first.pixel(8, 16), Black);
    QCOMPARE(first.pixel(200, 112), Black);
    QCOMPARE(first.pixel(336, 384), Black);
    QCOMPARE(first.pixel(15, 30), White);
    QCOMPARE(first.pixel(15, 300), White);
    QCOMPARE(first.pixel(100, 296), Purple);
    QCOMPARE(first.pixel(300, 296), Purple);
    QCOMPARE(first.pixel(38, 230), Black);

    // Right of the panels the window's own colour, not the bare screen.
    QVERIFY(first.pixel(440, 400) != Black);

    const QImage later = demo.GrabAfter(300, WindowArea);
    QCOMPARE_GT(ChangedPixels(first, later, Panel1Curve), 20);
}

void TestInterferenceEndToEnd::startsAtTheZoomOfItsCommandLine()
{
    DemoRun demo(QProcess::ForwardedChannels, {QStringLiteral("--zoom"), QStringLiteral("2")});
    QVERIFY2(demo.Started(), qPrintable(demo.Error()));
    // The window at its design place, twice its design size, and a little of the bare screen.
    const QRect twice(WindowArea.topLeft(), WindowArea.size() * 2 + QSize(10, 10));
    QImage shown = demo.GrabAfter(1000, twice);
    for (int waited = 1000; waited < 20000 && shown.pixel(200, 592) != Purple; waited += 500)
        shown = demo.GrabAfter(500, twice);
    QVERIFY(demo.Running());

    for (const QRect& panel : {QRect(8, 16, 329, 89), QRect(8, 112, 329, 89), QRect(8, 208, 329, 177)})
        QCOMPARE(PanelFrameFaults(shown, panel, 2.0).join("; "), QString());
    QCOMPARE(shown.pixel(2 * 440, 2 * 400), shown.pixel(2 * 440, 2 * 10));
    QVERIFY(shown.pixel(2 * 440, 2 * 400) != Black);
    QCOMPARE(shown.pixel(2 * 451 + 5, 2 * 418 + 5), Black);
}

QTEST_MAIN(TestInterferenceEndToEnd)
#include "test_interference_endtoend.moc"
