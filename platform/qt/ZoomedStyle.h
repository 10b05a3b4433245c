// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of a window's controls at its zoom (platform/core/Zoom.h): the style the application
// has, drawn z times as large. Each primitive (a frame, a focus frame, a check box's box, an
// arrow) is drawn as the style draws it on a screen z times as dense, into a layer of the
// place's own pixels, so that its lines and marks grow sharp with the control; the metrics that
// place them (frame widths, the check box's size, focus margins) grow by z as well. Texts are
// drawn in the zoomed font the window gives its controls. At a zoom of 1 it draws exactly as
// the application's style does.
#pragma once

#include <QProxyStyle>

class TZoomedStyle final : public QProxyStyle {
public:
    TZoomedStyle();

    double Zoom() const { return zoom_; }
    void SetZoom(double zoom) { zoom_ = zoom; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    double zoom_ = 1;
    mutable bool onLayer_ = false;
};
