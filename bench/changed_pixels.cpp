// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How many pixels of a demo's picture really change a tick: the real window, shown at its
// design place on the current display, ticked by hand with its timer stopped, its retained
// picture compared with the one before, tick by tick. What a demo hands Qt to show is measured
// against this.
//   changed_pixels interference|oscillator FIRST LAST [--zoom Z]
// prints the mean number of changed pixels a tick over ticks FIRST to LAST (the first tick
// is 1, as in the running program); with --zoom, of the window shown at zoom Z, in its device
// pixels, as a demo started with the same zoom shows it.
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "Vavedivurar/Main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <cstdio>

namespace {

qint64 DifferingPixels(const TPicture& before, const TPicture& after)
{
    if (before.Size() != after.Size())
        return qint64(after.Width()) * after.Height();
    qint64 differing = 0;
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            differing += before.Pixel(x, y) != after.Pixel(x, y);
    return differing;
}

template <class Form>
double MeanChangedPixels(int first, int last, double zoom)
{
    auto form = CreateFormObject<Form>();
    form->Timer1.SetEnabled(false);
    if (zoom != 1)
        form->Window().SetZoom(zoom);
    form->Show();
    const QWidget& window = qt::Widget(*form);
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    TPicture before = form->Pixels().Copy();
    qint64 changed = 0;
    for (int tick = 1; tick <= last; ++tick) {
        form->Timer1.Fire();
        QApplication::processEvents();
        if (tick >= first)
            changed += DifferingPixels(before, form->Pixels());
        before = form->Pixels().Copy();
    }
    return double(changed) / (last - first + 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString demo = arguments.value(1);
    const int first = arguments.value(2).toInt();
    const int last = arguments.value(3).toInt();
    const bool zoomed = arguments.value(4) == QLatin1String("--zoom");
    const double zoom = zoomed ? arguments.value(5).toDouble() : 1.0;
    if (first < 1 || last < first || zoom <= 0 || (arguments.size() > 4 && !zoomed)) {
        std::fprintf(stderr, "usage: changed_pixels interference|oscillator FIRST LAST [--zoom Z]\n");
        return 2;
    }
    if (demo == QLatin1String("interference"))
        std::printf("%.1f\n", MeanChangedPixels<Rividuzivozer::TForm1>(first, last, zoom));
    else if (demo == QLatin1String("oscillator"))
        std::printf("%.1f\n", MeanChangedPixels<Vavedivurar::TForm1>(first, last, zoom));
    else
        return 2;
    return 0;
}
