// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each demo window hands Qt to show after a tick: every pixel of its picture that changed,
// and not much more, counted over runs of the packets and of the oscillator's ellipse. A tick
// that changes nothing hands Qt nothing.
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "Vavedivurar/Main.h"

#include <QPaintEvent>
#include <QTest>

#include <memory>
#include <numeric>

class TestShownChanges : public QObject {
    Q_OBJECT

private slots:
    void interferenceShowsWhatChanged();
    void oscillatorShowsWhatChanged();
    void unchangedTickShowsNothing();
};

namespace {

// The region of the window Qt paints, from its paint events.
class PaintedRegion : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

qint64 Area(const QRegion& region)
{
    return std::accumulate(region.begin(), region.end(), qint64{0},
                           [](qint64 sum, const QRect& rect) { return sum + qint64(rect.width()) * rect.height(); });
}

struct ShownAndChanged {
    qint64 shown = 0;
    qint64 changed = 0;
    QString missed; // the first changed pixel not shown, if any
};

// Ticks the window by hand and compares what Qt paints after each tick with what changed, over
// ticks `first` to `last`.
template <class Form>
ShownAndChanged RunTicks(int first, int last)
{
    auto form = CreateFormObject<Form>();
    QWidget& window = qt::Widget(*form);
    form->Timer1.SetEnabled(false);
    form->Show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {0, 0, QStringLiteral("window not shown")};
    QCoreApplication::processEvents();
    PaintedRegion paints;
    window.installEventFilter(&paints);
    ShownAndChanged result;
    for (int tick = 1; tick <= last; ++tick) {
        const TPicture before = form->Pixels().Copy();
        paints.painted = QRegion();
        form->Timer1.Fire();
        QCoreApplication::processEvents();
        if (tick < first)
            continue;
        result.shown += Area(paints.painted);
        const TPicture& after = form->Pixels();
        for (int y = 0; y < after.Height(); ++y) {
            for (int x = 0; x < after.Width(); ++x) {
                if (before.Pixel(x, y) == after.Pixel(x, y))
                    continue;
                ++result.changed;
                if (result.missed.isEmpty() && !paints.painted.contains(QPoint(x, y)))
                    result.missed = QStringLiteral("tick %1: %2,%3").arg(tick).arg(x).arg(y);
            }
        }
    }
    return result;
}

} // namespace

void TestShownChanges::interferenceShowsWhatChanged()
{
    const ShownAndChanged run = RunTicks<Rividuzivozer::TForm1>(21, 220);
    QVERIFY2(run.missed.isEmpty(), qPrintable(run.missed));
    QCOMPARE_GT(run.changed, 100000);
    QCOMPARE_LE(run.shown, 3 * run.changed);
}

void TestShownChanges::oscillatorShowsWhatChanged()
{
    const ShownAndChanged run = RunTicks<Vavedivurar::TForm1>(21, 420);
    QVERIFY2(run.missed.isEmpty(), qPrintable(run.missed));
    QCOMPARE_GT(run.changed, 10000);
    QCOMPARE_LE(run.shown, 3 * run.changed);
}

// At the end of a run of the packets both have left the panels, which stay as they are.
void TestShownChanges::unchangedTickShowsNothing()
{
    const ShownAndChanged run = RunTicks<Rividuzivozer::TForm1>(192, 198);
    QVERIFY2(run.missed.isEmpty(), qPrintable(run.missed));
    QCOMPARE(run.changed, 0);
    QCOMPARE(run.shown, 0);
}

QTEST_MAIN(TestShownChanges)
#include "test_shownchanges.moc"
