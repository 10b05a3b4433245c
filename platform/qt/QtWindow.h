// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's window in the Qt front end (platform/core/NativeWindow.h): a top-level QWidget that
// paints the form's picture, wrapped in a QImage without copying, in the rectangles that
// changed, and tells the form of activation and resizes. The window's outer size is placed by
// its frame: the frame's size is known only once a window manager has framed the window, so the
// client area is corrected then.
//
// Its user zooms it with the keys of platform/core/DesktopZoom.h: the window grows and shrinks
// with the zoom, kept on its screen; full screen fits the form to the screen. At zoom z the
// controls stand at z times their bounds, in z times their font, drawn in TZoomedStyle.
#pragma once

#include "platform/core/DesktopZoom.h"
#include "platform/core/NativeWindow.h"
#include "platform/qt/ZoomedStyle.h"

#include <QImage>
#include <QWidget>

#include <vector>

class TQtWindow final : public QWidget, public TNativeWindow {
public:
    explicit TQtWindow(TWindowEvents& events);
    ~TQtWindow() override;

    void SetCaption(const std::string& caption) override;
    void Describe(const std::string& name, const std::string& description) override;
    void SetFont(const TFont& font) override;
    void Place(const TRect& outer) override;
    TSize ClientSize() const override;
    TSize OuterSize() const override;
    double PixelRatio() const override;
    void SetZoom(double zoom) override;
    void Show() override;
    void ShowChanged(std::span<const TRect> changed) override;
    void SetTabOrder(std::span<TNativeControl* const> controls) override;
    // A desktop has no address: a saved picture says the setup.
    void ShowSetup(const std::string&) override {}
    // Through the save dialog, starting in the user's pictures folder; with Qt's PNG writer.
    void SavePicture(const TPicture& picture, const std::string& name, const std::string& setup) override;
    void CopyPicture(const TPicture& picture, const std::string& setup) override;

    std::unique_ptr<TNativeLabel> CreateLabel() override;
    std::unique_ptr<TNativeEdit> CreateEdit(TEditEvents& events) override;
    std::unique_ptr<TNativeCheckBox> CreateCheckBox(TCheckBoxEvents& events) override;
    std::unique_ptr<TNativeSpinArrows> CreateSpinArrows(TSpinEvents& events) override;

    double Zoom() const { return zoom_.Zoom(); }
    bool FullScreen() const { return zoom_.FullScreen(); }
    // What a zoom key asks: the window follows the new zoom, or goes full screen or back.
    void Command(TZoomCommand command);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    template <class Control>
    std::unique_ptr<Control> Adopted(std::unique_ptr<Control> control);
    void SettleOuterSize();
    // The client area of `logical` size at the zoom now in force, on the screen.
    void ResizeToZoom(TSize logical);
    void KeepOnScreen();
    void KeepZoomedOnScreen();
    void FitToScreen();
    // Controls, their font and their look at the zoom now in force, and the form told.
    void ApplyZoom();
    // The form told of a resize, if the client size or the pixel ratio is not what it last knew:
    // Qt reports one change more than once (on showing, on zooming, as X confirms it).
    void TellResized();
    // What the form knows now, having read it itself or been told.
    void NoteToldSize();
    // The form's picture as a QImage over the same pixels.
    const QImage& Image();
    // Copies the region of the picture row by row into the window's backing store, where the
    // paint is bound for it and it takes the pixels as they are: a painter would set a clip and
    // a drawing up for each rectangle. False where it is not, and a painter has to.
    bool CopiedIntoBackingStore(const QImage& image, const QRegion& region);
    // A picture as an image of its own, with the setup it shows among its texts.
    static QImage PictureImage(const TPicture& picture, const std::string& setup);

    TWindowEvents& events_;
    TDesktopZoom zoom_;
    TZoomedStyle controlStyle_;
    TFont font_;
    QSize designOuterSize_;
    bool outerSizeSettled_ = false;
    QRect normalGeometry_; // where the window stood before full screen
    QImage image_;
    std::vector<QRect> changed_; // kept to be used again
    TSize toldClientSize_;
    double toldRatio_ = 0;
};
