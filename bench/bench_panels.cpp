// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick's painting of the three interference panels, against a floor measured in the same
// run: the same tick's 870 column values computed and the three panel backgrounds filled.
// A third figure paints the same picture with Qt's general QPainter line path, for scale.
#include "bench/BenchRatio.h"
#include "platform/Application.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/PanelPlotter.h"

#include <benchmark/benchmark.h>

#include <QPainter>

using namespace Rividuzivozer;

namespace {

constexpr double Clock = 5.0; // the packets mid-panel

std::unique_ptr<TForm1> MakeForm()
{
    auto form = CreateFormObject<TForm1>();
    form->Timer1.SetEnabled(false);
    form->RunActivation();
    form->Model.SimTime = Clock;
    return form;
}

TBounds BoundsOf(const TBevel& bevel)
{
    return {bevel.Left(), bevel.Top(), bevel.Width(), bevel.Height()};
}

void BM_DrawPanels(benchmark::State& state)
{
    auto form = MakeForm();
    for (auto _ : state) {
        form->DrawPanels();
        benchmark::DoNotOptimize(form->Pixels().constBits());
    }
}

void BM_PanelsFloor(benchmark::State& state)
{
    auto form = MakeForm();
    const WaveParameters parameters;
    for (auto _ : state) {
        int curve = 1;
        for (const TBevel* bevel : {&form->Bevel1, &form->Bevel2, &form->Bevel3}) {
            const TBounds panel = BoundsOf(*bevel);
            form->Canvas.Brush.Color = clWhite;
            form->Canvas.FillRect({panel.Left, panel.Top, panel.Left + panel.Width, panel.Top + panel.Height});
            for (int i = 0; i < ColumnCount(panel); ++i)
                benchmark::DoNotOptimize(Trunc(form->Model.CurveValue(curve, i, parameters)));
            ++curve;
        }
        benchmark::DoNotOptimize(form->Pixels().constBits());
    }
}

void BM_QPainterPanels(benchmark::State& state)
{
    auto form = MakeForm();
    const WaveParameters parameters;
    QImage pixels(form->Pixels().size(), QImage::Format_RGB32);
    const QColor colors[] = {Qt::red, Qt::blue, QColor(128, 0, 128)};
    for (auto _ : state) {
        QPainter painter(&pixels);
        int curve = 1;
        for (const TBevel* bevel : {&form->Bevel1, &form->Bevel2, &form->Bevel3}) {
            const QRect box = bevel->BoundsRect();
            const TBounds panel = BoundsOf(*bevel);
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

BENCHMARK(BM_PanelsFloor);
BENCHMARK(BM_DrawPanels);
BENCHMARK(BM_QPainterPanels);

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, {{"BM_DrawPanels", "BM_PanelsFloor"}, {"BM_QPainterPanels", "BM_PanelsFloor"}},
                                   {{"BM_DrawPanels", 0.050, "50 ms tick"}});
}
