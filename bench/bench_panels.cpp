// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A frame of the interference panels: DrawPanels as the window runs it, the clock going round
// tick by tick, beside what it is measured against in the same run:
// - BM_DrawPanelsAfresh: the three panels painted onto a picture whose content the plotter
//   never saw, as on the first tick or after the window was covered;
// - BM_QPainterPanels: the same picture with Qt's general QPainter path, drawn afresh;
// - BM_WaveValues: the 870 column values of the three curves alone, every column computed,
//   nothing drawn.
// The mean time a frame is also given as a share of the 50 ms tick it must fit in.
#include "bench/BenchRatio.h"
#include "platform/core/Application.h"
#include "platform/core/RecordedPicture.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/PanelPlotter.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <array>

using namespace Rividuzivozer;

namespace {

std::unique_ptr<TForm1> MakeForm()
{
    auto form = CreateFormObject<TForm1>();
    form->Timer1.SetEnabled(false);
    form->RunActivation();
    return form;
}

std::array<TRect, 3> Panels(const TForm1& form)
{
    return {form.Bevel1.BoundsRect(), form.Bevel2.BoundsRect(), form.Bevel3.BoundsRect()};
}

void BM_DrawPanels(benchmark::State& state)
{
    auto form = MakeForm();
    for (auto _ : state) {
        form->Model.AdvanceClock(false);
        form->DrawPanels();
        benchmark::DoNotOptimize(form->Pixels().Bits());
    }
}

void BM_DrawPanelsAfresh(benchmark::State& state)
{
    auto form = MakeForm();
    TRecordedPicture pixels(form->Pixels().Size(), form->Pixels().Ratio(), 0);
    const WaveParameters parameters;
    for (auto _ : state) {
        form->Model.AdvanceClock(false);
        TCanvas canvas(pixels);
        int curve = 1;
        for (const TRect& panel : Panels(*form))
            DrawPanel(canvas, panel, curve++, form->Model, parameters);
        benchmark::DoNotOptimize(pixels.Pixels().Bits());
    }
}

void BM_WaveValues(benchmark::State& state)
{
    auto form = MakeForm();
    const WaveParameters parameters;
    for (auto _ : state) {
        form->Model.AdvanceClock(false);
        int curve = 1;
        for (const TRect& panel : Panels(*form)) {
            for (int i = 0; i < ColumnCount(panel); ++i)
                benchmark::DoNotOptimize(Trunc(form->Model.CurveValue(curve, i, parameters)));
            ++curve;
        }
    }
}

void BM_QPainterPanels(benchmark::State& state)
{
    auto form = MakeForm();
    const WaveParameters parameters;
    QImage pixels(form->Pixels().Width(), form->Pixels().Height(), QImage::Format_RGB32);
    const QColor colors[] = {Qt::red, Qt::blue, QColor(128, 0, 128)};
    for (auto _ : state) {
        form->Model.AdvanceClock(false);
        QPainter painter(&pixels);
        int curve = 1;
        for (const TRect& panel : Panels(*form)) {
            const QRect box(panel.Left, panel.Top, panel.Width(), panel.Height());
            const int x0 = AxisColumn(panel);
            const int mid = AxisRow(panel);
            painter.fillRect(box, Qt::white);
            painter.setPen(QPen(Qt::black, 2));
            painter.drawRect(box);
            painter.drawLine(x0, box.bottom() - 9, x0, box.top() + 10);
            painter.drawLine(box.left() + 25, mid, AxesRightEnd(panel), mid);
            QPolygon curvePoints;
            curvePoints << QPoint(x0, mid);
            for (int i = 0; i < ColumnCount(panel); ++i)
                curvePoints << QPoint(x0 + i, mid - Trunc(form->Model.CurveValue(curve, i, parameters)));
            painter.setPen(QPen(colors[curve - 1], 2));
            painter.drawPolyline(curvePoints);
            ++curve;
        }
        painter.end();
        benchmark::DoNotOptimize(pixels.constBits());
    }
}

} // namespace

BENCHMARK(BM_DrawPanels);
BENCHMARK(BM_DrawPanelsAfresh);
BENCHMARK(BM_QPainterPanels);
BENCHMARK(BM_WaveValues);

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv,
                                   {{"BM_DrawPanels", "BM_DrawPanelsAfresh"},
                                    {"BM_DrawPanels", "BM_QPainterPanels"},
                                    {"BM_DrawPanels", "BM_WaveValues"}},
                                   {{"BM_DrawPanels", 0.050, "50 ms tick"}});
}
