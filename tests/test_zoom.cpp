// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of zoom every front end shares, on the platform's core alone: the factors a user may
// ask for, the steps of the zoom keys, full screen and back, the fit of a form into a viewport
// and the logical client area that leaves; and where a finger's press counts as a spin arrow's.
#include "platform/core/DesktopZoom.h"
#include "platform/web/TouchAreas.h"
#include "platform/core/Zoom.h"
#include "tests/Pixels.h"

#include <QTest>

#include <array>
#include <optional>
#include <vector>

using pixels::ToQRect;

// Teaches Qt's metatype system the type, so that addColumn can store a value of it in a table row
// and QFETCH can get it back.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(TZoomCommand)

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills a table, then the slot without
    // the suffix runs once for each row.
    void factorsFromTextInRangeOnly_data();
    void factorsFromTextInRangeOnly();
    void keysStepThroughTheSteps_data();
    void keysStepThroughTheSteps();
    void fullScreenFitsAndLeavesWithTheZoomOfBefore();
    void fitKeepsTheWholeFormInView_data();
    void fitKeepsTheWholeFormInView();
    void logicalClientCoversTheViewport_data();
    void logicalClientCoversTheViewport();
    void spinArrowsReachIntoTheFreeSpaceAroundThem();
    void touchAreasStayInsideANarrowClient();
};

void TestZoom::factorsFromTextInRangeOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("factor");

    QTest::newRow("whole") << "2" << std::optional<double>(2);
    QTest::newRow("decimal point") << "1.5" << std::optional<double>(1.5);
    QTest::newRow("decimal comma, as Hungarian writes it") << "0,75" << std::optional<double>(0.75);
    QTest::newRow("least") << "0.5" << std::optional<double>(0.5);
    QTest::newRow("most") << "4.00" << std::optional<double>(4);
    QTest::newRow("empty") << "" << std::optional<double>();
    QTest::newRow("not a number") << "abc" << std::optional<double>();
    QTest::newRow("zero") << "0" << std::optional<double>();
    // Close misses on both sides, here 0.49 and below 4.001, pin the limits: neither may be
    // rounded into range.
    QTest::newRow("below the least") << "0.49" << std::optional<double>();
    QTest::newRow("above the most") << "9" << std::optional<double>();
    QTest::newRow("just above the most") << "4.001" << std::optional<double>();
    QTest::newRow("exponent") << "1e9" << std::optional<double>();
    QTest::newRow("negative") << "-2" << std::optional<double>();
    QTest::newRow("infinity") << "inf" << std::optional<double>();
    QTest::newRow("point without a fraction") << "2." << std::optional<double>();
    QTest::newRow("fraction without a whole part") << ".5" << std::optional<double>();
    QTest::newRow("trailing text") << "2x" << std::optional<double>();
    QTest::newRow("leading space") << " 2" << std::optional<double>();
    // The value would be 2, which is in range, so it is the length of the text that has it
    // refused.
    QTest::newRow("digits without end") << "0000000000002" << std::optional<double>();
}

void TestZoom::factorsFromTextInRangeOnly()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, factor);
    // Optionals compare exactly, without the tolerance QCOMPARE has for plain doubles. That works
    // because the expected factors, such as 0.75 and 1.5, have exact binary forms.
    QCOMPARE(zoom::Parse(text.toStdString()), factor);
}

// In goes to the next step above the current zoom and Out to the next below. The rows rely on
// steps at 1, 1.25, 1.5, 2 and 4, with 1 the lowest the keys step down to.
void TestZoom::keysStepThroughTheSteps_data()
{
    QTest::addColumn<QList<TZoomCommand>>("commands");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("zoom");

    using enum TZoomCommand;
    QTest::newRow("in twice") << QList{In, In} << 1.0 << 1.5;
    QTest::newRow("in to the most and no further") << QList{In, In, In, In, In, In, In, In} << 1.0 << 4.0;
    // The path is 1, 1.25, 1.5, 2 and back to 1.5.
    QTest::newRow("in and out again") << QList{In, In, In, Out} << 1.0 << 1.5;
    QTest::newRow("out from 1 stays") << QList{Out} << 1.0 << 1.0;
    QTest::newRow("reset from 3") << QList{Reset} << 3.0 << 1.0;
    // 1.7 lies between the steps 1.5 and 2, so In gives 2 and Out gives 1.5; the starting factor
    // itself is not returned to.
    QTest::newRow("in from a factor between steps") << QList{In} << 1.7 << 2.0;
    QTest::newRow("out from a factor between steps") << QList{Out} << 1.7 << 1.5;
    QTest::newRow("in from below the steps") << QList{In} << 0.5 << 1.0;
    // No step lies below 0.5, so Out must leave it alone; moving to the lowest step, 1, would
    // enlarge the form on a key that shrinks it.
    QTest::newRow("out from below the steps stays") << QList{Out} << 0.5 << 0.5;
}

void TestZoom::keysStepThroughTheSteps()
{
    QFETCH(QList<TZoomCommand>, commands);
    QFETCH(double, start);
    QFETCH(double, zoom);

    TDesktopZoom desktop(start);
    for (TZoomCommand command : commands)
        desktop.Apply(command);
    QCOMPARE(desktop.Zoom(), zoom);
    QVERIFY(!desktop.FullScreen());
}

// Follows one desktop through entering, fitting and leaving full screen. Apply's result is checked
// along the way: true where the command took effect, false where the current mode ignores it.
void TestZoom::fullScreenFitsAndLeavesWithTheZoomOfBefore()
{
    TDesktopZoom desktop(1);
    // Moves the zoom from 1 to 1.25, a value different from both the start and the later fits, so
    // the checks below can tell which one was restored.
    QVERIFY(desktop.Apply(TZoomCommand::In));
    QVERIFY(!desktop.Apply(TZoomCommand::LeaveFullScreen));

    QVERIFY(desktop.Apply(TZoomCommand::ToggleFullScreen));
    QVERIFY(desktop.FullScreen());
    // Toggling only changes the mode; the zoom that fills the screen is handed in afterwards
    // through Fit.
    desktop.Fit(2.5);
    QCOMPARE(desktop.Zoom(), 2.5);
    // The form fills the screen already: the zoom keys leave it so.
    QVERIFY(!desktop.Apply(TZoomCommand::In));
    QVERIFY(!desktop.Apply(TZoomCommand::Reset));
    QCOMPARE(desktop.Zoom(), 2.5);

    QVERIFY(desktop.Apply(TZoomCommand::LeaveFullScreen));
    QVERIFY(!desktop.FullScreen());
    QCOMPARE(desktop.Zoom(), 1.25);
    // Out of full screen a fit is for no one.
    desktop.Fit(3);
    QCOMPARE(desktop.Zoom(), 1.25);

    // The second round leaves by the toggle instead of LeaveFullScreen, and must restore 1.25 as
    // well, not the fit of 2.
    QVERIFY(desktop.Apply(TZoomCommand::ToggleFullScreen));
    desktop.Fit(2);
    QVERIFY(desktop.Apply(TZoomCommand::ToggleFullScreen));
    QCOMPARE(desktop.Zoom(), 1.25);
}

// The fit is the smaller of width / design width and height / design height. For the projector
// these are 1920 / 451 = 4.26 and 1080 / 418 = 2.58, so the height decides; for the upright phone
// 390 / 451 = 0.86 is less than 844 / 418 = 2.02, so the width does.
void TestZoom::fitKeepsTheWholeFormInView_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<double>("zoom");

    const QSize interference(451, 418);
    QTest::newRow("projector, the height limits") << 1920.0 << 1080.0 << interference << 1080.0 / 418;
    QTest::newRow("phone upright, the width limits") << 390.0 << 844.0 << interference << 390.0 / 451;
    QTest::newRow("phone on its side") << 844.0 << 390.0 << interference << 390.0 / 418;
    QTest::newRow("the design size") << 451.0 << 418.0 << interference << 1.0;
    QTest::newRow("a viewport of fractions") << 1092.8 << 614.4 << interference << 614.4 / 418;
    QTest::newRow("the oscillator on a projector") << 1920.0 << 1080.0 << QSize(283, 283) << 1080.0 / 283;
    // An empty viewport gives the floor of 1/16 instead of 0, which keeps the factor usable as a
    // divisor.
    QTest::newRow("no viewport at all") << 0.0 << 0.0 << interference << 1.0 / 16;
}

void TestZoom::fitKeepsTheWholeFormInView()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSize, design);
    QFETCH(double, zoom);

    const double fit = zoom::Fit(width, height, {design.width(), design.height()});
    QCOMPARE(fit, zoom);
    // The empty viewport is left out, since at the floor of 1/16 the form is still larger than
    // nothing.
    if (width > 0) {
        // The slack absorbs floating-point rounding: 451 * (390 / 451) may come out a hair above
        // 390.
        QVERIFY(design.width() * fit <= width + 1e-9);
        QVERIFY(design.height() * fit <= height + 1e-9);
    }
}

// Each side is the viewport's divided by the zoom, rounded up and at least 1. At 1.5, 677 / 1.5 =
// 451.33 becomes 452, while 627 / 1.5 is exactly 418 and stays.
void TestZoom::logicalClientCoversTheViewport_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("logical");

    // 1920 / 2.5837... is 743.1: rounded up, so that the picture reaches the right edge.
    QTest::newRow("projector fitted") << 1920.0 << 1080.0 << 1080.0 / 418 << QSize(744, 418);
    // The height is 844 * 451 / 390 = 976.01, hence 977. The width divides back to 451, and a
    // rounding error there must not push it up to 452.
    QTest::newRow("phone upright fitted") << 390.0 << 844.0 << 390.0 / 451 << QSize(451, 977);
    QTest::newRow("at 1") << 451.0 << 418.0 << 1.0 << QSize(451, 418);
    QTest::newRow("at 1.5") << 677.0 << 627.0 << 1.5 << QSize(452, 418);
    QTest::newRow("nothing is still a pixel") << 0.0 << 0.0 << 2.0 << QSize(1, 1);
}

void TestZoom::logicalClientCoversTheViewport()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, zoom);
    QFETCH(QSize, logical);

    const TSize size = zoom::LogicalSize(width, height, zoom);
    QCOMPARE(QSize(size.Width, size.Height), logical);
}

namespace {

// The Rividuzivozer window's controls that take input, and its spin arrows.
const std::array<TRect, 4> InterferenceInputs{Bounds(352, 32, 57, 26), Bounds(360, 120, 57, 26),
                                              Bounds(360, 168, 57, 26), Bounds(360, 200, 81, 17)};
// Each spin starts at x 417, exactly where its edit box ends (360 + 57). They cover y 120 to 141
// and 168 to 189, which leaves the gap of 27 between them.
const std::array<TRect, 2> InterferenceSpins{Bounds(417, 120, 15, 21), Bounds(417, 168, 15, 21)};

} // namespace

void TestZoom::spinArrowsReachIntoTheFreeSpaceAroundThem()
{
    const TRect client = Bounds(0, 0, 451, 418);
    const std::vector<TSpinTouchAreas> areas = SpinTouchAreas(InterferenceSpins, InterferenceInputs, client);
    QCOMPARE(areas.size(), std::size_t(2));

    // The edit boxes stop them on the left; the gap of 27 between the two spins is shared, 13
    // each; the check box stops the lower arrow of the second.
    QCOMPARE(ToQRect(areas[0].Up), QRect(417, 104, 31, 27));
    QCOMPARE(ToQRect(areas[0].Down), QRect(417, 131, 31, 23));
    QCOMPARE(ToQRect(areas[1].Up), QRect(417, 155, 31, 24));
    // Reaching 16 down would end at 205, but the check box begins at 200, so the height is 200 -
    // 179 = 21.
    QCOMPARE(ToQRect(areas[1].Down), QRect(417, 179, 31, 21));

    std::vector<TRect> touch;
    for (const TSpinTouchAreas& spin : areas)
        touch.insert(touch.end(), {spin.Up, spin.Down});
    // Tests each pair of areas once and each area against the inputs. Up and Down of a spin share
    // an edge, so Intersects must not count touching as overlapping.
    for (std::size_t i = 0; i < touch.size(); ++i) {
        for (const TRect& input : InterferenceInputs)
            QVERIFY(!Intersects(touch[i], input));
        for (std::size_t j = i + 1; j < touch.size(); ++j)
            QVERIFY(!Intersects(touch[i], touch[j]));
    }
}

void TestZoom::touchAreasStayInsideANarrowClient()
{
    // A window cut off just right of the arrows, and just above the first.
    const TRect client = Bounds(0, 115, 434, 300);
    const std::vector<TSpinTouchAreas> areas = SpinTouchAreas(InterferenceSpins, InterferenceInputs, client);
    // The client cuts the free reach: the right edge from 448 to 434 gives a width of 17, the top
    // from 104 to 115 a height of 16.
    QCOMPARE(ToQRect(areas[0].Up), QRect(417, 115, 17, 16));
    for (const TSpinTouchAreas& spin : areas) {
        // The overlap with the client equals the area itself only when the area lies wholly
        // inside.
        QCOMPARE(Overlap(spin.Up, client), spin.Up);
        QCOMPARE(Overlap(spin.Down, client), spin.Down);
    }
}

// Needs no application object, as the tests only call plain functions and classes.
QTEST_APPLESS_MAIN(TestZoom)
#include "test_zoom.moc"
