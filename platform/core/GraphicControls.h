// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Graphic controls: not windows of their own but pictures the form paints into its picture,
// over whatever the canvas drew there, whenever their area is repainted.
#pragma once

#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"

#include <string>
#include <vector>

class TForm;

class TGraphicControl {
public:
    TGraphicControl(TForm& owner, std::string name, const TRect& bounds);
    virtual ~TGraphicControl();
    TGraphicControl(const TGraphicControl&) = delete;
    TGraphicControl& operator=(const TGraphicControl&) = delete;

    // The control's name in its form, by which it can be looked up.
    const std::string& Name() const { return name_; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    const TRect& BoundsRect() const { return bounds_; }

    // Moving repaints, in the window's colour, the area left and the area entered; setting
    // the value the control already has repaints nothing.
    void SetLeft(int left);
    void SetTop(int top);

    // Paints the control into the picture the form composes a repainted area in, only inside
    // clip (device pixels); the form then copies over what changed.
    virtual void Paint(TPicture& composed, const TDeviceRect& clip) const = 0;

private:
    void MoveTo(TPoint topLeft);

    TForm& owner_;
    std::string name_;
    TRect bounds_;
};

// A lowered framed box.
class TBevel final : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    void Paint(TPicture& composed, const TDeviceRect& clip) const override;
};

// A circle filling its box: brush-colour fill, black outline one pixel wide.
class TShape final : public TGraphicControl {
public:
    TShape(TForm& owner, std::string name, const TRect& bounds, TColor brushColor);
    void Paint(TPicture& composed, const TDeviceRect& clip) const override;

private:
    const TPicture& Sprite(double ratio, TDeviceSize size) const;

    TColor brushColor_;
    mutable std::vector<TPicture> sprites_;
};

// The circle of a shape `size` wide at one device pixel to a logical one: the pixels whose
// centres lie inside the circle inscribed in the square of the box's smaller side, centred in
// the box; those of them with a side neighbour outside it make the outline, the rest the fill.
// Elsewhere the picture is 0.
TPicture CirclePicture(TSize size, TPixel outline, TPixel fill);
