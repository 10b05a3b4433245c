// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rividuzivozer/PanelPlotter.h"

#include "platform/Canvas.h"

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

} // namespace

void DrawPanel(TCanvas& canvas, const TBounds& panel, int Curve, const WaveModel& model,
               const WaveParameters& parameters)
{
    const int left = panel.Left;
    const int top = panel.Top;
    const int right = panel.Left + panel.Width;
    const int bottom = panel.Top + panel.Height;
    const int x0 = AxisColumn(panel);
    const int mid = AxisRow(panel);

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
    canvas.MoveTo(left + 25, mid);
    canvas.LineTo(AxesRightEnd(panel), mid);

    if (Curve < 1 || Curve > 3)
        return;
    canvas.MoveTo(x0, mid);
    canvas.Pen.Color = CurveColor(Curve);
    for (int i = 0; i < ColumnCount(panel); ++i) {
        const int y = Trunc(model.CurveValue(Curve, i, parameters));
        canvas.LineTo(x0 + i, mid - y);
    }
}

} // namespace Rividuzivozer
