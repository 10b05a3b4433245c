// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a picture's changes hand Qt: every changed pixel, in bands of at most one row of tiles,
// nothing for a change that a later drawing undid in the same tick; and what the journal tells
// a drawing that is kept from tick to tick.
#include "platform/Canvas.h"
#include "platform/Changes.h"
#include "tests/Pixels.h"

#include <QRandomGenerator>
#include <QDebug>
#include <QTest>

using namespace pixels;

class TestChanges : public QObject {
    Q_OBJECT

private slots:
    void shownBandsCoverEveryChangedPixel_data();
    void shownBandsCoverEveryChangedPixel();
    void changeUndoneInTheSameTickIsNotShown();
    void drawingWhatIsThereShowsNothing();
    void journalTellsWhatChangedSince();
    void journalTooShortTellsEverythingChanged();
};

namespace {

QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(White);
    return image;
}

} // namespace

void TestChanges::shownBandsCoverEveryChangedPixel_data()
{
    QTest::addColumn<int>("seed");

    QTest::newRow("fills and lines 1") << 1;
    QTest::newRow("fills and lines 2") << 2;
    QTest::newRow("fills and lines 3") << 3;
}

void TestChanges::shownBandsCoverEveryChangedPixel()
{
    QFETCH(int, seed);

    QRandomGenerator random(seed);
    QImage image = Picture(150, 120);
    TCanvas canvas(image);
    for (int tick = 0; tick < 30; ++tick) {
        const QImage before = image.copy();
        for (int drawing = 0; drawing < 6; ++drawing) {
            const TColor color = random.bounded(2) ? clRed : clWhite;
            canvas.Brush.Color = color;
            canvas.Pen = {color, random.bounded(1, 4)};
            const int x = random.bounded(-10, 150);
            const int y = random.bounded(-10, 120);
            if (random.bounded(2)) {
                canvas.FillRect({x, y, x + random.bounded(1, 40), y + random.bounded(1, 40)});
            } else {
                canvas.MoveTo(x, y);
                canvas.LineTo(random.bounded(-10, 160), random.bounded(-10, 130));
            }
        }
        const QRegion shown = canvas.Changes().TakeToShow(image);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != before.pixel(x, y))
                    QVERIFY2(shown.contains(QPoint(x, y)), qPrintable(QStringLiteral("%1,%2 not in %3").arg(x).arg(y).arg(QDebug::toString(shown))));
        for (const QRect& rect : shown)
            QCOMPARE(rect.top() / TChanges::TileSize, rect.bottom() / TChanges::TileSize);
    }
}

void TestChanges::changeUndoneInTheSameTickIsNotShown()
{
    QImage image = Picture(100, 80);
    TCanvas canvas(image);
    canvas.Brush.Color = clBlack;
    canvas.FillRect({10, 10, 60, 50});
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 100, 80});
    QVERIFY(canvas.Changes().TakeToShow(image).isEmpty());

    // Undone only in part: what stays changed is shown, in the tile it is in.
    canvas.Brush.Color = clBlack;
    canvas.FillRect({10, 10, 60, 50});
    canvas.Brush.Color = clWhite;
    canvas.FillRect({10, 10, 60, 49});
    const QRegion shown = canvas.Changes().TakeToShow(image);
    QCOMPARE(shown.boundingRect(), QRect(QPoint(10, 49), QPoint(59, 49)));
}

void TestChanges::drawingWhatIsThereShowsNothing()
{
    QImage image = Picture(100, 80);
    TCanvas canvas(image);
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 100, 80});
    canvas.Pen.Color = clWhite;
    canvas.MoveTo(5, 5);
    canvas.LineTo(90, 70);
    QVERIFY(canvas.Changes().TakeToShow(image).isEmpty());
}

void TestChanges::journalTellsWhatChangedSince()
{
    QImage image = Picture(100, 80);
    TCanvas canvas(image);
    const TChanges::Moment start = canvas.Changes().Now();
    canvas.Brush.Color = clBlue;
    canvas.FillRect({10, 10, 30, 20});
    const TChanges::Moment afterFill = canvas.Changes().Now();
    canvas.Pen.Color = clRed;
    canvas.MoveTo(50, 40);
    canvas.LineTo(60, 40);

    auto changedSince = [&canvas](TChanges::Moment since, const QRect& area) {
        QList<QRect> parts;
        canvas.Changes().ChangedSince(since, area, [&parts](const QRect& part) { parts.append(part); });
        return parts;
    };
    QCOMPARE(changedSince(start, QRect(0, 0, 20, 80)), (QList<QRect>{QRect(QPoint(10, 10), QPoint(19, 19))}));
    QCOMPARE(changedSince(afterFill, QRect(0, 0, 40, 80)), QList<QRect>());
    QCOMPARE(changedSince(afterFill, QRect(0, 0, 100, 80)), (QList<QRect>{QRect(QPoint(50, 40), QPoint(60, 40))}));
    QCOMPARE(changedSince(canvas.Changes().Now(), QRect(0, 0, 100, 80)), QList<QRect>());
}

// The journal keeps a few dozen ticks: what asks about an older moment is told that all of its
// area changed, and so draws itself again in full.
void TestChanges::journalTooShortTellsEverythingChanged()
{
    QImage image = Picture(100, 80);
    TCanvas canvas(image);
    const TChanges::Moment start = canvas.Changes().Now();
    for (int tick = 0; tick < 2000; ++tick) {
        canvas.Brush.Color = tick % 2 ? clBlue : clRed;
        canvas.FillRect({0, 0, 2, 2});
        canvas.Changes().TakeToShow(image);
    }
    QList<QRect> parts;
    const QRect area(50, 50, 10, 10);
    canvas.Changes().ChangedSince(start, area, [&parts](const QRect& part) { parts.append(part); });
    QCOMPARE(parts, QList<QRect>{area});
}

QTEST_MAIN(TestChanges)
#include "test_changes.moc"
