// The real Rividuzivozer program on a virtual display: the window stands at its design place
// and its panels are painted and animated by the program's own timer.
#include "EndToEnd.h"

#include <QTest>

namespace {

const QRect WindowArea(229, 147, 451, 418);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Purple = qRgb(128, 0, 128);

// Pixels of panel 1 that differ between two pictures.
int ChangedPanel1Pixels(const QImage& before, const QImage& after)
{
    int changed = 0;
    for (int y = 16; y < 105; ++y)
        for (int x = 38; x < 328; ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

} // namespace

class InterferenceEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void windowShowsAnimatedPanels()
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
        QVERIFY2(ChangedPanel1Pixels(first, later) > 20, "the wave packet in panel 1 does not move");
    }
};

QTEST_MAIN(InterferenceEndToEnd)
#include "test_interference_endtoend.moc"
