// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a virtual display with no window manager, in the hands of the desktop:
// closed as a window manager's close button closes it (WM_DELETE_WINDOW), at rest or in the
// middle of a storm of input from the X server's test devices (pointer moves, clicks, the
// wheel, held and released keys) while another client resizes, unmaps and maps its window, it
// ends with exit status 0, and with nothing on its error output: no warning from Qt either.
#include "tests/EndToEnd.h"
#include "tests/StormSeed.h"
#include "tests/XClient.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

class TestDesktopEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closingEndsTheProgramWithStatusZero_data();
    void closingEndsTheProgramWithStatusZero();

private:
    // The program's window, once it is shown.
    xcb_window_t WindowOf(const DemoRun& demo) const;
    // Random input and window changes, `count` events, a pause now and then so the program
    // takes them in while its timer runs. Buttons and keys pressed are released at the end.
    void Storm(xcb_window_t window, int count, QRandomGenerator& random);

    std::unique_ptr<XClient> x_;
};

void TestDesktopEndToEnd::initTestCase()
{
    x_ = std::make_unique<XClient>();
    QVERIFY2(x_->Connected(), "no X display");
}

xcb_window_t TestDesktopEndToEnd::WindowOf(const DemoRun& demo) const
{
    xcb_window_t window = XCB_WINDOW_NONE;
    // A slow start on a loaded machine gets time.
    for (int waited = 0; waited < 20000 && window == XCB_WINDOW_NONE; waited += 100) {
        QTest::qWait(100);
        window = x_->FindWindow(demo.ProcessId());
    }
    QTest::qWait(300);
    return window;
}

// Where each thread of the process waits in the kernel (its wait channel), a line each.
QStringList ThreadsWaiting(qint64 processId)
{
    QStringList lines;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(processId));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wchan(tasks.filePath(task + QStringLiteral("/wchan")));
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (wchan.open(QIODevice::ReadOnly) && comm.open(QIODevice::ReadOnly))
            lines << QStringLiteral("thread %1 (%2) waits in %3")
                         .arg(task, QString::fromLocal8Bit(comm.readAll()).trimmed(), QString::fromLocal8Bit(wchan.readAll()));
    }
    return lines;
}

// Keycodes of Xvfb's keyboard.
constexpr std::uint8_t KeycodeS = 39;
constexpr std::uint8_t KeycodeControlLeft = 37;
constexpr std::uint8_t KeycodeControlRight = 105;

void TestDesktopEndToEnd::Storm(xcb_window_t window, int count, QRandomGenerator& random)
{
    const QRect area = x_->Geometry(window);
    QList<std::uint8_t> buttons;
    QList<std::uint8_t> keys;
    for (int event = 1; event <= count; ++event) {
        switch (random.bounded(12)) {
        case 0:
        case 1:
        case 2: {
            // Mostly inside the window, now and then just outside it.
            const QRect reach = area.adjusted(-20, -20, 20, 20);
            x_->MovePointer(random.bounded(reach.left(), reach.right()), random.bounded(reach.top(), reach.bottom()));
            break;
        }
        case 3:
        case 4: {
            const auto button = static_cast<std::uint8_t>(random.bounded(1, 6));
            const bool press = !buttons.contains(button);
            x_->Button(button, press);
            press ? buttons.append(button) : void(buttons.removeOne(button));
            break;
        }
        case 5:
        case 6:
        case 7: {
            // Keycodes of the ordinary keys: letters, digits, arrows, Tab, Space, Delete ...
            const auto key = static_cast<std::uint8_t>(random.bounded(9, 120));
            const bool press = !keys.contains(key);
            // Never S and Ctrl down together (the server repeats a held key): Ctrl+S opens the save
            // dialog, which, being modal, holds the program open when its window is closed, as a
            // desktop's modal dialog does.
            const bool control = key == KeycodeControlLeft || key == KeycodeControlRight;
            const bool controlDown = keys.contains(KeycodeControlLeft) || keys.contains(KeycodeControlRight);
            if (press && ((key == KeycodeS && controlDown) || (control && keys.contains(KeycodeS))))
                break;
            x_->Key(key, press);
            press ? keys.append(key) : void(keys.removeOne(key));
            break;
        }
        case 8:
            x_->Resize(window, random.bounded(1, 1200), random.bounded(1, 900));
            break;
        case 9:
            x_->SetMapped(window, random.bounded(2) == 0);
            break;
        default:
            x_->Flush();
            QTest::qWait(random.bounded(1, 15));
            break;
        }
    }
    for (const std::uint8_t button : buttons)
        x_->Button(button, false);
    for (const std::uint8_t key : keys)
        x_->Key(key, false);
    x_->SetMapped(window, true);
    x_->Flush();
}

void TestDesktopEndToEnd::closingEndsTheProgramWithStatusZero_data()
{
    QTest::addColumn<int>("eventsBefore");
    QTest::addColumn<int>("eventsAfter");

    QTest::newRow("at rest") << 0 << 0;
    QTest::newRow("in a storm of input") << 3000 << 1000;
}

void TestDesktopEndToEnd::closingEndsTheProgramWithStatusZero()
{
    QFETCH(int, eventsBefore);
    QFETCH(int, eventsAfter);

    DemoRun demo(QProcess::ForwardedOutputChannel);
    QVERIFY2(demo.Started(), qPrintable(demo.Error()));
    const xcb_window_t window = WindowOf(demo);
    QVERIFY2(window != XCB_WINDOW_NONE, "the program's window did not appear");

    QRandomGenerator random(StormSeed());
    Storm(window, eventsBefore, random);
    QVERIFY2(demo.Running(), "the program ended before it was closed");
    x_->Close(window);
    Storm(window, eventsAfter, random);
    const QString ending = demo.Ending(20000);
    // Nothing went wrong on the way that Qt (or the sanitizer) would have reported.
    const QStringList errors = demo.ErrorOutput();
    // Still running: its windows say what holds it open (a dialog, a menu, a window shown again),
    // and where its threads wait, whether it is stuck or waiting for events.
    const QStringList windows = ending == QLatin1String("still running")
        ? x_->DescribeWindowsOf(demo.ProcessId()) + ThreadsWaiting(demo.ProcessId())
        : QStringList();
    QVERIFY2(ending == QLatin1String("exit status 0"),
             qPrintable(ending + u'\n' + windows.join(u'\n') + u'\n' + errors.join(u'\n')));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
}

QTEST_MAIN(TestDesktopEndToEnd)
#include "test_desktop_endtoend.moc"
