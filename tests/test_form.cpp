// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The retained-pixel window: handlers draw at once, moved graphic controls get their old and
// new areas repainted after the handler, resizing keeps the picture, activation runs once.
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Conversions.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "tests/Pixels.h"

#include <QTest>

using namespace pixels;

namespace {

class ProbeForm : public TForm {
public:
    ProbeForm()
        : Shape1(*this, 20, 20, 8, 8, clRed)
        , Timer1(*this, 1000, [this] { Timer1Timer(); })
    {
        SetDesignPlace({0, 0, 100, 80});
        SetColor(clWhite);
        Timer1.SetEnabled(false);
        OnActivate = [this] { events.append(QStringLiteral("activate")); };
    }

    void Timer1Timer()
    {
        events.append(QStringLiteral("tick"));
        if (OnTick)
            OnTick();
    }

    void PaintEverythingBlack()
    {
        Canvas.Brush.Color = clBlack;
        Canvas.FillRect({0, 0, 100, 80});
    }

    TShape Shape1;
    TTimer Timer1;
    QStringList events;
    std::function<void()> OnTick;
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void movedShapeRepaintsTheAreaItLeftAndEntered();
    void unchangedPositionRepaintsNothing();
    void resizeKeepsThePictureAndPaintsTheUncoveredPart();
    void activationRunsOnceWhateverComesLater();
    void withoutActivationTheFirstTimerEventRunsItFirst();
    void exceptionInAHandlerIsReportedAndTheEventAbandoned();
    void canvasBrushStartsInTheWindowColour();
    void timerRunsOnItsOwnWhileEnabled();
};

void TestForm::movedShapeRepaintsTheAreaItLeftAndEntered()
{
    auto form = CreateFormObject<ProbeForm>();
    form->OnTick = [&form] {
        form->PaintEverythingBlack();
        form->Shape1.SetLeft(40);
    };
    form->Timer1.Fire();

    const QImage& pixels = form->Pixels();
    QCOMPARE(pixels.pixel(20, 20), White);
    QCOMPARE(pixels.pixel(24, 24), White);
    QCOMPARE(pixels.pixel(44, 24), Red);
    QCOMPARE(pixels.pixel(40, 24), Black); // the circle's outline
    QCOMPARE(pixels.pixel(40, 20), White); // the box's corner, outside the circle
    // Canvas drawing outside the two areas stays.
    QCOMPARE(pixels.pixel(30, 24), Black);
    QCOMPARE(pixels.pixel(60, 60), Black);
}

void TestForm::unchangedPositionRepaintsNothing()
{
    auto form = CreateFormObject<ProbeForm>();
    form->OnTick = [&form] {
        form->PaintEverythingBlack();
        form->Shape1.SetLeft(20);
        form->Shape1.SetTop(20);
    };
    form->Timer1.Fire();
    QCOMPARE(form->Pixels().pixel(24, 24), Black);
}

void TestForm::resizeKeepsThePictureAndPaintsTheUncoveredPart()
{
    auto form = CreateFormObject<ProbeForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->OnTick = [&form] { form->PaintEverythingBlack(); };
    form->Timer1.Fire();

    const QSize frame = form->frameGeometry().size() - form->size();
    form->resize(150, 120);
    QCOMPARE(form->Width(), 150 + frame.width());
    QCOMPARE(form->Height(), 120 + frame.height());
    QCOMPARE(form->Pixels().size(), QSize(150, 120));
    QCOMPARE(form->Pixels().pixel(50, 50), Black);
    QCOMPARE(form->Pixels().pixel(24, 24), Black);
    QCOMPARE(form->Pixels().pixel(120, 100), White);
    QCOMPARE(form->Pixels().pixel(50, 100), White);
}

void TestForm::activationRunsOnceWhateverComesLater()
{
    auto form = CreateFormObject<ProbeForm>();
    QEvent activate(QEvent::WindowActivate);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(form.get(), &activate);
    QCoreApplication::sendEvent(form.get(), &deactivate);
    QCoreApplication::sendEvent(form.get(), &activate);
    form->Timer1.Fire();
    QCOMPARE(form->events, (QStringList{"activate", "tick"}));
}

void TestForm::withoutActivationTheFirstTimerEventRunsItFirst()
{
    auto form = CreateFormObject<ProbeForm>();
    form->Timer1.Fire();
    form->Timer1.Fire();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form.get(), &activate);
    QCOMPARE(form->events, (QStringList{"activate", "tick", "tick"}));
}

void TestForm::exceptionInAHandlerIsReportedAndTheEventAbandoned()
{
    auto form = CreateFormObject<ProbeForm>();
    // A box holding no number: StrToInt throws, and what follows it in the handler never runs.
    form->OnTick = [&form] {
        form->Shape1.SetLeft(60);
        form->Shape1.SetTop(StrToInt(QStringLiteral("abc")));
        form->Shape1.SetLeft(70);
    };
    QTest::ignoreMessage(QtCriticalMsg, "\"abc\" nem érvényes egész szám");
    form->Timer1.Fire();
    QCOMPARE(form->Shape1.Left(), 60);
    QCOMPARE(form->Shape1.Top(), 20);
    QCOMPARE(form->Pixels().pixel(64, 24), Red);

    form->OnTick = nullptr;
    form->Timer1.Fire();
    QCOMPARE(form->events.size(), 3);
}

// Text drawn before any brush is set fills its cells with the window's colour.
void TestForm::canvasBrushStartsInTheWindowColour()
{
    auto form = CreateFormObject<ProbeForm>();
    form->SetColor(clBtnFace);
    QCOMPARE(form->Canvas.Brush.Color, clBtnFace);
    QCOMPARE(form->Canvas.Brush.Style, bsSolid);
}

void TestForm::timerRunsOnItsOwnWhileEnabled()
{
    auto form = CreateFormObject<ProbeForm>();
    ProbeForm& probe = *form;
    QVERIFY(!probe.Timer1.Enabled());
    probe.Timer1.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(probe.events.count(QStringLiteral("tick")) >= 1, 5000);
    QCOMPARE(probe.Timer1.Interval(), 1000);
}


QTEST_MAIN(TestForm)
#include "test_form.moc"
