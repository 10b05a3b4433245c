// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rividuzivozer/PanelPlotter.h"

#include "platform/core/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Rividuzivozer {

namespace {

TColor CurveColor(int curve)
{
    switch (curve) {
    case 1:
        return clRed;
    case 2:
        return clBlue;
    default:
        return clPurple;
    }
}

// A curve's value at a column, truncated to whole pixels.
int Row(int curve, const WavePair& waves)
{
    switch (curve) {
    case 1:
        return Trunc(waves.wave1);
    case 2:
        return Trunc(waves.wave2);
    default:
        return Trunc(waves.wave1 + waves.wave2);
    }
}

// The white box with its frame and axes.
void DrawFrameAndAxes(TCanvas& canvas, const TRect& panel)
{
    const int left = panel.Left;
    const int top = panel.Top;
    const int right = panel.Right;
    const int bottom = panel.Bottom;
    const int x0 = AxisColumn(panel);

    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 2;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect({left, top, right, bottom});

    canvas.MoveTo(left, top);
    canvas.LineTo(right, top);
    canvas.LineTo(right, bottom);
    canvas.LineTo(left, bottom);
    canvas.LineTo(left, top);

    canvas.MoveTo(x0, bottom - 10);
    canvas.LineTo(x0, top + 10);
    canvas.MoveTo(left + 25, AxisRow(panel));
    canvas.LineTo(AxesRightEnd(panel), AxisRow(panel));
}

// Everything the frame and axes cover: the box, and the frame's pen reaching a pixel out above
// and to the left.
TRect FrameAndAxesArea(const TRect& panel)
{
    return {panel.Left - 1, panel.Top - 1, panel.Right + 1, panel.Bottom + 1};
}

} // namespace

void PanelPlotter::DrawPanel(TCanvas& canvas, const TRect& panel, int Curve, const WaveModel& model,
                             const WaveParameters& parameters)
{
    // The pen and brush as painting the frame and axes leaves them.
    canvas.Pen = {clBlack, 2};
    canvas.Brush = {clWhite, bsSolid};
    std::vector<TPoint>& curve = curve_;
    curve.clear();
    if (Curve >= 1 && Curve <= 3) {
        const int x0 = AxisColumn(panel);
        const int mid = AxisRow(panel);
        canvas.Pen.Color = CurveColor(Curve);
        KeepWavesOf(model, parameters, ColumnCount(panel));
        const ColumnReach reach = ReachOfPackets(model, Curve == 3 ? 2 : 1, ColumnCount(panel));
        KnowWaves(reach, model, parameters);
        // The pen's start, then a point a column: on the axis where the packets do not reach.
        const int columns = ColumnCount(panel);
        curve.resize(std::size_t(std::max(columns, 0)) + 1);
        TPoint* const points = curve.data() + 1;
        curve.front() = {x0, mid};
        for (int i = 0; i < columns; ++i)
            points[i] = {x0 + i, mid};
        for (int i = std::max(reach.first, 0); i <= std::min(reach.last, columns - 1); ++i)
            points[i].Y = mid - Row(Curve, waves_[std::size_t(i)]);
    }
    PlotOf(panel).Draw(canvas, FrameAndAxesArea(panel), [panel](TCanvas& background) { DrawFrameAndAxes(background, panel); },
                       curve, canvas.Pen);
    if (!curve.empty())
        canvas.MoveTo(curve.back().X, curve.back().Y);
}

TRetainedPlot& PanelPlotter::PlotOf(const TRect& panel)
{
    auto found = std::find_if(panels_.begin(), panels_.end(), [&panel](const Panel& known) { return known.bounds == panel; });
    if (found != panels_.end())
        return found->plot;
    panels_.push_back({panel, TRetainedPlot()});
    return panels_.back().plot;
}

void PanelPlotter::KeepWavesOf(const WaveModel& model, const WaveParameters& parameters, int columns)
{
    if (wavesClock_ != model.SimTime || wavesParameters_ != parameters) {
        wavesClock_ = model.SimTime;
        wavesParameters_ = parameters;
        known_ = {};
    }
    if (columns > 0 && std::size_t(columns) > waves_.size())
        waves_.resize(std::size_t(columns));
}

void PanelPlotter::KnowWaves(ColumnReach reach, const WaveModel& model, const WaveParameters& parameters)
{
    if (reach.first > reach.last)
        return;
    auto compute = [&](int first, int last) {
        for (int column = first; column <= last; ++column)
            waves_[std::size_t(column)] = model.Waves(column, parameters);
    };
    if (known_.first > known_.last) {
        compute(reach.first, reach.last);
        known_ = reach;
        return;
    }
    // Any gap between the kept run and the reach is filled too, so what is kept stays one run.
    compute(reach.first, known_.first - 1);
    compute(known_.last + 1, reach.last);
    known_ = {std::min(known_.first, reach.first), std::max(known_.last, reach.last)};
}

ColumnReach ReachOfPackets(const WaveModel& model, int waves, int count)
{
    // Away from the envelope's centre the packets only shrink: from the column nearest it, the
    // reach ends where they first stay below a pixel on either side.
    auto reaches = [&](int column) { return !model.BelowOnePixel(column, waves); };
    const int centre = std::clamp(static_cast<int>(std::lround(model.EnvelopeCentre())), 0, std::max(count - 1, 0));
    if (count <= 0 || !reaches(centre))
        return {};
    // Halving between a column the packets reach and one past the last they could (-1 or count)
    // finds the last column they reach on that side.
    auto lastReached = [&reaches](int within, int past) {
        while (std::abs(past - within) > 1) {
            const int middle = within + (past - within) / 2;
            (reaches(middle) ? within : past) = middle;
        }
        return within;
    };
    return {lastReached(centre, -1), lastReached(centre, count)};
}

void DrawPanel(TCanvas& canvas, const TRect& panel, int Curve, const WaveModel& model,
               const WaveParameters& parameters)
{
    PanelPlotter().DrawPanel(canvas, panel, Curve, model, parameters);
}

} // namespace Rividuzivozer
