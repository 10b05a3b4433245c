// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The retained-pixel window: handlers draw at once, moved graphic controls get their old and
// new areas repainted after the handler, resizing keeps the picture, activation runs once.
#include "platform/core/Application.h"
#include "platform/core/Conversions.h"
#include "platform/core/Form.h"
#include "platform/core/GraphicControls.h"
#include "platform/core/Timer.h"
#include "platform/qt/QtWidgets.h"
#include "tests/Pixels.h"

#include <QTest>

using namespace pixels;

namespace {

// A small form that gives the tests something to watch: one red circle in an 8 x 8 box and one
// timer, on a white client area of 100 x 80. A test puts its handler in OnTick, calls
// Timer1.Fire() so that the tick passes through the form's own event handling, and then reads
// either the retained picture or the order of names in events.
class ProbeForm : public TForm {
public:
    ProbeForm()
        : Shape1(*this, "Shape1", Bounds(20, 20, 8, 8), clRed)
        , Timer1(*this, 1000, [this] { Timer1Timer(); })
    {
        SetDesignPlace(Bounds(0, 0, 100, 80));
        SetColor(clWhite);
        // Ticks come from Fire() alone, so a slow run can't slip an extra "tick" into the log.
        Timer1.SetEnabled(false);
        OnActivate = [this] { events.append(QStringLiteral("activate")); };
    }

    void Timer1Timer()
    {
        // Logged before OnTick runs, so a tick whose handler throws is still counted.
        events.append(QStringLiteral("tick"));
        if (OnTick)
            OnTick();
    }

    void PaintEverythingBlack()
    {
        Canvas.Brush.Color = clBlack;
        // Covers the design area only: after a resize to 150 x 120 the strips beyond 100 and 80
        // stay untouched.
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

    // Read straight from the retained picture; the window is never shown here.
    const TPicture& pixels = form->Pixels();
    QCOMPARE(pixels.Pixel(20, 20), White);
    QCOMPARE(pixels.Pixel(24, 24), White);
    // The middle of the new box: left 40 + 4, top 20 + 4.
    QCOMPARE(pixels.Pixel(44, 24), Red);
    QCOMPARE(pixels.Pixel(40, 24), Black); // the circle's outline
    QCOMPARE(pixels.Pixel(40, 20), White); // the box's corner, outside the circle
    // Canvas drawing outside the two areas stays.
    QCOMPARE(pixels.Pixel(30, 24), Black);
    QCOMPARE(pixels.Pixel(60, 60), Black);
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
    // The middle of the circle: a repaint of its box would have turned it red.
    QCOMPARE(form->Pixels().Pixel(24, 24), Black);
}

void TestForm::resizeKeepsThePictureAndPaintsTheUncoveredPart()
{
    auto form = CreateFormObject<ProbeForm>();
    QWidget& window = qt::Widget(*form);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    form->OnTick = [&form] { form->PaintEverythingBlack(); };
    form->Timer1.Fire();

    // Width and Height count the window's frame, while resize sets the client area; with no window
    // manager the difference may be zero.
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(150, 120);
    QCOMPARE(form->Width(), 150 + frame.width());
    QCOMPARE(form->Height(), 120 + frame.height());
    QCOMPARE(form->Pixels().Size(), (TDeviceSize{150, 120}));
    QCOMPARE(form->Pixels().Pixel(50, 50), Black);
    // Inside the circle's box: still black, so the resize kept the old pixels without painting the
    // control over them.
    QCOMPARE(form->Pixels().Pixel(24, 24), Black);
    QCOMPARE(form->Pixels().Pixel(120, 100), White);
    // Below the old picture but within its old width, so the bottom strip is checked apart from
    // the corner.
    QCOMPARE(form->Pixels().Pixel(50, 100), White);
}

void TestForm::activationRunsOnceWhateverComesLater()
{
    auto form = CreateFormObject<ProbeForm>();
    QEvent activate(QEvent::WindowActivate);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&qt::Widget(*form), &activate);
    QCoreApplication::sendEvent(&qt::Widget(*form), &deactivate);
    QCoreApplication::sendEvent(&qt::Widget(*form), &activate);
    form->Timer1.Fire();
    QCOMPARE(form->events, (QStringList{"activate", "tick"}));
}

void TestForm::withoutActivationTheFirstTimerEventRunsItFirst()
{
    auto form = CreateFormObject<ProbeForm>();
    form->Timer1.Fire();
    form->Timer1.Fire();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&qt::Widget(*form), &activate);
    QCOMPARE(form->events, (QStringList{"activate", "tick", "tick"}));
}

void TestForm::exceptionInAHandlerIsReportedAndTheEventAbandoned()
{
    auto form = CreateFormObject<ProbeForm>();
    // A box holding no number: StrToInt throws, and what follows it in the handler never runs.
    form->OnTick = [&form] {
        form->Shape1.SetLeft(60);
        // The argument is evaluated first, so the throw comes before SetTop is entered and Top
        // keeps its 20.
        form->Shape1.SetTop(StrToInt("abc"));
        form->Shape1.SetLeft(70);
    };
    // Must be set before the tick; QTest also fails the test if this message never comes.
    QTest::ignoreMessage(QtCriticalMsg, "\"abc\" nem érvényes egész szám");
    form->Timer1.Fire();
    QCOMPARE(form->Shape1.Left(), 60);
    QCOMPARE(form->Shape1.Top(), 20);
    // The middle of the box at left 60: the move made before the throw is still painted.
    QCOMPARE(form->Pixels().Pixel(64, 24), Red);

    form->OnTick = nullptr;
    form->Timer1.Fire();
    // "activate" and two ticks: the timer goes on working after the failed handler.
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
    // At least one, not exactly one: a slow machine may see more ticks before the check, and 5000
    // ms leaves room for the 1000 ms interval.
    QTRY_VERIFY_WITH_TIMEOUT(probe.events.count(QStringLiteral("tick")) >= 1, 5000);
    QCOMPARE(probe.Timer1.Interval(), 1000);
}


QTEST_MAIN(TestForm)
#include "test_form.moc"
