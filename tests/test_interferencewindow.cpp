// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Rividuzivozer window: its layout, the spin buttons and read-only boxes, the random
// phase on a wrap of the clock, the one-time activation, and what each tick paints.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/PanelPlotter.h"
#include "tests/Pixels.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <utility>

using namespace pixels;
using Rividuzivozer::TForm1;

// Drives a live form by hand and compares what its widgets, its model and its picture then hold.
// Qt Test calls init and cleanup around each test function and each table row, so spin positions
// and the clock start afresh. The form's own timer stays off and Tick fires it instead, which
// makes clock values exact counts of ticks. Some tests call Show, which brings the activation that
// resets the clock; others tick a form that was never shown, and there the first tick does that
// reset. Picture tests copy the form's picture before going on, since later ticks paint into it.
class TestInterferenceWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void panelsStandAtTheirPlaces_data();
    void panelsStandAtTheirPlaces();
    void windowAtItsDesignPlaceAndSize();
    void spinButtonsHaveTheirRanges_data();
    void spinButtonsHaveTheirRanges();
    void focusStartsInEdit1AndTabsInOrder();
    void spinButtonClicksStepWithoutWrapping_data();
    void spinButtonClicksStepWithoutWrapping();
    void arrowKeysStepTheSpinOfTheFocusedBox();
    void holdingAnArrowRepeatsTheSameStep();
    void boxesRefuseTypingPastingAndDropping();
    void randomPhaseOnAWrapIsShownAndSpunOnFrom_data();
    void randomPhaseOnAWrapIsShownAndSpunOnFrom();
    void phaseChosenWithTheSpinSurvivesWrapsWithTheSwitchOff();
    void wrappingTickPaintsThePanelsAtClockZero();
    void activationResetsTheClockOnceOnly();
    void firstTickRunsTheResetWhenNoActivationCame();
    void frequencyOfWave2ChangesOnlyItsPanelsAtTheNextTick();
    void bevelsShowUntilTheFirstTick();

private:
    // Showing the window activates it, which resets the clock.
    void Show();
    void Tick(int times = 1);
    // Cuts panel 1, 2 or 3 out of a picture, which may be an earlier copy and not the form's
    // present one.
    TPicture Panel(const TPicture& pixels, int number) const;

    std::unique_ptr<TForm1> form_;
};

namespace {

// Zero times is allowed and sends nothing, which the table rows with no ups or no downs rely on.
void Click(QToolButton& button, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(&button, Qt::LeftButton);
}

// The spin buttons by name, as the tables name them.
const TUpDown* SpinNamed(const TForm1& form, const QString& name)
{
    // Pointers to members, so that the table belongs to no particular form; the address returned
    // points into the form passed in and lasts as long as that form.
    const std::pair<QLatin1String, TUpDown TForm1::*> spins[] = {
        {QLatin1String("UpDown1"), &TForm1::UpDown1},
        {QLatin1String("UpDown2"), &TForm1::UpDown2},
    };
    for (const auto& [spinName, spin] : spins)
        if (name == spinName)
            return &(form.*spin);
    // An unknown name gives null, which the tests check before they use the spin.
    return nullptr;
}

} // namespace

void TestInterferenceWindow::init()
{
    form_ = CreateFormObject<TForm1>();
    // Waiting for a window runs the event loop, where a live timer would add ticks of its own and
    // spoil the counts of 199, 200 or 600.
    form_->Timer1.SetEnabled(false);
}

void TestInterferenceWindow::cleanup()
{
    form_.reset();
}

void TestInterferenceWindow::Show()
{
    form_->Show();
    // Activation arrives through the event loop, so the clock's reset and the starting focus can
    // be relied on only after this wait.
    QVERIFY(QTest::qWaitForWindowActive(&qt::Widget(*form_)));
}

void TestInterferenceWindow::Tick(int times)
{
    for (int i = 0; i < times; ++i)
        form_->Timer1.Fire();
}

TPicture TestInterferenceWindow::Panel(const TPicture& pixels, int number) const
{
    const std::string bevel = "Bevel" + std::to_string(number);
    // The bevel's bounds are in logical pixels and the picture is in device pixels, so they are
    // scaled by the ratio of the picture being cut. The number must name an existing bevel, as the
    // lookup's result is used unchecked.
    return pixels.Copy(raster::ToDevice(form_->FindGraphicControl(bevel)->BoundsRect(), pixels.Ratio()));
}

void TestInterferenceWindow::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label3") << "Label3" << QRect(352, 16, 77, 18) << "Frekvencia";
    QTest::newRow("Edit3") << "Edit3" << QRect(352, 32, 57, 26) << "300";
    QTest::newRow("Label1") << "Label1" << QRect(360, 104, 77, 18) << "Frekvencia";
    QTest::newRow("Edit1") << "Edit1" << QRect(360, 120, 57, 26) << "300";
    // The spin stands flush against its box: Edit1 starts at 360 and is 57 wide, so UpDown1 starts
    // at 417.
    QTest::newRow("UpDown1") << "UpDown1" << QRect(417, 120, 15, 21) << "";
    QTest::newRow("Label2") << "Label2" << QRect(360, 152, 38, 18) << "Fázis";
    QTest::newRow("Edit2") << "Edit2" << QRect(360, 168, 57, 26) << "180";
    QTest::newRow("UpDown2") << "UpDown2" << QRect(417, 168, 15, 21) << "";
    QTest::newRow("CheckBox1") << "CheckBox1" << QRect(360, 200, 81, 17) << "Véletlen";
}

void TestInterferenceWindow::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, text);
    Show();

    // Searches by object name through all descendants, so the names in the table must be the
    // widgets' object names.
    auto* widget = qt::Widget(*form_).findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), bounds);
    QVERIFY(widget->isVisible());
    // The widget's class decides what else is checked; for a class not tested below, the text
    // column goes unused.
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), text);
        QVERIFY(edit->isReadOnly());
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QCOMPARE(box->text(), text);
        QVERIFY(!box->isChecked());
    }
}

void TestInterferenceWindow::panelsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");

    // Seven rows separate the panels: the first covers rows 16 to 104 and the next starts at 112,
    // then 200 and 208.
    QTest::newRow("Bevel1") << "Bevel1" << QRect(8, 16, 329, 89);
    QTest::newRow("Bevel2") << "Bevel2" << QRect(8, 112, 329, 89);
    QTest::newRow("Bevel3") << "Bevel3" << QRect(8, 208, 329, 177);
}

void TestInterferenceWindow::panelsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);

    // Bevels are looked up in the form itself and not among the child widgets, and their bounds
    // are known without showing the window.
    const TGraphicControl* bevel = form_->FindGraphicControl(name.toStdString());
    QVERIFY(bevel);
    QCOMPARE(ToQRect(bevel->BoundsRect()), bounds);
}

void TestInterferenceWindow::windowAtItsDesignPlaceAndSize()
{
    Show();
    const QWidget& window = qt::Widget(*form_);
    QCOMPARE(window.windowTitle(), QStringLiteral("Rividuzivozer"));
    // The frame's corner is compared, so the window manager's border counts as part of the
    // window's place.
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(229, 147));
    QCOMPARE(form_->Width(), 451);
    QCOMPARE(form_->Height(), 418);
    QCOMPARE(form_->Color(), clBtnFace);
    QCOMPARE(QFontInfo(window.font()).pixelSize(), 16);
    // QFontInfo tells which font was really matched, not the one asked for, so this fails on a
    // machine where the family is not installed.
    QCOMPARE(QFontInfo(qt::Widget(form_->Edit1).font()).family(), QStringLiteral("Liberation Sans"));
    // In milliseconds: with the clock moving 0.05 a tick, it keeps pace with real seconds, and a
    // cycle of 200 ticks lasts ten.
    QCOMPARE(form_->Timer1.Interval(), 50);
}

void TestInterferenceWindow::spinButtonsHaveTheirRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");

    QTest::newRow("frequency of wave 2") << "UpDown1" << 200 << 500 << 300;
    // The phase starts at its maximum, so an up click at the start has nowhere to go.
    QTest::newRow("phase of wave 2") << "UpDown2" << -180 << 180 << 180;
}

void TestInterferenceWindow::spinButtonsHaveTheirRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);

    const TUpDown* upDown = SpinNamed(*form_, name);
    QVERIFY(upDown);
    QCOMPARE(upDown->Min(), minimum);
    QCOMPARE(upDown->Max(), maximum);
    QCOMPARE(upDown->Position(), position);
    QCOMPARE(upDown->Increment(), 10);
}

void TestInterferenceWindow::focusStartsInEdit1AndTabsInOrder()
{
    Show();
    QCOMPARE(QApplication::focusWidget(), &qt::Widget(form_->Edit1));
    // Begins with the control after Edit1 and ends with Edit1, so the loop also proves that the
    // tab order closes.
    const QList<QWidget*> order{&qt::Widget(form_->Edit2),   &qt::Widget(form_->Edit3),     &qt::Widget(form_->UpDown1),
                                &qt::Widget(form_->UpDown2), &qt::Widget(form_->CheckBox1), &qt::Widget(form_->Edit1)};
    for (const QWidget* next : order) {
        // The key goes to whichever widget has the focus now, so each step follows from the one
        // before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestInterferenceWindow::spinButtonClicksStepWithoutWrapping_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("position");

    QTest::newRow("frequency one up") << "UpDown1" << "Edit1" << 1 << 0 << 310;
    // 25 steps of 10 would reach 550; the position must stay at 500.
    QTest::newRow("frequency stops at 500") << "UpDown1" << "Edit1" << 25 << 0 << 500;
    QTest::newRow("frequency stops at 200") << "UpDown1" << "Edit1" << 0 << 15 << 200;
    // Clicks past the limit are not saved up: one down from 500 gives 490 at once, although five
    // of the ups had no effect.
    QTest::newRow("frequency back from the top") << "UpDown1" << "Edit1" << 25 << 1 << 490;
    QTest::newRow("phase stops at 180") << "UpDown2" << "Edit2" << 1 << 0 << 180;
    QTest::newRow("phase one down") << "UpDown2" << "Edit2" << 0 << 1 << 170;
    // 40 steps down from 180 would reach -220; the position stops at -180 and does not come round
    // to 180.
    QTest::newRow("phase stops at -180") << "UpDown2" << "Edit2" << 0 << 40 << -180;
}

void TestInterferenceWindow::spinButtonClicksStepWithoutWrapping()
{
    QFETCH(QString, spin);
    QFETCH(QString, box);
    QFETCH(int, ups);
    QFETCH(int, downs);
    QFETCH(int, position);

    const TUpDown* upDown = SpinNamed(*form_, spin);
    auto* edit = qt::Widget(*form_).findChild<QLineEdit*>(box);
    QVERIFY(upDown && edit);
    // Ups go before downs, and the expected positions depend on it: 25 ups and 1 down end at 490,
    // but in the other order they would end at 500.
    Click(qt::Arrow(*upDown, +1), ups);
    Click(qt::Arrow(*upDown, -1), downs);
    QCOMPARE(upDown->Position(), position);
    QCOMPARE(edit->text(), QString::number(position));
}

void TestInterferenceWindow::arrowKeysStepTheSpinOfTheFocusedBox()
{
    QLineEdit& edit1 = qt::Widget(form_->Edit1);
    QLineEdit& edit2 = qt::Widget(form_->Edit2);
    // Keys are sent straight to the box, so neither a shown window nor the focus is needed here.
    QTest::keyClick(&edit1, Qt::Key_Up);
    QTest::keyClick(&edit1, Qt::Key_Up);
    QCOMPARE(edit1.text(), QStringLiteral("320"));
    QTest::keyClick(&edit2, Qt::Key_Down);
    QCOMPARE(edit2.text(), QStringLiteral("170"));
    QCOMPARE(form_->UpDown2.Position(), 170);
    // A held key repeats steps of the same size.
    for (int i = 0; i < 5; ++i)
        QTest::sendKeyEvent(QTest::KeyAction::Press, &edit2, Qt::Key_Down, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Release, &edit2, Qt::Key_Down, QString(), Qt::NoModifier);
    // Five presses without a release between them: 170 - 5 * 10 = 120.
    QCOMPARE(edit2.text(), QStringLiteral("120"));
    QCOMPARE(qt::Widget(form_->Edit3).text(), QStringLiteral("300"));
}

void TestInterferenceWindow::holdingAnArrowRepeatsTheSameStep()
{
    // Attached before the press, so that the first step is recorded too.
    QSignalSpy changes(&qt::Widget(form_->Edit1), &QLineEdit::textChanged);
    QToolButton* up = &qt::Arrow(form_->UpDown1, +1);
    QTest::mousePress(up, Qt::LeftButton);
    // The repeats come in real time while this runs the event loop; five seconds is only the upper
    // limit for four changes.
    QTRY_VERIFY_WITH_TIMEOUT(changes.size() >= 4, 5000);
    QTest::mouseRelease(up, Qt::LeftButton);
    // The box's starting value, against which the first change is measured. The texts must run
    // 310, 320, 330 and so on; a step that grew while the button was held would fail.
    int previous = 300;
    for (const QList<QVariant>& change : changes) {
        const int value = change.at(0).toString().toInt();
        QCOMPARE(value - previous, 10);
        previous = value;
    }
}

void TestInterferenceWindow::boxesRefuseTypingPastingAndDropping()
{
    QLineEdit* edit = &qt::Widget(form_->Edit2);
    QTest::keyClicks(edit, QStringLiteral("12x-"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Without a selection a cut has nothing to take, and the unchanged text would prove nothing.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);

    // The events keep only a pointer to this data, so it has to outlive both of them.
    QMimeData dropped;
    dropped.setText(QStringLiteral("abc"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);

    QCOMPARE(edit->text(), QStringLiteral("180"));
    // A tick must not bring a different text into the box either.
    Tick();
    QCOMPARE(edit->text(), QStringLiteral("180"));
    QCOMPARE(QString::fromStdString(form_->Edit2.Text()), QStringLiteral("180"));
}

// Drawn 37 on the wrap, then a click moves on from 37 by 10; clicks stop at the limits.
void TestInterferenceWindow::randomPhaseOnAWrapIsShownAndSpunOnFrom_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("afterClicks");

    // The phase is draw * 360 - 180 with the fraction cut off: 0.6028 * 360 = 217.008, which gives
    // 37.
    QTest::newRow("37 then up") << 0.6028 << 37 << 1 << 0 << 47;
    // The half degree keeps the product clear of a whole number, so rounding errors cannot change
    // the result. The first click would reach 185 and stops at 180.
    QTest::newRow("175 up stops at 180") << (175.5 + 180) / 360 << 175 << 3 << 0 << 180;
    // Cutting off goes towards zero, so -175.5 becomes -175 and not -176.
    QTest::newRow("-175 down stops at -180") << (-175.5 + 180) / 360 << -175 << 0 << 2 << -180;
    QTest::newRow("zero draw gives -180") << 0.0 << -180 << 0 << 1 << -180;
}

void TestInterferenceWindow::randomPhaseOnAWrapIsShownAndSpunOnFrom()
{
    QFETCH(double, draw);
    QFETCH(int, phase);
    QFETCH(int, ups);
    QFETCH(int, downs);
    QFETCH(int, afterClicks);

    form_->PhaseRandom = [draw] { return draw; };
    QTest::mouseClick(&qt::Widget(form_->CheckBox1), Qt::LeftButton);
    QVERIFY(qt::Widget(form_->CheckBox1).isChecked());
    QVERIFY(form_->CheckBox1.Checked());
    const QLineEdit& edit2 = qt::Widget(form_->Edit2);
    // From 0 the clock gets to 9.95, one tick short of the wrap, and no phase may have been drawn
    // yet.
    Tick(199);
    QCOMPARE(edit2.text(), QStringLiteral("180"));
    Tick();
    QCOMPARE(form_->Model.SimTime, 0.0);
    QCOMPARE(form_->UpDown2.Position(), phase);
    QCOMPARE(edit2.text(), QString::number(phase));

    Click(qt::Arrow(form_->UpDown2, +1), ups);
    Click(qt::Arrow(form_->UpDown2, -1), downs);
    QCOMPARE(edit2.text(), QString::number(afterClicks));
}

void TestInterferenceWindow::phaseChosenWithTheSpinSurvivesWrapsWithTheSwitchOff()
{
    // A draw made in spite of the switch would show as 0.25 * 360 - 180 = -90.
    form_->PhaseRandom = [] { return 0.25; };
    Click(qt::Arrow(form_->UpDown2, -1), 6);
    // Three whole cycles, so three wraps that must leave the chosen 120 alone.
    Tick(600);
    QCOMPARE(qt::Widget(form_->Edit2).text(), QStringLiteral("120"));
    QCOMPARE(form_->UpDown2.Position(), 120);
}

// The wrapping tick paints the panels at clock 0, never at a clock above 10: just as the plotter
// paints them for a model whose clock stands at 0.
void TestInterferenceWindow::wrappingTickPaintsThePanelsAtClockZero()
{
    Tick(199);
    // Starts from a copy of the form's own picture, so everything outside the panels is already
    // equal and only the panels are painted anew.
    TRecordedPicture atZero(form_->Pixels().Copy());
    TCanvas canvas(atZero);
    for (int curve = 1; curve <= 3; ++curve) {
        const TRect bevel = form_->FindGraphicControl("Bevel" + std::to_string(curve))->BoundsRect();
        Rividuzivozer::DrawPanel(canvas, bevel, curve, Rividuzivozer::WaveModel(), {});
    }
    // At clock 9.95 the panels must still differ from those at 0, or the comparison after the tick
    // would pass even if the tick painted nothing.
    QVERIFY(!SamePixels(form_->Pixels(), atZero.Pixels()));
    Tick();
    QCOMPARE(form_->Model.SimTime, 0.0);
    QVERIFY(SamePixels(form_->Pixels(), atZero.Pixels()));
    // A known point of panel 1's curve at clock 0, so two pictures without curves would not pass.
    QCOMPARE(form_->Pixels().Pixel(42, 21), Red);
}

void TestInterferenceWindow::activationResetsTheClockOnceOnly()
{
    // Set away from 0 beforehand, so that the reset on activation can be seen.
    form_->Model.SimTime = 5;
    Show();
    QCOMPARE(form_->Model.SimTime, 0.0);
    Tick(10);

    // Minimising and restoring, or another window taking the focus and giving it back.
    QWidget& window = qt::Widget(*form_);
    window.showMinimized();
    window.showNormal();
    QWidget other;
    other.show();
    other.activateWindow();
    // The other window must really have become active, or giving the focus back would bring no
    // second activation to test.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Ten ticks of 0.05 since the reset.
    QCOMPARE_LT(std::abs(form_->Model.SimTime - 0.5), 1e-9);
}

void TestInterferenceWindow::firstTickRunsTheResetWhenNoActivationCame()
{
    form_->Model.SimTime = 7;
    QVERIFY(!form_->Activated());
    Tick();
    // The reset comes before the clock moves on: 0.05, not 7.05 and not 0.
    QCOMPARE(form_->Model.SimTime, 0.05);
}

// A new frequency for wave 2 shows in panels 2 and 3 from the next tick; panel 1 stays.
void TestInterferenceWindow::frequencyOfWave2ChangesOnlyItsPanelsAtTheNextTick()
{
    // Done first, because otherwise the next tick would run the reset and throw away the clock set
    // below.
    form_->RunActivation();
    form_->Model.SimTime = 3.95;
    Tick();
    const TPicture before = form_->Pixels().Copy();
    Click(qt::Arrow(form_->UpDown1, +1), 3);
    // The clicks alone leave the picture as it was; only a tick paints the new frequency of 330.
    QVERIFY(SamePixels(form_->Pixels(), before));

    // Put back so that both pictures are painted at clock 4; otherwise panel 1 would change with
    // the time as well.
    form_->Model.SimTime = 3.95;
    Tick();
    const TPicture& after = form_->Pixels();
    QVERIFY(SamePixels(Panel(after, 1), Panel(before, 1)));
    QVERIFY(!SamePixels(Panel(after, 2), Panel(before, 2)));
    QVERIFY(!SamePixels(Panel(after, 3), Panel(before, 3)));
    const TPicture panel2 = Panel(after, 2);
    // Makes sure panel 2 differs because its curve moved and not because the curve is missing.
    QCOMPARE_GT(CountOf(panel2, Blue, AreaOf(panel2)), 290);
}

void TestInterferenceWindow::bevelsShowUntilTheFirstTick()
{
    const TPicture& pixels = form_->Pixels();
    // The corner pixels of panel 1: shadow at the top left and highlight at the bottom right,
    // where 8 + 329 - 1 = 336 and 16 + 89 - 1 = 104. Inside, the form's own colour shows through
    // until a tick paints the white background.
    QCOMPARE(pixels.Pixel(8, 16), ColorToRGB(clBtnShadow));
    QCOMPARE(pixels.Pixel(336, 104), ColorToRGB(clBtnHighlight));
    QCOMPARE(pixels.Pixel(100, 60), ColorToRGB(clBtnFace));
    Tick();
    QCOMPARE(form_->Pixels().Pixel(100, 30), White);
}

QTEST_MAIN(TestInterferenceWindow)
#include "test_interferencewindow.moc"
