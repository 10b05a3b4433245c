// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtWindow.h"

#include "platform/qt/QtControls.h"
#include "platform/qt/QtText.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <iterator>

TQtWindow::TQtWindow(TWindowEvents& events)
    : events_(events)
{
    // Every pixel comes from the form's picture, so Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TQtWindow::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void TQtWindow::Describe(const std::string& name, const std::string& description)
{
    setAccessibleName(QString::fromStdString(name));
    setAccessibleDescription(QString::fromStdString(description));
}

void TQtWindow::SetFont(const TFont& font)
{
    setFont(ToQFont(font));
}

void TQtWindow::Place(const TRect& outer)
{
    designOuterSize_ = QSize(outer.Width(), outer.Height());
    outerSizeSettled_ = false;
    move(outer.Left, outer.Top);
    resize(designOuterSize_);
}

TSize TQtWindow::ClientSize() const
{
    return {width(), height()};
}

TSize TQtWindow::OuterSize() const
{
    const QRect outer = frameGeometry();
    return {outer.width(), outer.height()};
}

double TQtWindow::PixelRatio() const
{
    return devicePixelRatioF();
}

void TQtWindow::Show()
{
    show();
}

void TQtWindow::ShowChanged(std::span<const TRect> changed)
{
    changed_.clear();
    std::transform(changed.begin(), changed.end(), std::back_inserter(changed_),
                   [](const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); });
    QRegion region;
    region.setRects(changed_.data(), static_cast<int>(changed_.size()));
    update(region);
}

void TQtWindow::SetTabOrder(std::span<TNativeControl* const> controls)
{
    for (std::size_t i = 1; i < controls.size(); ++i)
        setTabOrder(&dynamic_cast<TQtControl&>(*controls[i - 1]).Widget(),
                    &dynamic_cast<TQtControl&>(*controls[i]).Widget());
}

std::unique_ptr<TNativeLabel> TQtWindow::CreateLabel()
{
    return std::make_unique<TQtLabel>(this);
}

std::unique_ptr<TNativeEdit> TQtWindow::CreateEdit(TEditEvents& events)
{
    return std::make_unique<TQtEdit>(this, events);
}

std::unique_ptr<TNativeCheckBox> TQtWindow::CreateCheckBox(TCheckBoxEvents& events)
{
    return std::make_unique<TQtCheckBox>(this, events);
}

std::unique_ptr<TNativeSpinArrows> TQtWindow::CreateSpinArrows(TSpinEvents& events)
{
    return std::make_unique<TQtSpinArrows>(this, events);
}

bool TQtWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        events_.WindowActivated();
        break;
    case QEvent::Show:
    case QEvent::Move:
        SettleOuterSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TQtWindow::paintEvent(QPaintEvent* event)
{
    events_.BeforeShowing();
    QPainter painter(this);
    // The picture is opaque, and in the window's own format: copied, not blended. Qt copies an
    // image straight, row by row, only when clipped to a rectangle, so each rectangle of the
    // region is drawn on its own.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage& image = Image();
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        painter.drawImage(QPoint(0, 0), image);
    }
}

void TQtWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SettleOuterSize();
    events_.WindowResized();
}

const QImage& TQtWindow::Image()
{
    const TPicture& picture = events_.Picture();
    // Wrapped again only when the form made its picture anew.
    if (image_.constBits() != reinterpret_cast<const uchar*>(picture.Bits()) || image_.width() != picture.Width()
        || image_.height() != picture.Height() || image_.devicePixelRatio() != picture.Ratio()) {
        image_ = QImage(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                        static_cast<qsizetype>(picture.Stride() * sizeof(TPixel)), QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(picture.Ratio());
    }
    return image_;
}

void TQtWindow::SettleOuterSize()
{
    if (outerSizeSettled_ || designOuterSize_.isEmpty() || !isVisible())
        return;
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                         outer.bottom() - client.bottom());
    // A window manager's frame has a border or a caption on the left or top. With no window
    // manager, X reports margins only on the right and bottom, of any sign, while another client
    // resizes the window: the difference between the old size and the new, not a frame.
    if ((frame.left() <= 0 && frame.top() <= 0) || frame.right() < 0 || frame.bottom() < 0)
        return;
    const QSize clientSize = designOuterSize_.shrunkBy(frame);
    if (clientSize.isEmpty())
        return;
    outerSizeSettled_ = true;
    resize(clientSize);
}

std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowEvents& events)
{
    return std::make_unique<TQtWindow>(events);
}
