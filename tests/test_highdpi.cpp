// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows at a device-pixel ratio of 2 (run with QT_SCALE_FACTOR=2): the same layout and
// picture in logical pixels, drawn sharp at device resolution. Each logical pixel the windows'
// own tests check at ratio 1 is here a 2 x 2 block of one colour, so a line of width 2 is 4
// device pixels wide; no pixel has a colour the picture does not use, so nothing is blurred;
// and slopes and letters step by single device pixels, so the picture was not drawn at ratio 1
// and scaled up.
#include "platform/core/Application.h"
#include "platform/core/Colors.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/WindowDesign.h"
#include "tests/Pixels.h"
#include "Vavedivurar/Main.h"
#include "Vavedivurar/WindowDesign.h"

#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

using namespace pixels;

namespace {

constexpr qreal Ratio = 2;

// A window of the demo, with the timer stopped so that the test drives it.
struct DemoWindow {
    std::unique_ptr<TForm> form;
    std::function<void()> tick;
    // Ticks that bring the window to a picture its own tests check at ratio 1.
    int ticks;
    TRect design;
    QSet<TPixel> palette;
};

DemoWindow Interference()
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Timer1.SetEnabled(false);
    auto* timer = &form->Timer1;
    // A whole cycle: the wrapping tick paints the panels at clock 0, where the curve's points
    // are known.
    return {std::move(form), [timer] { timer->Fire(); }, 200, Rividuzivozer::DesignPlace,
            {ColorToRGB(clBtnFace), ColorToRGB(clBtnShadow), ColorToRGB(clBtnHighlight), White, Black, Red, Blue,
             Purple}};
}

DemoWindow Oscillator()
{
    auto form = CreateFormObject<Vavedivurar::TForm1>();
    form->Timer1.SetEnabled(false);
    auto* timer = &form->Timer1;
    return {std::move(form), [timer] { timer->Fire(); }, 1, Vavedivurar::DesignPlace, {White, Black, Red, Blue}};
}

// The window shown and run to its known picture, as a user would see it.
DemoWindow Start(const QString& window)
{
    DemoWindow demo = window == QLatin1String("Rividuzivozer") ? Interference() : Oscillator();
    demo.form->Show();
    if (!QTest::qWaitForWindowExposed(&qt::Widget(*demo.form)))
        return {};
    for (int tick = 0; tick < demo.ticks; ++tick)
        demo.tick();
    return demo;
}

// The colours of the device pixels that make up one logical pixel.
QSet<TPixel> BlockColors(const TPicture& pixels, QPoint logical)
{
    QSet<TPixel> colors;
    for (int dy = 0; dy < Ratio; ++dy)
        for (int dx = 0; dx < Ratio; ++dx)
            colors.insert(pixels.Pixel(logical.x() * Ratio + dx, logical.y() * Ratio + dy));
    return colors;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void layoutStaysInLogicalPixels_data();
    void layoutStaysInLogicalPixels();
    void logicalPixelsAreWholeDeviceBlocks_data();
    void logicalPixelsAreWholeDeviceBlocks();
    void pictureIsSharpAtDeviceResolution_data();
    void pictureIsSharpAtDeviceResolution();

private:
    static void AddWindows();
};

void TestHighDpi::AddWindows()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Rividuzivozer") << "Rividuzivozer";
    QTest::newRow("Vavedivurar") << "Vavedivurar";
}

void TestHighDpi::layoutStaysInLogicalPixels_data()
{
    AddWindows();
}

void TestHighDpi::layoutStaysInLogicalPixels()
{
    QFETCH(QString, window);
    const DemoWindow demo = Start(window);
    QVERIFY2(demo.form, "the window was not shown");

    const QWidget& form = qt::Widget(*demo.form);
    QCOMPARE(form.devicePixelRatioF(), Ratio);
    QCOMPARE(demo.form->Width(), demo.design.Width());
    QCOMPARE(demo.form->Height(), demo.design.Height());
    const TPicture& pixels = demo.form->Pixels();
    QCOMPARE(pixels.Ratio(), Ratio);
    QCOMPARE(QSize(pixels.Width(), pixels.Height()), form.size() * Ratio);
    if (auto* edit = form.findChild<QWidget*>(QStringLiteral("Edit1")))
        QCOMPARE(edit->geometry(), QRect(360, 120, 57, 26));
}

void TestHighDpi::logicalPixelsAreWholeDeviceBlocks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("logical");
    QTest::addColumn<TPixel>("color");

    // Panel 1's frame, width 2: logical rows 15 and 16, so device rows 30 to 33.
    QTest::newRow("above panel 1's frame") << "Rividuzivozer" << QPoint(100, 14) << ColorToRGB(clBtnFace);
    QTest::newRow("panel 1's frame, upper row") << "Rividuzivozer" << QPoint(100, 15) << Black;
    QTest::newRow("panel 1's frame, lower row") << "Rividuzivozer" << QPoint(100, 16) << Black;
    QTest::newRow("inside panel 1") << "Rividuzivozer" << QPoint(100, 17) << White;
    // Its left side, columns 7 and 8.
    QTest::newRow("left of panel 1's frame") << "Rividuzivozer" << QPoint(6, 80) << ColorToRGB(clBtnFace);
    QTest::newRow("panel 1's left frame") << "Rividuzivozer" << QPoint(7, 80) << Black;
    QTest::newRow("panel 1's left frame, inner column") << "Rividuzivozer" << QPoint(8, 80) << Black;
    QTest::newRow("right of panel 1's left frame") << "Rividuzivozer" << QPoint(9, 80) << White;
    // Wave 1 at clock 0 passes through these points.
    QTest::newRow("wave 1 at column 0") << "Rividuzivozer" << QPoint(38, 60) << Red;
    QTest::newRow("wave 1 at column 1") << "Rividuzivozer" << QPoint(39, 45) << Red;
    QTest::newRow("wave 1 at column 2") << "Rividuzivozer" << QPoint(40, 32) << Red;
    QTest::newRow("wave 1 at column 3") << "Rividuzivozer" << QPoint(41, 23) << Red;
    QTest::newRow("wave 1 at column 4") << "Rividuzivozer" << QPoint(42, 21) << Red;
    // The sum is flat on panel 3's axis at the start values.
    QTest::newRow("sum on its axis") << "Rividuzivozer" << QPoint(200, 296) << Purple;

    // The red line, width 1: logical row 27 only, so device rows 54 and 55.
    QTest::newRow("above the red line") << "Vavedivurar" << QPoint(200, 26) << White;
    QTest::newRow("red line") << "Vavedivurar" << QPoint(200, 27) << Red;
    QTest::newRow("below the red line") << "Vavedivurar" << QPoint(200, 28) << White;
    QTest::newRow("red line's left end") << "Vavedivurar" << QPoint(41, 27) << Red;
    QTest::newRow("left of the red line") << "Vavedivurar" << QPoint(40, 27) << White;
    QTest::newRow("momentum axis") << "Vavedivurar" << QPoint(141, 100) << Black;
    QTest::newRow("right of the momentum axis") << "Vavedivurar" << QPoint(142, 100) << White;
    QTest::newRow("position axis's right end") << "Vavedivurar" << QPoint(263, 141) << Black;
    // After the first tick the dots stand at red (139, 24) and blue (139, 187), 8 and 7 wide.
    QTest::newRow("red dot's outline") << "Vavedivurar" << QPoint(139, 28) << Black;
    QTest::newRow("red dot's fill") << "Vavedivurar" << QPoint(143, 28) << Red;
    QTest::newRow("left of the red dot") << "Vavedivurar" << QPoint(138, 28) << White;
    QTest::newRow("red dot's right outline") << "Vavedivurar" << QPoint(146, 28) << Black;
    QTest::newRow("right of the red dot") << "Vavedivurar" << QPoint(147, 28) << White;
    QTest::newRow("blue dot's fill") << "Vavedivurar" << QPoint(142, 190) << Blue;
    QTest::newRow("left of the blue dot") << "Vavedivurar" << QPoint(138, 188) << White;
    QTest::newRow("first trail segment's end") << "Vavedivurar" << QPoint(134, 190) << Black;
}

void TestHighDpi::logicalPixelsAreWholeDeviceBlocks()
{
    QFETCH(QString, window);
    QFETCH(QPoint, logical);
    QFETCH(TPixel, color);
    const DemoWindow demo = Start(window);
    QVERIFY2(demo.form, "the window was not shown");

    QCOMPARE(BlockColors(demo.form->Pixels(), logical), QSet<TPixel>{color});
}

void TestHighDpi::pictureIsSharpAtDeviceResolution_data()
{
    AddWindows();
}

void TestHighDpi::pictureIsSharpAtDeviceResolution()
{
    QFETCH(QString, window);
    const DemoWindow demo = Start(window);
    QVERIFY2(demo.form, "the window was not shown");
    const TPicture& pixels = demo.form->Pixels();

    int finerThanLogical = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const TPixel pixel = pixels.Pixel(x, y);
            if (!demo.palette.contains(pixel))
                QFAIL(qPrintable(QStringLiteral("colour %1 at device (%2, %3)").arg(pixel, 8, 16).arg(x).arg(y)));
        }
    }
    for (int y = 0; y + 1 < pixels.Height() / Ratio; ++y)
        for (int x = 0; x + 1 < pixels.Width() / Ratio; ++x)
            finerThanLogical += BlockColors(pixels, QPoint(x, y)).size() > 1;
    QCOMPARE_GT(finerThanLogical, 100);
}

QTEST_MAIN(TestHighDpi)
#include "test_highdpi.moc"
