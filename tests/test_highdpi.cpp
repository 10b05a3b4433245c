// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows at a device-pixel ratio of 2 that Qt gives them (run with QT_SCALE_FACTOR=2):
// Qt's window and widgets keep the layout in logical pixels while the form draws at the
// device's, and the captions Qt's text rasteriser draws are as sharp as the rest, no pixel of a
// colour the picture does not use. That the forms' pictures are whole device blocks of their
// logical pixels is tested on the headless front end (tests/headless/test_highdensity.cpp).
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

// The oscillator's, whose captions are Qt's text.
void TestHighDpi::pictureIsSharpAtDeviceResolution_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Vavedivurar") << "Vavedivurar";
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
