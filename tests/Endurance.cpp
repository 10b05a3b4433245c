// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/Endurance.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>

#include <cmath>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes it handed out; GCC ships no header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace endurance {

// Measures what this process holds in memory and in Qt objects, and throws random events at a
// window, so that a test can compare the measures before and after. A WindowStorm takes all its
// choices from the caller's generator, so the same seed and the same calls repeat the same draws.
// Each event notes itself in last_ before it acts, so the note names the right event even when the
// action fails midway.
std::size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that glibc maps directly are counted in hblkhd and not in uordblks, so the sum
    // covers both.
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t ResidentBytes()
{
    // statm: total and resident size, in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field is the resident size: 1200 pages of 4096 bytes give 4915200. Zero stands
    // for a measure that could not be read.
    return fields.size() < 2 ? 0 : fields.at(1).toULongLong() * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

int ObjectCount(const QObject& root)
{
    // findChildren searches the whole tree but leaves out root, hence the 1. A widget below root
    // counts twice, here and in allWidgets, so use the number to compare two moments, not as a
    // total.
    return static_cast<int>(root.findChildren<QObject*>().size()) + 1
        + static_cast<int>(QApplication::allWidgets().size());
}

// Keeps references only: the window and the generator must outlive the storm. The second window
// has no parent, so it is a top-level one that can take the activation away.
WindowStorm::WindowStorm(QWidget& window, QRandomGenerator& random)
    : window_(window)
    , random_(random)
    , other_(std::make_unique<QWidget>())
{
    other_->setWindowTitle(QStringLiteral("another program"));
    other_->resize(200, 100);
}

WindowStorm::~WindowStorm() = default;

QSize WindowStorm::RandomSize()
{
    // Pictures of projector sizes cost a hundred milliseconds each: now and then only.
    const int draw = random_.bounded(100);
    // Of 100 draws, 0 gives the largest size, 1 any size up to it, 2 to 7 a single pixel, and the
    // other 92 an ordinary size.
    if (draw == 0)
        return QSize(4000, 3000);
    // The upper bound is exclusive: 4001 lets the width reach 4000.
    if (draw == 1)
        return QSize(random_.bounded(1, 4001), random_.bounded(1, 3001));
    if (draw < 8)
        return QSize(1, 1);
    return QSize(random_.bounded(1, 700), random_.bounded(1, 600));
}

QString WindowStorm::RandomText()
{
    // Inputs that number fields find hard: a lone sign, spaces around digits, an exponent, nothing
    // at all, letters outside ASCII, and 3000000000, which is past the 2147483647 of a 32-bit int.
    static const QStringList texts{QStringLiteral("-"), QStringLiteral("999"), QStringLiteral("-0"),
                                   QStringLiteral("abc"), QStringLiteral(" 12 "), QStringLiteral("1e9"),
                                   QStringLiteral("3000000000"), QString(), QStringLiteral("árvíztűrő")};
    return texts.at(random_.bounded(static_cast<int>(texts.size())));
}

void WindowStorm::WindowEvent()
{
    // Resizing has two of the seven draws; 6 falls to the default, which only runs the event loop.
    switch (random_.bounded(7)) {
    case 0:
    case 1: {
        const QSize size = RandomSize();
        last_ = QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height());
        window_.resize(size);
        break;
    }
    case 2:
        last_ = QStringLiteral("hide and show");
        window_.hide();
        // The hiding is processed before the showing begins, so the window goes through both
        // states. The cases below do likewise.
        QApplication::processEvents();
        window_.show();
        break;
    case 3:
        last_ = QStringLiteral("minimise and restore");
        window_.showMinimized();
        QApplication::processEvents();
        window_.showNormal();
        break;
    case 4:
        last_ = QStringLiteral("another window activated, then this one");
        other_->show();
        other_->activateWindow();
        QApplication::processEvents();
        window_.activateWindow();
        break;
    case 5:
        ZoomEvent();
        break;
    default:
        last_ = QStringLiteral("event loop");
        break;
    }
    // What the event set off is handled before returning, while last_ still names it.
    QApplication::processEvents();
}

void WindowStorm::ZoomEvent()
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const QList<Key> keys{{Qt::Key_Plus, Qt::ControlModifier, "Ctrl++"},
                                 {Qt::Key_Equal, Qt::ControlModifier, "Ctrl+="},
                                 {Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-"},
                                 {Qt::Key_0, Qt::ControlModifier, "Ctrl+0"},
                                 {Qt::Key_F11, Qt::NoModifier, "F11"},
                                 {Qt::Key_Escape, Qt::NoModifier, "Escape"}};
    const Key& key = keys.at(random_.bounded(static_cast<int>(keys.size())));
    // Where the keyboard focus is, as a user presses it.
    QWidget* focus = window_.focusWidget();
    // With no focus widget the window itself gets the key.
    QWidget& target = focus ? *focus : window_;
    last_ = QStringLiteral("%1 on %2").arg(QLatin1String(key.name), target.objectName());
    QTest::keyClick(&target, key.key, key.modifiers);
}

// Returns an empty string when the picture fits. For a window of 301 x 200 at ratio 1.5 with no
// zoom, the device size is 452 x 300 (451.5 rounded) and the allowance is 2: a width of 453
// passes, while 451 and 455 are faults.
QString PictureFitFaults(QSize picture, const QWidget& window, double pixelRatio)
{
    const QSize device = (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
    // Less than a logical pixel more than the window: it is drawn in whole logical pixels.
    const int most = static_cast<int>(std::ceil(pixelRatio));
    const QSize over = picture - device;
    if (over.width() < 0 || over.height() < 0 || over.width() > most || over.height() > most)
        return QStringLiteral("a picture of %1 x %2 for a window of %3 x %4 device pixels at ratio %5")
            .arg(picture.width())
            .arg(picture.height())
            .arg(device.width())
            .arg(device.height())
            .arg(pixelRatio);
    return {};
}

void WindowStorm::KeyEvent(QWidget& target)
{
    static const QList<Qt::Key> keys{Qt::Key_Up,     Qt::Key_Down,  Qt::Key_PageUp, Qt::Key_PageDown,
                                     Qt::Key_Home,   Qt::Key_End,   Qt::Key_A,      Qt::Key_Z,
                                     Qt::Key_0,      Qt::Key_7,     Qt::Key_Minus,  Qt::Key_Delete,
                                     Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return,
                                     Qt::Key_P,      Qt::Key_L};
    // Drawn even when a shortcut then takes its place. Moving or skipping a draw changes every
    // later event of a given seed.
    const Qt::Key key = keys.at(random_.bounded(static_cast<int>(keys.size())));
    // Now and then with Ctrl: cut, paste, undo and redo on the letters X, V, Z, Y, and a copy: the
    // picture's where no text is selected.
    static const QList<Qt::Key> shortcuts{Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Y, Qt::Key_C};
    if (random_.bounded(8) == 0) {
        const Qt::Key shortcut = shortcuts.at(random_.bounded(static_cast<int>(shortcuts.size())));
        // The key is noted by its number in Qt::Key: X appears as 88.
        last_ = QStringLiteral("Ctrl+key %1 on %2").arg(shortcut).arg(target.objectName());
        QTest::keyClick(&target, shortcut, Qt::ControlModifier);
        return;
    }
    last_ = QStringLiteral("key %1 on %2").arg(key).arg(target.objectName());
    QTest::keyClick(&target, key);
}

void WindowStorm::ClickEvent(QWidget& target)
{
    // Left is listed twice, so it comes up two times in three.
    static const QList<Qt::MouseButton> buttons{Qt::LeftButton, Qt::LeftButton, Qt::MiddleButton};
    const Qt::MouseButton button = buttons.at(random_.bounded(static_cast<int>(buttons.size())));
    // A bound must be positive, so an empty target counts as one pixel wide or high.
    const QPoint at(random_.bounded(std::max(target.width(), 1)), random_.bounded(std::max(target.height(), 1)));
    // The click goes to the control under the point, as the window system would send it.
    QWidget* hit = target.childAt(at);
    QWidget& receiver = hit ? *hit : target;
    // The receiver needs the point in its own coordinates: (120, 45) on the target is (20, 5) in a
    // child standing at (100, 40). The note keeps the target's coordinates.
    const QPoint local = hit ? hit->mapFrom(&target, at) : at;
    last_ = QStringLiteral("click %1 at (%2, %3) on %4").arg(button).arg(at.x()).arg(at.y()).arg(receiver.objectName());
    if (random_.bounded(4) == 0)
        QTest::mouseDClick(&receiver, button, Qt::NoModifier, local);
    else
        QTest::mouseClick(&receiver, button, Qt::NoModifier, local);
}

void WindowStorm::PasteOrDropEvent(QWidget& target)
{
    const QString text = RandomText();
    if (random_.bounded(2) == 0) {
        last_ = QStringLiteral("paste \"%1\" into %2").arg(text, target.objectName());
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
        // Both paste shortcuts are sent, so a target that answers to both takes the text twice.
        QTest::keyClick(&target, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    }
    last_ = QStringLiteral("drop \"%1\" onto %2").arg(text, target.objectName());
    // The events only point to this data. It can live on the stack because sendEvent returns after
    // the target has handled the event.
    QMimeData dropped;
    dropped.setText(text);
    const QPoint at(target.width() / 2, target.height() / 2);
    // Enter, move and drop follow in the order of a real drag. The drop is sent whether or not the
    // target accepted the first two.
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
}

} // namespace endurance
