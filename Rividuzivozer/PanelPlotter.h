// Paints one panel of the interference picture: a white box with a frame, a vertical and a
// horizontal axis, and the curve of one wave, or of their sum, at the current clock.
#pragma once

#include "WaveModel.h"

class TCanvas;

struct PanelBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Curve 1 draws wave 1 in red, 2 wave 2 in blue, 3 their sum in purple; any other value
// leaves the panel with its frame and axes alone. One curve point per pixel column, from the
// vertical axis at Left + 30 to Left + Width − 10; values are truncated to whole pixels and
// drawn upward from the axis row Top + Height / 2.
void DrawPanel(TCanvas& canvas, const PanelBounds& panel, int Curve, const WaveParameters& parameters);
