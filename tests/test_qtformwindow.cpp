// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What only the Qt window of a form has: its frame at the form's place, its widgets at their
// controls' places, the system colours from Qt's palette, the face Qt finds for the form's
// font, the window system's activations, the read-only boxes against the keys of a real line
// edit, and a frame that the form's outer size takes in. The form itself is tested on the
// headless front end (tests/headless/).
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "Vavedivurar/Main.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include <cmath>
#include <memory>

using Rividuzivozer::TForm1;

class TestQtFormWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndWidgetsStandAtTheFormsPlaces();
    void fontIsFoundAtItsPixelSize();
    void systemColoursAreQtsPalette();
    void windowSystemActivationsResetTheClockOnceOnly();
    void lineEditKeysDoNotChangeAReadOnlyBox();
    void outerSizeTakesInTheFrame();

private:
    void Show();

    std::unique_ptr<TForm1> form_;
};

void TestQtFormWindow::init()
{
    form_ = CreateFormObject<TForm1>();
    form_->Timer1.SetEnabled(false);
}

void TestQtFormWindow::cleanup()
{
    form_.reset();
}

void TestQtFormWindow::Show()
{
    form_->Show();
    QVERIFY(QTest::qWaitForWindowActive(&qt::Widget(*form_)));
}

void TestQtFormWindow::windowAndWidgetsStandAtTheFormsPlaces()
{
    Show();
    const QWidget& window = qt::Widget(*form_);
    QCOMPARE(window.windowTitle(), QStringLiteral("Rividuzivozer"));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(229, 147));
    auto expectAt = [](const QWidget& widget, const TRect& bounds) {
        QCOMPARE(widget.geometry(), QRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()));
        QVERIFY(widget.isVisible());
    };
    for (const TLabel* label : {&form_->Label1, &form_->Label2, &form_->Label3})
        expectAt(qt::Widget(*label), label->BoundsRect());
    for (const TEdit* edit : {&form_->Edit1, &form_->Edit2, &form_->Edit3})
        expectAt(qt::Widget(*edit), edit->BoundsRect());
    for (const TUpDown* spin : {&form_->UpDown1, &form_->UpDown2})
        expectAt(qt::Widget(*spin), spin->BoundsRect());
    expectAt(qt::Widget(form_->CheckBox1), form_->CheckBox1.BoundsRect());
}

// The form asks for Arial at 12 points; Liberation Sans stands in for it, at 16 pixels.
void TestQtFormWindow::fontIsFoundAtItsPixelSize()
{
    Show();
    QCOMPARE(QFontInfo(qt::Widget(*form_).font()).pixelSize(), 16);
    QCOMPARE(QFontInfo(qt::Widget(form_->Edit1).font()).family(), QStringLiteral("Liberation Sans"));
}

// The bevels, drawn before the first tick, in the palette's shadow, light and button colours.
void TestQtFormWindow::systemColoursAreQtsPalette()
{
    const QPalette palette = QGuiApplication::palette();
    const TPicture& pixels = form_->Pixels();
    QCOMPARE(pixels.Pixel(8, 16), palette.color(QPalette::Dark).rgb());
    QCOMPARE(pixels.Pixel(336, 104), palette.color(QPalette::Light).rgb());
    QCOMPARE(pixels.Pixel(100, 60), palette.color(QPalette::Button).rgb());
}

void TestQtFormWindow::windowSystemActivationsResetTheClockOnceOnly()
{
    form_->Model.SimTime = 5;
    Show();
    QCOMPARE(form_->Model.SimTime, 0.0);
    for (int i = 0; i < 10; ++i)
        form_->Timer1.Fire();

    // Minimising and restoring, or another window taking the focus and giving it back.
    QWidget& window = qt::Widget(*form_);
    window.showMinimized();
    window.showNormal();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Ten ticks of 0.05 since the reset.
    QCOMPARE_LT(std::abs(form_->Model.SimTime - 0.5), 1e-9);
}

// Typing, pasting and dropping are every front end's to refuse; these are keys a line edit
// takes besides: deleting and cutting.
void TestQtFormWindow::lineEditKeysDoNotChangeAReadOnlyBox()
{
    QLineEdit* edit = &qt::Widget(form_->Edit2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("180"));
    QCOMPARE(QString::fromStdString(form_->Edit2.Text()), QStringLiteral("180"));
}

// Shown, the offscreen platform gives the window a frame, which Width() and Height() include:
// a window resized to an outer size reports that size, and its client is the smaller.
void TestQtFormWindow::outerSizeTakesInTheFrame()
{
    auto oscillator = CreateFormObject<Vavedivurar::TForm1>();
    oscillator->Timer1.SetEnabled(false);
    QWidget& window = qt::Widget(*oscillator);
    oscillator->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(oscillator->Width(), 283);
    const QSize frame = window.frameGeometry().size() - window.size();
    QVERIFY(frame.width() > 0 || frame.height() > 0);
    window.resize(QSize(383, 383) - frame);
    QCOMPARE(oscillator->Width(), 383);
    QCOMPARE(oscillator->Height(), 383);
    QCOMPARE(oscillator->ClientWidth(), 383 - frame.width());
    QCOMPARE(oscillator->ClientHeight(), 383 - frame.height());
}

QTEST_MAIN(TestQtFormWindow)
#include "test_qtformwindow.moc"
