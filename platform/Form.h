// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window whose handlers draw straight onto its canvas, outside of any paint event. The
// window keeps its pixels in a retained image (as Qt's Scribble example does) at the screen's
// device-pixel ratio; Qt only shows that image, and after each handler only the parts of it
// that changed. Areas that the window must repaint (where a graphic control moved, where a
// resize uncovered it) are filled with the window's colour and get their graphic controls
// painted again, after the running handler returns.
#pragma once

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Bounds.h"

#include <QImage>
#include <QWidget>

#include <exception>
#include <functional>
#include <span>
#include <vector>

class TGraphicControl;

class TForm : public QWidget {
private:
    // Declared before the canvas, which draws into it.
    QImage pixels_;

public:
    explicit TForm(QWidget* parent = nullptr);

    TCanvas Canvas;

    std::function<void()> OnCreate;
    std::function<void()> OnActivate;

    // Outer size, frame and caption included.
    int Width() const;
    int Height() const;

    // Places the window by its outer frame. The frame's size is known only once the window
    // manager has framed the window, so the client area is corrected then.
    void SetDesignPlace(const TBounds& place);
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    // The window's font: its controls' font and the canvas's font until a handler changes it.
    void SetFont(const TFont& font);

    // Runs a handler of this window: an exception goes to the application-wide handler and
    // abandons the event; then the areas to repaint are repainted and the drawing is shown.
    void Dispatch(const std::function<void()>& handler);
    // The creation event; the application runs it once, right after construction.
    void RunCreation();
    // The activation event runs once only: on the first activation of the window or, should
    // that never come, before the first timer event.
    void RunActivation();
    bool Activated() const { return activated_; }

    void Invalidate(const QRect& area);
    void RepaintInvalidated();
    // Hands Qt what changed in the picture since it was last shown.
    void ShowChanges();

    const QImage& Pixels() const { return pixels_; }

    // The graphic control of that name, or none.
    TGraphicControl* FindGraphicControl(const QString& name) const;

    void AddGraphicControl(TGraphicControl* control);
    void RemoveGraphicControl(TGraphicControl* control);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitPixelsToClient();
    void SettleOuterSize();
    void Repaint(std::span<const QRect> areas, const QRect& bounds);

    TColor color_ = clBtnFace;
    std::vector<QRect> invalid_;
    std::vector<QRect> repainting_; // the areas being repainted; kept to be used again
    std::vector<QRect> deviceAreas_;
    std::vector<TGraphicControl*> graphicControls_;
    bool activated_ = false;
    QSize designOuterSize_;
    bool outerSizeSettled_ = false;
};
