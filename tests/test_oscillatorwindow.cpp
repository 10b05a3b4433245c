// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscillator window on the offscreen platform: the scene driven tick by tick with the timer
// stopped, checked pixel by pixel at coordinates worked out by hand for the design size.
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
#include "tests/Pixels.h"
#include "Vavedivurar/Main.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>

using namespace pixels;
using Vavedivurar::Offsets;
using Vavedivurar::TForm1;

class TestOscillatorWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designLayout();
    void dotPositions_data();
    void dotPositions();
    void firstTrailSegment();
    void scenePixels_data();
    void scenePixels();
    void captions_data();
    void captions();
    void captionFont();
    void repaintedAreasComeBackAndTrailGoesOn();
    void resizeMovesTheCentre();

private:
    TPixel At(int x, int y) const { return form_->Pixels().Pixel(x, y); }
    bool HasColorIn(const QRect& area, TPixel color) const { return pixels::HasColorIn(form_->Pixels(), color, area); }

    std::unique_ptr<TForm1> form_;
};

void TestOscillatorWindow::init()
{
    form_ = CreateFormObject<TForm1>();
    QVERIFY(form_->Timer1.Enabled());
    form_->Timer1.SetEnabled(false);
    QCOMPARE(form_->Pixels().Ratio(), 1.0);
}

void TestOscillatorWindow::cleanup()
{
    form_.reset();
}

void TestOscillatorWindow::designLayout()
{
    const QWidget& window = qt::Widget(*form_);
    QCOMPARE(window.windowTitle(), QStringLiteral("Harmonikus oszcillátor"));
    QCOMPARE(window.pos(), QPoint(200, 150));
    QCOMPARE(form_->Width(), 283);
    QCOMPARE(form_->Height(), 283);
    QCOMPARE(form_->Color(), clWhite);
    QCOMPARE(form_->Timer1.Interval(), 10);
    QCOMPARE(ToQRect(form_->Shape1.BoundsRect()), QRect(128, 24, 8, 8));
    QCOMPARE(ToQRect(form_->Shape2.BoundsRect()), QRect(129, 32, 7, 7));
    // The creation event has run: clock and trail at their start.
    QCOMPARE(form_->Model.SimTime, 0.0);
    QCOMPARE(form_->Model.TrailX, 0);
    QCOMPARE(form_->Model.TrailY, 50);
}

void TestOscillatorWindow::dotPositions_data()
{
    QTest::addColumn<double>("clockBefore");
    QTest::addColumn<int>("redLeft");
    QTest::addColumn<int>("blueLeft");
    QTest::addColumn<int>("blueTop");

    // sin(2t)·100 = 1.99986…, cos(2t)·50 = 49.990…
    QTest::newRow("first tick") << 0.0 << 139 << 139 << 187;
    // The clock that puts the dots at offset -1.5 over the top of the ellipse, less one tick:
    // the red dot truncates 136.5, the blue one adds -1 to 138.
    QTest::newRow("offset -1.5: red truncates the sum, blue the offset")
        << (std::numbers::pi + std::asin(0.015)) / 2 - 0.01 << 136 << 137 << 89;
}

void TestOscillatorWindow::dotPositions()
{
    QFETCH(double, clockBefore);
    QFETCH(int, redLeft);
    QFETCH(int, blueLeft);
    QFETCH(int, blueTop);

    form_->Model.SimTime = clockBefore;
    form_->Timer1.Fire();

    QCOMPARE(ToQRect(form_->Shape1.BoundsRect()), QRect(redLeft, 24, 8, 8));
    QCOMPARE(ToQRect(form_->Shape2.BoundsRect()), QRect(blueLeft, blueTop, 7, 7));

    // Each dot painted where it now stands: outline on its left and right edges, fill inside,
    // nothing of it just outside.
    QCOMPARE(At(redLeft - 1, 28), White);
    QCOMPARE(At(redLeft, 28), Black);
    QCOMPARE(At(redLeft + 4, 28), Red);
    QCOMPARE(At(redLeft + 7, 28), Black);
    QCOMPARE(At(redLeft + 8, 28), White);
    QCOMPARE(At(blueLeft - 1, blueTop + 3), White);
    QCOMPARE(At(blueLeft, blueTop + 3), Black);
    QCOMPARE(At(blueLeft + 3, blueTop + 3), Blue);
    QCOMPARE(At(blueLeft + 6, blueTop + 3), Black);
    QCOMPARE(At(blueLeft + 7, blueTop + 3), White);
}

void TestOscillatorWindow::firstTrailSegment()
{
    form_->Timer1.Fire();

    // From the creation point (141, 191) to (141 - 7, 141 + 49). Its start lies in the blue
    // dot's new box (139..145, 187..193), repainted after the handler: the dot covers it there.
    QCOMPARE(At(134, 190), Black);
    QVERIFY(At(136, 190) == Black || At(136, 191) == Black);
    QCOMPARE(At(133, 190), White);
    QCOMPARE(At(141, 191), Blue);
    QCOMPARE(At(140, 191), Blue);
}

void TestOscillatorWindow::scenePixels_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<TPixel>("color");

    QTest::newRow("red line left end") << QPoint(41, 27) << Red;
    QTest::newRow("red line right end") << QPoint(241, 27) << Red;
    QTest::newRow("red line between its ends") << QPoint(200, 27) << Red;
    QTest::newRow("left of the red line") << QPoint(40, 27) << White;
    QTest::newRow("right of the red line") << QPoint(242, 27) << White;
    QTest::newRow("red line one pixel thick") << QPoint(200, 28) << White;
    QTest::newRow("red line erased where the dot left") << QPoint(130, 27) << White;
    QTest::newRow("position axis left end") << QPoint(10, 141) << Black;
    QTest::newRow("position axis right end") << QPoint(263, 141) << Black;
    QTest::newRow("left of the position axis") << QPoint(9, 141) << White;
    QTest::newRow("right of the position axis") << QPoint(264, 141) << White;
    QTest::newRow("momentum axis top") << QPoint(141, 45) << Black;
    QTest::newRow("momentum axis bottom") << QPoint(141, 243) << Black;
    QTest::newRow("above the momentum axis") << QPoint(141, 44) << White;
    QTest::newRow("below the momentum axis") << QPoint(141, 244) << White;
    QTest::newRow("momentum axis one pixel thick") << QPoint(142, 100) << White;
    QTest::newRow("blue dot's design place repainted") << QPoint(132, 35) << White;
}

void TestOscillatorWindow::scenePixels()
{
    QFETCH(QPoint, point);
    QFETCH(TPixel, color);

    form_->Timer1.Fire();
    QCOMPARE(At(point.x(), point.y()), color);
}

void TestOscillatorWindow::captions_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<TPixel>("color");

    QTest::newRow("x of the line") << QRect(246, 18, 12, 16) << Red;
    QTest::newRow("configuration space") << QRect(5, 2, 40, 16) << Red;
    QTest::newRow("p of the momentum axis") << QRect(146, 50, 12, 16) << Black;
    QTest::newRow("x of the position axis") << QRect(253, 143, 12, 16) << Black;
    QTest::newRow("phase space") << QRect(20, 50, 40, 16) << Black;
}

void TestOscillatorWindow::captions()
{
    QFETCH(QRect, cell);
    QFETCH(TPixel, color);

    QVERIFY(!HasColorIn(cell, color));
    form_->Timer1.Fire();
    QVERIFY(HasColorIn(cell, color));
}

void TestOscillatorWindow::captionFont()
{
    form_->Timer1.Fire();
    QCOMPARE(QString::fromStdString(form_->Canvas.Font.Name), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form_->Canvas.Font.Size, 12);
    QCOMPARE(form_->Canvas.Font.Style, fsBold | fsItalic);
    // 16-pixel bold letters carry the long caption well past x = 230; the window's 11-pixel
    // regular font would end it near 170.
    QVERIFY(HasColorIn(QRect(230, 2, 25, 16), Red));
}

void TestOscillatorWindow::repaintedAreasComeBackAndTrailGoesOn()
{
    form_->Timer1.Fire();
    QCOMPARE(At(130, 27), White);
    QCOMPARE(At(138, 190), White);

    form_->Timer1.Fire();
    form_->Timer1.Fire();
    // The line is drawn again over the red dot's design place; the trail has run forward
    // through (136, 190) to (138, 190), clear of the dot's boxes at left 141 and 143.
    QCOMPARE(At(130, 27), Red);
    QCOMPARE(At(138, 190), Black);
    QCOMPARE(ToQRect(form_->Shape2.BoundsRect()), QRect(143, 187, 7, 7));
}

void TestOscillatorWindow::resizeMovesTheCentre()
{
    // Shown, so that the resize reaches the retained pixels; the offscreen platform then gives
    // the window a frame, which Width() and Height() include.
    QWidget& window = qt::Widget(*form_);
    form_->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(form_->Width(), 283);
    form_->Timer1.Fire();

    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(QSize(383, 383) - frame);
    QCOMPARE(form_->Width(), 383);
    QCOMPARE(form_->Height(), 383);
    form_->Timer1.Fire();

    // The new centre is (191, 191): line, axes and captions round it.
    QCOMPARE(At(291, 27), Red);
    QCOMPARE(At(292, 27), White);
    QCOMPARE(At(191, 45), Black);
    QCOMPARE(At(191, 343), Black);
    QCOMPARE(At(363, 191), Black);
    QVERIFY(HasColorIn(QRect(296, 18, 12, 16), Red));
    QCOMPARE(ToQRect(form_->Shape2.BoundsRect()), QRect(191, 237, 7, 7));
    // The second trail segment, (-7, 49) to (-5, 49) from the new centre.
    QCOMPARE(At(184, 240), Black);
    QCOMPARE(At(186, 240), Black);
    // Nothing joins it to the first segment's end at (134, 190).
    QCOMPARE(At(146, 202), White);
    QCOMPARE(At(159, 215), White);
    QCOMPARE(At(171, 227), White);
    // What was drawn round the old centre stays.
    QCOMPARE(At(134, 190), Black);
    QCOMPARE(At(41, 27), Red);
    QCOMPARE(At(141, 45), Black);
    QCOMPARE(At(263, 141), Black);
    QVERIFY(HasColorIn(QRect(246, 18, 12, 16), Red));
}

QTEST_MAIN(TestOscillatorWindow)
#include "test_oscillatorwindow.moc"
