// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window with a demo's design place, size and timer interval, which on every tick
// shows again part of a picture made once at start: the whole window, or one square of as many
// pixels as the demo changes a tick; or, idle, shows its picture once and has no timer at all.
// Nothing is computed or drawn per tick, and the picture reaches the screen as in Qt's Scribble
// example, so what this program costs a tick, and what the display server spends on it, is the
// floor under a demo doing the same through Qt (and, idle, under a demo that is paused).
//   floor_window interference|oscillator whole|idle [--zoom Z]
//   floor_window interference|oscillator square PIXELS [--zoom Z]
// With --zoom, the window is Z times the design size, as a demo started with the same zoom.
// Its ticks are logged under the demos' own category (demos.timer), so the benchmark counts
// them the same way.
#include "platform/core/Geometry.h"
#include "Rividuzivozer/WindowDesign.h"
#include "Vavedivurar/WindowDesign.h"

#include <QApplication>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>

namespace {

Q_LOGGING_CATEGORY(lcTimer, "demos.timer", QtInfoMsg)

class FloorWindow : public QWidget {
public:
    FloorWindow(const TRect& place, int intervalMs, const QRect& shownEachTick)
        : shownEachTick_(shownEachTick)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(place.Left, place.Top, place.Width(), place.Height());
        picture_ = QImage(size(), QImage::Format_RGB32);
        QPainter painter(&picture_);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::darkCyan);
        painter.fillRect(picture_.rect(), gradient);
        painter.end();

        if (shownEachTick_.isEmpty())
            return;
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QRect dirty = event->rect();
        painter.drawImage(dirty, picture_, dirty);
    }

private:
    void Tick()
    {
        qCDebug(lcTimer, "tick");
        update(shownEachTick_);
    }

    QRect shownEachTick_;
    QImage picture_;
    QTimer timer_;
};

struct Design {
    TRect place;
    int intervalMs;
};

bool DesignOf(const QString& demo, Design& design)
{
    if (demo == QLatin1String("interference"))
        design = {Rividuzivozer::DesignPlace, Rividuzivozer::TimerInterval};
    else if (demo == QLatin1String("oscillator"))
        design = {Vavedivurar::DesignPlace, Vavedivurar::TimerInterval};
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    Design design;
    const QString what = arguments.value(2);
    if (!DesignOf(arguments.value(1), design)
        || (what != QLatin1String("whole") && what != QLatin1String("square") && what != QLatin1String("idle"))) {
        std::fprintf(stderr, "usage: floor_window interference|oscillator whole|idle|square PIXELS [--zoom Z]\n");
        return 2;
    }
    if (const qsizetype at = arguments.indexOf(QLatin1String("--zoom")); at > 0) {
        const double zoom = arguments.value(at + 1).toDouble();
        design.place = Bounds(design.place.Left, design.place.Top, static_cast<int>(design.place.Width() * zoom),
                              static_cast<int>(design.place.Height() * zoom));
    }
    QRect shown(0, 0, design.place.Width(), design.place.Height());
    if (what == QLatin1String("square")) {
        const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(arguments.value(3).toDouble()))));
        shown = QRect(10, 10, side, side);
    } else if (what == QLatin1String("idle")) {
        shown = QRect();
    }
    FloorWindow window(design.place, design.intervalMs, shown);
    window.show();
    return QApplication::exec();
}
