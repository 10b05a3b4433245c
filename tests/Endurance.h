// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What long runs and event storms share: the measures that show nothing grows (heap bytes in
// use, resident memory, Qt objects), the storm's seed, and the things a user or the desktop can
// do to any window (resize it from 1 x 1 to 4000 x 3000, zoom it, hide, minimise, restore it, activate
// another window and come back, type, click, paste or drop onto it), drawn at random.
//
// A storm's seed comes from tests/StormSeed.h. Under AddressSanitizer the long runs take a
// tenth of their ticks: the sanitizer makes each tick several times slower.
#pragma once

#include <QPoint>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <memory>

namespace endurance {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderSanitizer = true;
#else
inline constexpr bool UnderSanitizer = false;
#endif

// A long run's number of ticks: all of them, or a tenth under the sanitizer.
constexpr int LongRunTicks(int ticks)
{
    return UnderSanitizer ? ticks / 10 : ticks;
}

// Bytes handed out by the allocator and not given back yet (the sanitizer's count under it).
// glibc counts the blocks its per-thread cache keeps for reuse as in use, a few kilobytes more
// with each new block size a run meets; the tests turn that cache off (GLIBC_TUNABLES in
// tests/CMakeLists.txt), so the count is exact.
std::size_t HeapInUse();
// What the heap in use may vary by between two like moments of a long run: room for a cache
// of Qt's to fill, while a leak of a few bytes every hundred ticks adds up to more.
inline constexpr std::size_t HeapSlack = std::size_t{16} * 1024;

// The process's resident memory in bytes.
std::size_t ResidentBytes();

// The Qt objects in the tree under root, root included, and every widget of the application.
int ObjectCount(const QObject& root);

// What is wrong, if anything, with the size of a form's picture for its window at `pixelRatio`
// (the screen's times the zoom): it must cover the window's device pixels, and reach past them
// by less than a logical pixel, as it is drawn in whole logical pixels.
QString PictureFitFaults(QSize picture, const QWidget& window, double pixelRatio);

// Window events any demo's window must take at any moment, drawn from `random`.
class WindowStorm {
public:
    WindowStorm(QWidget& window, QRandomGenerator& random);
    ~WindowStorm();
    WindowStorm(const WindowStorm&) = delete;
    WindowStorm& operator=(const WindowStorm&) = delete;

    // One event for the whole window: a resize, hiding and showing, minimising and restoring,
    // another window activated and this one again, a zoom key or F11 or Escape, or a turn of the
    // event loop (painting).
    void WindowEvent();
    // A key a user may press on `target`: arrows, page keys, Home, End, letters, digits, minus,
    // Delete, Backspace, Tab, Space, or an editing shortcut (cut, paste, undo).
    void KeyEvent(QWidget& target);
    // A click somewhere on `target`, with any of the mouse buttons but the right one.
    void ClickEvent(QWidget& target);
    // Text pasted (through the clipboard) or dragged and dropped onto `target`.
    void PasteOrDropEvent(QWidget& target);

    // What the last event was, for the report of a failing storm.
    QString LastEvent() const { return last_; }
    void SetLastEvent(const QString& event) { last_ = event; }

private:
    void ZoomEvent();
    QSize RandomSize();
    QString RandomText();

    QWidget& window_;
    QRandomGenerator& random_;
    std::unique_ptr<QWidget> other_;
    QString last_;
};

} // namespace endurance
