// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints one panel of the interference picture: a white box with a frame, a vertical and a
// horizontal axis, and the curve of one wave, or of their sum, at the model's clock.
#pragma once

#include "Rividuzivozer/WaveModel.h"
#include "platform/Bounds.h"

class TCanvas;

namespace Rividuzivozer {

// The vertical axis stands 30 pixels in from the left edge, the horizontal one at half height;
// the curve has a point for every column from the vertical axis to 10 pixels short of the
// right edge, where the horizontal axis ends too: none in a panel narrower than 40.
constexpr int AxisColumn(const TBounds& panel) { return panel.Left + 30; }
constexpr int AxisRow(const TBounds& panel) { return panel.Top + panel.Height / 2; }
constexpr int AxesRightEnd(const TBounds& panel) { return panel.Left + panel.Width - 10; }
constexpr int ColumnCount(const TBounds& panel) { return AxesRightEnd(panel) - AxisColumn(panel) + 1; }

// Curve 1 draws wave 1 in red, 2 wave 2 in blue, 3 their sum in purple; any other value
// leaves the panel with its frame and axes alone. Values are truncated to whole pixels and
// drawn upward from the axis row.
void DrawPanel(TCanvas& canvas, const TBounds& panel, int Curve, const WaveModel& model,
               const WaveParameters& parameters);

} // namespace Rividuzivozer
