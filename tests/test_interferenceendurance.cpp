// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Rividuzivozer window through a double lesson: a million ticks (about fourteen hours)
// with random phases. Nothing drifts and nothing grows.
#include "platform/core/Application.h"
#include "platform/core/RunTime.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "tests/Endurance.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace endurance;
using Rividuzivozer::TForm1;

class TestInterferenceEndurance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void millionTicksWithRandomPhases();

private:
    void Show();

    std::unique_ptr<TForm1> form_;
};

void TestInterferenceEndurance::init()
{
    form_ = CreateFormObject<TForm1>();
    form_->Timer1.SetEnabled(false);
}

void TestInterferenceEndurance::cleanup()
{
    form_.reset();
}

void TestInterferenceEndurance::Show()
{
    form_->Show();
    QVERIFY(QTest::qWaitForWindowActive(&qt::Widget(*form_)));
    QCOMPARE(form_->Model.SimTime, 0.0);
}

// Each tick: the clock drawn with is within [0, 10] and is 0 exactly on every 200th tick;
// each wrap draws one phase from the program's random source, shown in the box and the spin.
// Every ten thousand ticks: the picture, the Qt objects and the heap are as large as after the
// first cycle; at the end, so is the resident memory.
void TestInterferenceEndurance::millionTicksWithRandomPhases()
{
    const int ticks = LongRunTicks(1000000);
    Show();
    QTest::mouseClick(&qt::Widget(form_->CheckBox1), Qt::LeftButton);
    QVERIFY(form_->CheckBox1.Checked());
    int draws = 0;
    double lastDraw = -1;
    form_->PhaseRandom = [&draws, &lastDraw] {
        ++draws;
        lastDraw = Random();
        return lastDraw;
    };

    const TDeviceSize pictureSize = form_->Pixels().Size();
    const QWidget& window = qt::Widget(*form_);
    std::size_t heapAtStart = 0;
    std::size_t residentAtStart = 0;
    int objectsAtStart = 0;
    int lowestPhase = 180;
    int highestPhase = -180;
    for (int tick = 1; tick <= ticks; ++tick) {
        form_->Timer1.Fire();
        const double clock = form_->Model.SimTime;
        QCOMPARE_GE(clock, 0.0);
        QCOMPARE_LE(clock, 10.0);
        const bool wraps = tick % 200 == 0;
        QCOMPARE(clock == 0.0, wraps);
        if (wraps) {
            QCOMPARE(draws, tick / 200);
            const int phase = form_->UpDown2.Position();
            QCOMPARE(phase, static_cast<int>(std::trunc(lastDraw * 360 - 180)));
            QCOMPARE_GE(phase, -180);
            QCOMPARE_LE(phase, 179);
            QCOMPARE(QString::fromStdString(form_->Edit2.Text()), QString::number(phase));
            lowestPhase = std::min(lowestPhase, phase);
            highestPhase = std::max(highestPhase, phase);
        }
        // The picture shown now and then, as the event loop does between ticks.
        if (tick % 100 == 0)
            QApplication::processEvents();
        if (tick == 1000) {
            heapAtStart = HeapInUse();
            residentAtStart = ResidentBytes();
            objectsAtStart = ObjectCount(window);
        }
        if (tick > 1000 && tick % 10000 == 0) {
            QCOMPARE(form_->Pixels().Size(), pictureSize);
            QCOMPARE(ObjectCount(window), objectsAtStart);
            QCOMPARE_LE(HeapInUse(), heapAtStart + HeapSlack);
        }
    }
    // A drawn phase spreads over the whole range: the source is not stuck.
    QCOMPARE_LT(lowestPhase, -150);
    QCOMPARE_GT(highestPhase, 150);
    if (!UnderSanitizer)
        QCOMPARE_LE(ResidentBytes(), residentAtStart + std::size_t{2} * 1024 * 1024);
}

QTEST_MAIN(TestInterferenceEndurance)
#include "test_interferenceendurance.moc"
