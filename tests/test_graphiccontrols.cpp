// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The circle a shape paints, pixel by pixel, for the oscillator's dots and a box wider than
// high: a one-pixel outline round the fill, nothing outside the circle.
#include "platform/core/GraphicControls.h"

#include <QStringList>
#include <QTest>

class TestGraphicControls : public QObject {
    Q_OBJECT

private slots:
    void circleFillsItsBox_data();
    void circleFillsItsBox();
};

namespace {

constexpr TPixel Outline = 0xFF000000u;
constexpr TPixel Fill = 0xFFFF0000u;

// The picture as rows of '#' (outline), 'o' (fill) and '.' (nothing).
QStringList Drawn(const TPicture& picture)
{
    QStringList rows;
    for (int y = 0; y < picture.Height(); ++y) {
        QString row;
        for (int x = 0; x < picture.Width(); ++x) {
            const TPixel pixel = picture.Pixel(x, y);
            row += pixel == Outline ? u'#' : pixel == Fill ? u'o' : pixel == 0 ? u'.' : u'?';
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

void TestGraphicControls::circleFillsItsBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("circle");

    QTest::newRow("the blue dot, 7 x 7") << QSize(7, 7)
                                         << QStringList{"..###..", ".#ooo#.", "#ooooo#", "#ooooo#",
                                                        "#ooooo#", ".#ooo#.", "..###.."};
    QTest::newRow("the red dot, 8 x 8") << QSize(8, 8)
                                        << QStringList{"..####..", ".#oooo#.", "#oooooo#", "#oooooo#",
                                                       "#oooooo#", "#oooooo#", ".#oooo#.", "..####.."};
    QTest::newRow("a box 10 x 7, the circle in its middle")
        << QSize(10, 7)
        << QStringList{"...###....", "..#ooo#...", ".#ooooo#..", ".#ooooo#..", ".#ooooo#..", "..#ooo#...", "...###...."};
}

void TestGraphicControls::circleFillsItsBox()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, circle);

    QCOMPARE(Drawn(CirclePicture({size.width(), size.height()}, Outline, Fill)), circle);
}

QTEST_MAIN(TestGraphicControls)
#include "test_graphiccontrols.moc"
