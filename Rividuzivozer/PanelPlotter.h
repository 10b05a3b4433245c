// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints one panel of the interference picture: a white box with a frame, a vertical and a
// horizontal axis, and the curve of one wave, or of their sum, at the model's clock.
//
// The panels are painted again on every tick, so the plotter keeps, for each panel, what it
// drew (see platform/core/RetainedPlot.h): a tick then writes only the pixels that change. And it
// keeps this tick's column values of both waves, so that the third panel adds up the values the
// first two computed rather than computing them again: the very same sums. Columns whose value
// truncates to 0 whatever the carrier does are not computed at all (WaveModel::BelowOnePixel).
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/RetainedPlot.h"
#include "Rividuzivozer/WaveModel.h"

#include <optional>
#include <vector>

class TCanvas;

namespace Rividuzivozer {

// The vertical axis stands 30 pixels in from the left edge, the horizontal one at half height;
// the curve has a point for every column from the vertical axis to 10 pixels short of the
// right edge, where the horizontal axis ends too: none in a panel narrower than 40.
constexpr int AxisColumn(const TRect& panel) { return panel.Left + 30; }
constexpr int AxisRow(const TRect& panel) { return panel.Top + panel.Height() / 2; }
constexpr int AxesRightEnd(const TRect& panel) { return panel.Right - 10; }
constexpr int ColumnCount(const TRect& panel) { return AxesRightEnd(panel) - AxisColumn(panel) + 1; }

// The columns, of `count` from 0, where `waves` packets can reach a pixel: one run of them round
// the envelope's centre, the rest truncating to 0 (WaveModel::BelowOnePixel). First > last
// when there are none.
struct ColumnReach {
    int first = 0;
    int last = -1;
};

class PanelPlotter {
public:
    // Curve 1 draws wave 1 in red, 2 wave 2 in blue, 3 their sum in purple; any other value
    // leaves the panel with its frame and axes alone. Values are truncated to whole pixels and
    // drawn upward from the axis row.
    void DrawPanel(TCanvas& canvas, const TRect& panel, int Curve, const WaveModel& model,
                   const WaveParameters& parameters);

private:
    TRetainedPlot& PlotOf(const TRect& panel);
    // Makes the kept column values those of this clock and these parameters.
    void KeepWavesOf(const WaveModel& model, const WaveParameters& parameters, int columns);
    // Computes the column values of the reach that are not kept yet.
    void KnowWaves(ColumnReach reach, const WaveModel& model, const WaveParameters& parameters);

    struct Panel {
        TRect bounds;
        TRetainedPlot plot;
    };
    std::vector<Panel> panels_;

    // The waves of one clock and one set of parameters, by column, computed from column
    // `known.first` to `known.last`: the panels' reaches share their centre, so what they need
    // is one run of columns.
    std::optional<double> wavesClock_;
    WaveParameters wavesParameters_;
    std::vector<WavePair> waves_;
    ColumnReach known_;
    std::vector<TPoint> curve_; // the points of the curve being drawn; kept to be used again
};

ColumnReach ReachOfPackets(const WaveModel& model, int waves, int count);

// Paints a panel onto a canvas whose picture the plotter has never seen.
void DrawPanel(TCanvas& canvas, const TRect& panel, int Curve, const WaveModel& model,
               const WaveParameters& parameters);

} // namespace Rividuzivozer
