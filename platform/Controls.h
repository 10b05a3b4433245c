// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Graphic controls: not windows of their own but pictures the form paints into its pixels,
// over whatever the canvas drew there, whenever their area is repainted.
#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QRect>
#include <QString>

class TForm;

class TGraphicControl {
public:
    TGraphicControl(TForm& owner, int left, int top, int width, int height);
    virtual ~TGraphicControl();
    TGraphicControl(const TGraphicControl&) = delete;
    TGraphicControl& operator=(const TGraphicControl&) = delete;

    // The control's name in its form, by which it can be looked up.
    QString Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    int Left() const { return bounds_.left(); }
    int Top() const { return bounds_.top(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    QRect BoundsRect() const { return bounds_; }

    // Moving repaints, in the window's colour, the area left and the area entered; setting
    // the value the control already has repaints nothing.
    void SetLeft(int left);
    void SetTop(int top);

    // Paints the control into the picture the form composes a repainted area in, only inside
    // clip (device pixels); the form then copies over what changed.
    virtual void Paint(QImage& pixels, const QRect& clip) const = 0;

private:
    void MoveTo(QPoint topLeft);

    TForm& owner_;
    QRect bounds_;
    QString name_;
};

// A lowered framed box.
class TBevel final : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    void Paint(QImage& pixels, const QRect& clip) const override;
};

// A circle filling its box: brush-colour fill, black outline one pixel wide.
class TShape final : public TGraphicControl {
public:
    TShape(TForm& owner, int left, int top, int width, int height, TColor brushColor);
    void Paint(QImage& pixels, const QRect& clip) const override;

private:
    const QImage& Sprite(qreal ratio) const;

    TColor brushColor_;
    mutable QImage sprite_;
};
