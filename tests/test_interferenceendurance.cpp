// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Rividuzivozer window through a double lesson and a class of students: a million ticks
// (about fourteen hours) with random phases, and a seeded storm of user and desktop events
// between ticks. Nothing drifts, nothing grows, the boxes always hold their spin positions.
#include "platform/Application.h"
#include "platform/UpDown.h"
#include "Rividuzivozer/Main.h"
#include "runtime/RunTime.h"
#include "tests/Endurance.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace endurance;
using Rividuzivozer::TForm1;
using Rividuzivozer::WaveModel;

class TestInterferenceEndurance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void millionTicksWithRandomPhases();
    void stormOfUserEvents();

private:
    void Show();
    // The boxes hold the decimal numbers of their spin positions, within the spins' ranges.
    void VerifyBoxes() const;
    // A spin button pressed, held for some ticks (now and then long enough to repeat) and let go.
    void HoldArrow(QToolButton* arrow, QRandomGenerator& random);
    void Tick(int times);

    std::unique_ptr<TForm1> form_;
    // Ticked alongside the form: the form's clock must stand where this one does, so it was
    // never reset after start-up.
    WaveModel shadowClock_;
    std::unique_ptr<WindowStorm> storm_;
    int event_ = 0;
};

void TestInterferenceEndurance::init()
{
    form_ = CreateFormObject<TForm1>();
    form_->Timer1.SetEnabled(false);
    shadowClock_ = WaveModel();
    event_ = 0;
}

void TestInterferenceEndurance::cleanup()
{
    if (storm_ && QTest::currentTestFailed())
        qWarning("failed after event %d: %s", event_, qPrintable(storm_->LastEvent()));
    storm_.reset();
    form_.reset();
}

void TestInterferenceEndurance::Show()
{
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(form_->Model.SimTime, 0.0);
}

void TestInterferenceEndurance::Tick(int times)
{
    for (int i = 0; i < times; ++i) {
        form_->Timer1.Fire();
        shadowClock_.AdvanceClock(false);
    }
}

void TestInterferenceEndurance::VerifyBoxes() const
{
    const int frequency = form_->UpDown1->Position();
    const int phase = form_->UpDown2->Position();
    QCOMPARE(form_->Edit1->text(), QString::number(frequency));
    QCOMPARE(form_->Edit2->text(), QString::number(phase));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("300"));
    QCOMPARE_GE(frequency, 200);
    QCOMPARE_LE(frequency, 500);
    // Only the spin buttons set the frequency: steps of 10 from 300.
    QCOMPARE(frequency % 10, 0);
    QCOMPARE_GE(phase, -180);
    QCOMPARE_LE(phase, 180);
}

// Each tick: the clock drawn with is within [0, 10] and is 0 exactly on every 200th tick;
// each wrap draws one phase from the program's random source, shown in the box and the spin.
// Every ten thousand ticks: the picture, the Qt objects and the heap are as large as after the
// first cycle; at the end, so is the resident memory.
void TestInterferenceEndurance::millionTicksWithRandomPhases()
{
    const int ticks = LongRunTicks(1000000);
    Show();
    QTest::mouseClick(form_->CheckBox1, Qt::LeftButton);
    QVERIFY(form_->CheckBox1->isChecked());
    int draws = 0;
    form_->PhaseRandom = [&draws] {
        ++draws;
        return Random();
    };

    const qsizetype pictureBytes = form_->Pixels().sizeInBytes();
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
            const int phase = form_->UpDown2->Position();
            QCOMPARE_LE(phase, 179);
            QCOMPARE(form_->Edit2->text(), QString::number(phase));
            lowestPhase = std::min(lowestPhase, phase);
            highestPhase = std::max(highestPhase, phase);
        }
        // The picture shown now and then, as the event loop does between ticks.
        if (tick % 100 == 0)
            QApplication::processEvents();
        if (tick == 1000) {
            heapAtStart = HeapInUse();
            residentAtStart = ResidentBytes();
            objectsAtStart = ObjectCount(*form_);
        }
        if (tick > 1000 && tick % 10000 == 0) {
            QCOMPARE(form_->Pixels().sizeInBytes(), pictureBytes);
            QCOMPARE(ObjectCount(*form_), objectsAtStart);
            QCOMPARE_LE(HeapInUse(), heapAtStart + HeapSlack);
        }
    }
    // A drawn phase spreads over the whole range: the source is not stuck.
    QCOMPARE_LT(lowestPhase, -150);
    QCOMPARE_GT(highestPhase, 150);
    if (!UnderSanitizer)
        QCOMPARE_LE(ResidentBytes(), residentAtStart + std::size_t{2} * 1024 * 1024);
}

void TestInterferenceEndurance::HoldArrow(QToolButton* arrow, QRandomGenerator& random)
{
    storm_->SetLastEvent(QStringLiteral("hold %1").arg(arrow->arrowType() == Qt::UpArrow ? "up" : "down"));
    QTest::mousePress(arrow, Qt::LeftButton);
    Tick(random.bounded(0, 5));
    // Rarely, as the waits are real time: long enough for the arrow to repeat its step.
    if (random.bounded(40) == 0)
        QTest::qWait(random.bounded(400, 700));
    QTest::mouseRelease(arrow, Qt::LeftButton);
}

// Clicks and holds on the spin buttons (past their limits too), keys, pastes and drops on every
// control, the check box toggled, and the window resized, hidden, minimised and left for another
// one, between ticks. After every event the boxes hold their spin positions, the clock stands
// where the ticks since start-up put it (so it was never reset) and the picture covers the
// window.
void TestInterferenceEndurance::stormOfUserEvents()
{
    QRandomGenerator random(StormSeed());
    Show();
    storm_ = std::make_unique<WindowStorm>(*form_, random);
    form_->PhaseRandom = [&random] { return random.generateDouble(); };
    const QList<QToolButton*> arrows{form_->UpDown1->UpButton(), form_->UpDown1->DownButton(),
                                     form_->UpDown2->UpButton(), form_->UpDown2->DownButton()};
    const QList<QWidget*> controls{form_->Edit1, form_->Edit2, form_->Edit3, form_->UpDown1,
                                   form_->UpDown2, form_->CheckBox1};
    auto anyOf = [&random](const auto& list) { return list.at(random.bounded(static_cast<int>(list.size()))); };

    for (event_ = 1; event_ <= 20000; ++event_) {
        switch (random.bounded(20)) {
        case 0:
        case 1:
            storm_->SetLastEvent(QStringLiteral("click an arrow"));
            QTest::mouseClick(anyOf(arrows), Qt::LeftButton);
            break;
        case 2:
            HoldArrow(anyOf(arrows), random);
            break;
        case 3:
        case 4:
        case 5:
            storm_->KeyEvent(*anyOf(controls));
            break;
        case 6:
            storm_->KeyEvent(QApplication::focusWidget() ? *QApplication::focusWidget() : *form_);
            break;
        case 7:
            storm_->ClickEvent(*form_);
            break;
        case 8:
            storm_->PasteOrDropEvent(*anyOf(controls));
            break;
        case 9:
            storm_->SetLastEvent(QStringLiteral("toggle the check box"));
            QTest::mouseClick(form_->CheckBox1, Qt::LeftButton);
            break;
        case 10:
            storm_->WindowEvent();
            break;
        default:
            storm_->SetLastEvent(QStringLiteral("ticks"));
            Tick(random.bounded(1, 8));
            break;
        }
        VerifyBoxes();
        QCOMPARE(form_->Model.SimTime, shadowClock_.SimTime);
        QCOMPARE_LE(form_->Model.SimTime, 10.0);
        if (form_->isVisible())
            QCOMPARE(form_->Pixels().size(), form_->size());
    }
}

QTEST_MAIN(TestInterferenceEndurance)
#include "test_interferenceendurance.moc"
