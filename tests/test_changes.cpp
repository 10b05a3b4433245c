// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a picture's changes hand the front end: every changed pixel, in bands of at most one row
// of tiles, nothing for a change that a later drawing undid in the same tick; and what the
// journal tells a drawing that is kept from tick to tick.
#include "platform/core/Canvas.h"
#include "platform/core/Changes.h"
#include "platform/core/RecordedPicture.h"
#include "tests/Pixels.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <span>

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

TRecordedPicture Picture(int width, int height)
{
    return TRecordedPicture({width, height}, 1, White);
}

bool Covers(std::span<const TRect> shown, int x, int y)
{
    return std::any_of(shown.begin(), shown.end(), [x, y](const TRect& rect) { return rect.Contains({x, y}); });
}

// The bounding rectangle of what is shown.
QRect BoundsOf(std::span<const TRect> shown)
{
    TRect bounds;
    for (const TRect& rect : shown)
        bounds = Union(bounds, rect);
    return ToQRect(bounds);
}

QList<QRect> ChangedSince(const TRecordedPicture& picture, TChanges::Moment since, const QRect& area)
{
    QList<QRect> parts;
    picture.Changes().ChangedSince(since, ToDeviceRect(area), [&parts](const TDeviceRect& part) { parts.append(ToQRect(part)); });
    return parts;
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
    TRecordedPicture picture = Picture(150, 120);
    TCanvas canvas(picture);
    for (int tick = 0; tick < 30; ++tick) {
        const TPicture before = picture.Pixels().Copy();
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
        const std::span<const TRect> shown = picture.TakeToShow();
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 150; ++x)
                if (picture.Pixels().Pixel(x, y) != before.Pixel(x, y))
                    QVERIFY2(Covers(shown, x, y), qPrintable(QStringLiteral("%1,%2 not shown").arg(x).arg(y)));
        for (const TRect& rect : shown)
            QCOMPARE(rect.Top / TChanges::TileSize, (rect.Bottom - 1) / TChanges::TileSize);
    }
}

void TestChanges::changeUndoneInTheSameTickIsNotShown()
{
    TRecordedPicture picture = Picture(100, 80);
    TCanvas canvas(picture);
    canvas.Brush.Color = clBlack;
    canvas.FillRect({10, 10, 60, 50});
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 100, 80});
    QVERIFY(picture.TakeToShow().empty());

    // Undone only in part: what stays changed is shown, in the tile it is in.
    canvas.Brush.Color = clBlack;
    canvas.FillRect({10, 10, 60, 50});
    canvas.Brush.Color = clWhite;
    canvas.FillRect({10, 10, 60, 49});
    QCOMPARE(BoundsOf(picture.TakeToShow()), QRect(QPoint(10, 49), QPoint(59, 49)));
}

void TestChanges::drawingWhatIsThereShowsNothing()
{
    TRecordedPicture picture = Picture(100, 80);
    TCanvas canvas(picture);
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 100, 80});
    canvas.Pen.Color = clWhite;
    canvas.MoveTo(5, 5);
    canvas.LineTo(90, 70);
    QVERIFY(picture.TakeToShow().empty());
}

void TestChanges::journalTellsWhatChangedSince()
{
    TRecordedPicture picture = Picture(100, 80);
    TCanvas canvas(picture);
    const TChanges::Moment start = picture.Changes().Now();
    canvas.Brush.Color = clBlue;
    canvas.FillRect({10, 10, 30, 20});
    const TChanges::Moment afterFill = picture.Changes().Now();
    canvas.Pen.Color = clRed;
    canvas.MoveTo(50, 40);
    canvas.LineTo(60, 40);

    QCOMPARE(ChangedSince(picture, start, QRect(0, 0, 20, 80)), (QList<QRect>{QRect(QPoint(10, 10), QPoint(19, 19))}));
    QCOMPARE(ChangedSince(picture, afterFill, QRect(0, 0, 40, 80)), QList<QRect>());
    QCOMPARE(ChangedSince(picture, afterFill, QRect(0, 0, 100, 80)), (QList<QRect>{QRect(QPoint(50, 40), QPoint(60, 40))}));
    QCOMPARE(ChangedSince(picture, picture.Changes().Now(), QRect(0, 0, 100, 80)), QList<QRect>());
}

// The journal keeps a few dozen ticks: what asks about an older moment is told that all of its
// area changed, and so draws itself again in full.
void TestChanges::journalTooShortTellsEverythingChanged()
{
    TRecordedPicture picture = Picture(100, 80);
    TCanvas canvas(picture);
    const TChanges::Moment start = picture.Changes().Now();
    for (int tick = 0; tick < 2000; ++tick) {
        canvas.Brush.Color = tick % 2 ? clBlue : clRed;
        canvas.FillRect({0, 0, 2, 2});
        picture.TakeToShow();
    }
    const QRect area(50, 50, 10, 10);
    QCOMPARE(ChangedSince(picture, start, area), QList<QRect>{area});
}

QTEST_MAIN(TestChanges)
#include "test_changes.moc"
