// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's window in the Qt front end (platform/core/NativeWindow.h): a top-level QWidget that
// paints the form's picture, wrapped in a QImage without copying, in the rectangles that
// changed, and tells the form of activation and resizes. The window's outer size is placed by
// its frame: the frame's size is known only once a window manager has framed the window, so the
// client area is corrected then.
#pragma once

#include "platform/core/NativeWindow.h"

#include <QImage>
#include <QWidget>

#include <vector>

class TQtWindow final : public QWidget, public TNativeWindow {
public:
    explicit TQtWindow(TWindowEvents& events);

    void SetCaption(const std::string& caption) override;
    void Describe(const std::string& name, const std::string& description) override;
    void SetFont(const TFont& font) override;
    void Place(const TRect& outer) override;
    TSize ClientSize() const override;
    TSize OuterSize() const override;
    double PixelRatio() const override;
    void Show() override;
    void ShowChanged(std::span<const TRect> changed) override;
    void SetTabOrder(std::span<TNativeControl* const> controls) override;

    std::unique_ptr<TNativeLabel> CreateLabel() override;
    std::unique_ptr<TNativeEdit> CreateEdit(TEditEvents& events) override;
    std::unique_ptr<TNativeCheckBox> CreateCheckBox(TCheckBoxEvents& events) override;
    std::unique_ptr<TNativeSpinArrows> CreateSpinArrows(TSpinEvents& events) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SettleOuterSize();
    // The form's picture as a QImage over the same pixels.
    const QImage& Image();

    TWindowEvents& events_;
    QSize designOuterSize_;
    bool outerSizeSettled_ = false;
    QImage image_;
    std::vector<QRect> changed_; // kept to be used again
};
