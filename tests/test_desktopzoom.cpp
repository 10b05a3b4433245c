// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop windows zoomed by their user, on a virtual 1920 x 1080 screen with no window
// manager (run by scripts/on-virtual-display.sh): the zoom keys step the zoom, and the window
// grows and shrinks with it around the same logical client area, its panels at their places
// times the zoom, its controls and their texts with them, and what screen readers are told
// unchanged; Ctrl+0 brings back the design size and the recorded panels; F11 fits the form to
// the screen and Escape or F11 leaves with the zoom of before; a window kept maximised or
// grown past the screen stays on it.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/WindowDesign.h"
#include "tests/EndToEnd.h"
#include "tests/Pixels.h"
#include "tests/RecordedPictures.h"
#include "Vavedivurar/Main.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QtMath>

#include <memory>

using namespace pixels;
using Rividuzivozer::TForm1;

Q_DECLARE_METATYPE(QList<Qt::Key>)

class TestDesktopZoom : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zoomKeysStepTheWindowAndItsPicture_data();
    void zoomKeysStepTheWindowAndItsPicture();
    void resetBringsBackTheDesignSizeAndTheRecordedPanels();
    void fullScreenFitsTheScreenAndLeavesAsBefore();
    void oscillatorRecentresInTheFullScreen();
    void dotsLeaveNothingBehindAtAnyZoom_data();
    void dotsLeaveNothingBehindAtAnyZoom();
    void maximisedWindowKeepsItsSize();
    void windowGrownPastTheScreenStaysOnIt();
    void keysQueuedBeforeTheCloseLeaveItClosed();
    void screenReadersHearTheSameAtEveryZoom();

private:
    // Presses a key with Ctrl, or F11 or Escape alone, where the form's keyboard focus is.
    void Press(Qt::Key key);
    // The window as the screen shows it now.
    static QImage Shown(const TForm& form);
    // What is wrong with the three panels' frames as the window shows them at its zoom.
    static QStringList PanelFaults(const TForm1& form);

    std::unique_ptr<TForm1> form_;
};

namespace {

constexpr QSize DesignClient(451, 418); // with no window manager, all of the outer size

QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

} // namespace

void TestDesktopZoom::init()
{
    form_ = CreateFormObject<TForm1>();
    form_->Timer1.SetEnabled(false);
    form_->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&qt::Widget(*form_)));
}

void TestDesktopZoom::cleanup()
{
    form_.reset();
}

void TestDesktopZoom::Press(Qt::Key key)
{
    const bool alone = key == Qt::Key_F11 || key == Qt::Key_Escape;
    // With no window manager no window is made active: the key goes to the window's focus.
    QWidget* focus = qt::Widget(*form_).focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, alone ? Qt::NoModifier : Qt::ControlModifier);
    QApplication::processEvents();
}

QImage TestDesktopZoom::Shown(const TForm& form)
{
    return qt::Widget(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QStringList TestDesktopZoom::PanelFaults(const TForm1& form)
{
    const QImage shown = Shown(form);
    const double zoom = qt::Window(form).Zoom();
    QStringList faults;
    for (const TBevel* bevel : {&form.Bevel1, &form.Bevel2, &form.Bevel3})
        faults += PanelFrameFaults(shown, ToQRect(bevel->BoundsRect()), zoom);
    return faults;
}

void TestDesktopZoom::zoomKeysStepTheWindowAndItsPicture_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<double>("zoom");

    QTest::newRow("Ctrl++ twice") << QList{Qt::Key_Plus, Qt::Key_Plus} << 1.5;
    QTest::newRow("Ctrl+= three times") << QList{Qt::Key_Equal, Qt::Key_Equal, Qt::Key_Equal} << 2.0;
    QTest::newRow("to 2.5 and back by one") << QList{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus,
                                                     Qt::Key_Minus}
                                            << 2.0;
    QTest::newRow("Ctrl+- at 1 stays") << QList{Qt::Key_Minus} << 1.0;
}

void TestDesktopZoom::zoomKeysStepTheWindowAndItsPicture()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(double, zoom);

    for (Qt::Key key : keys)
        Press(key);
    form_->Timer1.Fire();
    const QWidget& window = qt::Widget(*form_);
    QCOMPARE(qt::Window(*form_).Zoom(), zoom);
    // The same logical client area, the window z times as large.
    QCOMPARE(QSize(form_->ClientWidth(), form_->ClientHeight()), DesignClient);
    QCOMPARE_LT(std::abs(window.width() - DesignClient.width() * zoom), 1.0);
    QCOMPARE_LT(std::abs(window.height() - DesignClient.height() * zoom), 1.0);
    QCOMPARE(form_->Pixels().Ratio(), zoom);
    QCOMPARE(PanelFaults(*form_), QStringList());

    // The controls stand at their places times the zoom, in a font as much larger.
    const QLineEdit& edit = qt::Widget(form_->Edit1);
    QCOMPARE_LT(std::abs(edit.x() - 360 * zoom), 1.0);
    QCOMPARE_LT(std::abs(edit.width() - 57 * zoom), 1.0);
    QCOMPARE(edit.font().pixelSize(), qRound(16 * zoom));
    const QToolButton& up = qt::Arrow(form_->UpDown1, +1);
    QCOMPARE_LT(std::abs(up.mapTo(&window, QPoint(0, 0)).x() - 417 * zoom), 1.0);
}

void TestDesktopZoom::resetBringsBackTheDesignSizeAndTheRecordedPanels()
{
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus})
        Press(key);
    form_->Timer1.Fire();
    Press(Qt::Key_0);
    QCOMPARE(qt::Window(*form_).Zoom(), 1.0);
    QCOMPARE(qt::Widget(*form_).size(), DesignClient);

    // The run from the start, as the recording at ratio 1 has it at its tick 40.
    form_->Model.ResetClock();
    for (int tick = 1; tick <= 40; ++tick)
        form_->Timer1.Fire();
    QStringList line{QStringLiteral("40"), QStringLiteral("300"), QStringLiteral("180")};
    for (const TBevel* bevel : {&form_->Bevel1, &form_->Bevel2, &form_->Bevel3})
        line.append(PanelHash(form_->Pixels(), bevel->BoundsRect()));
    QVERIFY(RecordedPanelLines(1).contains(line.join(u' ')));
}

void TestDesktopZoom::fullScreenFitsTheScreenAndLeavesAsBefore()
{
    Press(Qt::Key_Plus);
    const QRect before = qt::Widget(*form_).geometry();
    Press(Qt::Key_F11);
    const QWidget& window = qt::Widget(*form_);
    const QRect screen = window.screen()->geometry();
    QCOMPARE(screen.size(), QSize(1920, 1080));
    QTRY_COMPARE(window.geometry(), screen);
    // The design size fits the height: 1080 / 418. The width over the zoom, rounded up, leaves
    // the form more room on the right.
    QCOMPARE(qt::Window(*form_).Zoom(), 1080.0 / 418);
    QCOMPARE(QSize(form_->ClientWidth(), form_->ClientHeight()), QSize(744, 418));
    form_->Timer1.Fire();
    QCOMPARE(PanelFaults(*form_), QStringList());

    // The form fills the screen already: the zoom keys leave it so.
    Press(Qt::Key_Plus);
    QCOMPARE(qt::Window(*form_).Zoom(), 1080.0 / 418);

    Press(Qt::Key_Escape);
    QTRY_COMPARE(window.geometry(), before);
    QCOMPARE(qt::Window(*form_).Zoom(), 1.25);
    Press(Qt::Key_F11);
    QTRY_COMPARE(window.geometry(), screen);
    Press(Qt::Key_F11);
    QTRY_COMPARE(window.geometry(), before);
    QCOMPARE(qt::Window(*form_).Zoom(), 1.25);
    form_->Timer1.Fire();
    QCOMPARE(PanelFaults(*form_), QStringList());
}

void TestDesktopZoom::oscillatorRecentresInTheFullScreen()
{
    form_.reset();
    auto oscillator = CreateFormObject<Vavedivurar::TForm1>();
    oscillator->Timer1.SetEnabled(false);
    oscillator->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&qt::Widget(*oscillator)));
    QTest::keyClick(&qt::Widget(*oscillator), Qt::Key_F11);
    QTRY_COMPARE(qt::Widget(*oscillator).size(), QSize(1920, 1080));

    // 1080 / 283 fits the height; the window's logical width is 1920 over that, rounded up.
    const double zoom = 1080.0 / 283;
    QCOMPARE(qt::Window(*oscillator).Zoom(), zoom);
    QCOMPARE(oscillator->Width(), 504);
    oscillator->Timer1.Fire();
    // The red line from cx - 100 to cx + 100 on row 27, about the new centre 252.
    const QImage shown = Shown(*oscillator);
    const int row = static_cast<int>(27 * zoom) + 1;
    QCOMPARE(shown.pixel(static_cast<int>(153 * zoom), row), Red);
    QCOMPARE(shown.pixel(static_cast<int>(351 * zoom), row), Red);
    QCOMPARE(shown.pixel(static_cast<int>(151 * zoom), row), White);
    QCOMPARE(shown.pixel(static_cast<int>(354 * zoom), row), White);
}

void TestDesktopZoom::dotsLeaveNothingBehindAtAnyZoom_data()
{
    QTest::addColumn<int>("zoomIns");
    QTest::newRow("1.25") << 1;
    QTest::newRow("1.5") << 2;
    QTest::newRow("2.5") << 4;
}

// A dot moved a pixel at a time over the white window, at a zoom whose device pixels do not
// fall on logical ones alike at every place: where it stood before is repainted whole.
void TestDesktopZoom::dotsLeaveNothingBehindAtAnyZoom()
{
    QFETCH(int, zoomIns);
    form_.reset();
    auto oscillator = CreateFormObject<Vavedivurar::TForm1>();
    oscillator->Timer1.SetEnabled(false);
    oscillator->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&qt::Widget(*oscillator)));
    for (int i = 0; i < zoomIns; ++i)
        QTest::keyClick(&qt::Widget(*oscillator), Qt::Key_Plus, Qt::ControlModifier);
    const double ratio = oscillator->Pixels().Ratio();
    QCOMPARE_GT(ratio, 1.0);

    TShape& dot = oscillator->Shape2;
    for (int step = 0; step < 24; ++step) {
        dot.SetLeft(60 + step);
        dot.SetTop(step % 2 == 0 ? 200 : 201);
        oscillator->Dispatch(nullptr);
        QStringList left;
        const TPicture& picture = oscillator->Pixels();
        const TDeviceRect dots[] = {raster::ToDevice(oscillator->Shape1.BoundsRect(), ratio),
                                    raster::ToDevice(dot.BoundsRect(), ratio)};
        for (int y = 0; y < picture.Height() && left.size() < 3; ++y)
            for (int x = 0; x < picture.Width() && left.size() < 3; ++x)
                if (picture.Pixel(x, y) != White && !dots[0].Contains({x, y}) && !dots[1].Contains({x, y}))
                    left.append(QStringLiteral("(%1, %2)").arg(x).arg(y));
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("at step %1: %2").arg(step).arg(left.join(u' '))));
    }
}

void TestDesktopZoom::maximisedWindowKeepsItsSize()
{
    QWidget& window = qt::Widget(*form_);
    window.setWindowState(Qt::WindowMaximized);
    const QSize size = window.size();
    Press(Qt::Key_Plus);
    QCOMPARE(window.size(), size);
    QCOMPARE(qt::Window(*form_).Zoom(), 1.25);
    QCOMPARE(form_->ClientWidth(), qCeil(size.width() / 1.25));
}

void TestDesktopZoom::windowGrownPastTheScreenStaysOnIt()
{
    QWidget& window = qt::Widget(*form_);
    window.move(1500, 700);
    for (int step = 0; step < 6; ++step)
        Press(Qt::Key_Plus);
    QCOMPARE(qt::Window(*form_).Zoom(), 4.0);
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(window.x())
                                                                         .arg(window.y())
                                                                         .arg(window.width())
                                                                         .arg(window.height())));
}

// A key the desktop sent before the window was closed reaches it after: the window stays closed
// (F11 showed it again in full screen, and the program ran on with no way to close it).
void TestDesktopZoom::keysQueuedBeforeTheCloseLeaveItClosed()
{
    QWidget& window = qt::Widget(*form_);
    QWidget* focus = window.focusWidget();
    QVERIFY(focus);
    QVERIFY(window.close());
    for (const Qt::Key key : {Qt::Key_F11, Qt::Key_Plus, Qt::Key_0}) {
        QTest::keyClick(focus, key, key == Qt::Key_F11 ? Qt::NoModifier : Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY2(!window.isVisible(), qPrintable(QKeySequence(key).toString()));
    }
    QCOMPARE(qt::Window(*form_).Zoom(), 1.0);
}

void TestDesktopZoom::screenReadersHearTheSameAtEveryZoom()
{
    auto heard = [this] {
        QStringList names;
        for (QWidget* widget : qt::Widget(*form_).findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            if (accessible)
                names.append(accessible->text(QAccessible::Name) + u'|' + accessible->text(QAccessible::Description));
        }
        names.sort();
        return names;
    };
    const QStringList atOne = heard();
    QCOMPARE_GT(atOne.size(), 10);
    for (int step = 0; step < 6; ++step) {
        Press(Qt::Key_Plus);
        QCOMPARE(heard(), atOne);
    }
    Press(Qt::Key_F11);
    QCOMPARE(heard(), atOne);
}

QTEST_MAIN(TestDesktopZoom)
#include "test_desktopzoom.moc"
