// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Rividuzivozer window in the hands of a class of students: a seeded storm of user and
// desktop events between ticks. The boxes always hold their spin positions, and the clock
// runs on undisturbed.
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "tests/Endurance.h"
#include "tests/StormSeed.h"

#include <QTest>

#include <memory>

using namespace endurance;
using Rividuzivozer::TForm1;
using Rividuzivozer::WaveModel;

class TestInterferenceStorm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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

void TestInterferenceStorm::init()
{
    form_ = CreateFormObject<TForm1>();
    form_->Timer1.SetEnabled(false);
    shadowClock_ = WaveModel();
    event_ = 0;
}

void TestInterferenceStorm::cleanup()
{
    if (storm_ && QTest::currentTestFailed())
        qWarning("failed after event %d: %s", event_, qPrintable(storm_->LastEvent()));
    storm_.reset();
    form_.reset();
}

void TestInterferenceStorm::Show()
{
    form_->Show();
    QVERIFY(QTest::qWaitForWindowActive(&qt::Widget(*form_)));
    QCOMPARE(form_->Model.SimTime, 0.0);
}

void TestInterferenceStorm::Tick(int times)
{
    for (int i = 0; i < times; ++i) {
        form_->Timer1.Fire();
        shadowClock_.AdvanceClock(false);
    }
}

void TestInterferenceStorm::VerifyBoxes() const
{
    const int frequency = form_->UpDown1.Position();
    const int phase = form_->UpDown2.Position();
    QCOMPARE(QString::fromStdString(form_->Edit1.Text()), QString::number(frequency));
    QCOMPARE(QString::fromStdString(form_->Edit2.Text()), QString::number(phase));
    QCOMPARE(QString::fromStdString(form_->Edit3.Text()), QStringLiteral("300"));
    QCOMPARE_GE(frequency, 200);
    QCOMPARE_LE(frequency, 500);
    // Only the spin buttons set the frequency: steps of 10 from 300.
    QCOMPARE(frequency % 10, 0);
    QCOMPARE_GE(phase, -180);
    QCOMPARE_LE(phase, 180);
}

void TestInterferenceStorm::HoldArrow(QToolButton* arrow, QRandomGenerator& random)
{
    storm_->SetLastEvent(QStringLiteral("hold %1").arg(arrow->arrowType() == Qt::UpArrow ? "up" : "down"));
    QTest::mousePress(arrow, Qt::LeftButton);
    Tick(random.bounded(0, 5));
    // Rarely, as the waits are real time: long enough for the arrow to repeat its step.
    if (random.bounded(200) == 0)
        QTest::qWait(random.bounded(400, 700));
    QTest::mouseRelease(arrow, Qt::LeftButton);
}

// Clicks and holds on the spin buttons (past their limits too), keys, pastes and drops on every
// control, the check box toggled, and the window resized, hidden, minimised and left for another
// one, between ticks. After every event the boxes hold their spin positions, the clock stands
// where the ticks since start-up put it (so it was never reset) and the picture covers the
// window.
void TestInterferenceStorm::stormOfUserEvents()
{
    QRandomGenerator random(StormSeed());
    Show();
    QWidget& window = qt::Widget(*form_);
    storm_ = std::make_unique<WindowStorm>(window, random);
    form_->PhaseRandom = [&random] { return random.generateDouble(); };
    const QList<QToolButton*> arrows{&qt::Arrow(form_->UpDown1, +1), &qt::Arrow(form_->UpDown1, -1),
                                     &qt::Arrow(form_->UpDown2, +1), &qt::Arrow(form_->UpDown2, -1)};
    const QList<QWidget*> controls{&qt::Widget(form_->Edit1),   &qt::Widget(form_->Edit2),
                                   &qt::Widget(form_->Edit3),   &qt::Widget(form_->UpDown1),
                                   &qt::Widget(form_->UpDown2), &qt::Widget(form_->CheckBox1)};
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
            storm_->KeyEvent(QApplication::focusWidget() ? *QApplication::focusWidget() : window);
            break;
        case 7:
            storm_->ClickEvent(window);
            break;
        case 8:
            storm_->PasteOrDropEvent(*anyOf(controls));
            break;
        case 9:
            storm_->SetLastEvent(QStringLiteral("toggle the check box"));
            QTest::mouseClick(&qt::Widget(form_->CheckBox1), Qt::LeftButton);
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
        QCOMPARE(window.windowTitle().contains(QStringLiteral("megállítva")), form_->Paused());
        QCOMPARE(form_->Model.SimTime, shadowClock_.SimTime);
        QCOMPARE_LE(form_->Model.SimTime, 10.0);
        if (window.isVisible()) {
            const QString misfit = PictureFitFaults(QSize(form_->Pixels().Width(), form_->Pixels().Height()), window,
                                                    form_->Pixels().Ratio());
            QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
        }
    }
}

QTEST_MAIN(TestInterferenceStorm)
#include "test_interferencestorm.moc"
