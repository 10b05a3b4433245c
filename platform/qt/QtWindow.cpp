// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtWindow.h"

#include "platform/core/Raster.h"
#include "platform/core/Zoom.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtText.h"

#include <QBackingStore>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// The key of the window (platform/core/Keys.h) a key event is: by Qt's key, which for a letter
// is the letter whatever the modifiers held.
TKey KeyOf(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
        return TKey::Plus;
    case Qt::Key_Equal:
        return TKey::Equals;
    case Qt::Key_Minus:
        return TKey::Minus;
    case Qt::Key_0:
        return TKey::Zero;
    case Qt::Key_F11:
        return TKey::F11;
    case Qt::Key_Escape:
        return TKey::Escape;
    case Qt::Key_P:
        return TKey::P;
    case Qt::Key_L:
        return TKey::L;
    case Qt::Key_S:
        return TKey::S;
    case Qt::Key_C:
        return TKey::C;
    default:
        return TKey::Other;
    }
}

TKeyModifiers ModifiersOf(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    return {held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier), held.testFlag(Qt::ShiftModifier)};
}

QRect ToQRect(const TDeviceRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// The window's size for a logical size at a zoom: rounded down, so that the logical size it
// holds (rounded up) is the one asked for.
QSize Zoomed(TSize logical, double zoom)
{
    return QSize(static_cast<int>(std::floor(logical.Width * zoom)), static_cast<int>(std::floor(logical.Height * zoom)));
}

} // namespace

TQtWindow::TQtWindow(TWindowEvents& events)
    : events_(events)
{
    // Every pixel comes from the form's picture, so Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    controlStyle_.SetZoom(zoom_.Zoom());
    NoteToldSize();
}

TQtWindow::~TQtWindow()
{
    // The form deletes its controls before its window; any left must not outlive their style.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->style() == &controlStyle_)
            child->setStyle(nullptr);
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
    font_ = font;
    QFont zoomed = ToQFont(font_);
    zoomed.setPixelSize(std::max(1, static_cast<int>(std::lround(PixelHeight(font_.Size) * zoom_.Zoom()))));
    setFont(zoomed);
}

void TQtWindow::Place(const TRect& outer)
{
    designOuterSize_ = QSize(outer.Width(), outer.Height());
    outerSizeSettled_ = false;
    move(outer.Left, outer.Top);
    resize(Zoomed(outer.Size(), zoom_.Zoom()));
    KeepZoomedOnScreen();
    // The form fits its picture to the place itself, at once.
    NoteToldSize();
}

TSize TQtWindow::ClientSize() const
{
    return zoom::LogicalSize(width(), height(), zoom_.Zoom());
}

TSize TQtWindow::OuterSize() const
{
    // The frame is the window manager's and is not zoomed.
    const TSize client = ClientSize();
    const QSize frame = frameGeometry().size() - geometry().size();
    return {client.Width + frame.width(), client.Height + frame.height()};
}

double TQtWindow::PixelRatio() const
{
    return devicePixelRatioF() * zoom_.Zoom();
}

void TQtWindow::SetZoom(double zoom)
{
    if (zoom == zoom_.Zoom() || zoom_.FullScreen())
        return;
    const TSize logical = ClientSize();
    zoom_.Set(zoom);
    ResizeToZoom(logical);
    ApplyZoom();
}

void TQtWindow::Show()
{
    show();
}

void TQtWindow::ShowChanged(std::span<const TRect> changed)
{
    changed_.clear();
    std::transform(changed.begin(), changed.end(), std::back_inserter(changed_),
                   [zoom = zoom_.Zoom()](const TRect& rect) { return ToQRect(raster::Covering(rect, zoom)); });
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

// A control made for the window stands at the window's zoom, in the window's look.
template <class Control>
std::unique_ptr<Control> TQtWindow::Adopted(std::unique_ptr<Control> control)
{
    control->ZoomTo(zoom_.Zoom());
    control->setStyle(&controlStyle_);
    for (QWidget* part : control->template findChildren<QWidget*>())
        part->setStyle(&controlStyle_);
    return control;
}

std::unique_ptr<TNativeLabel> TQtWindow::CreateLabel()
{
    return Adopted(std::make_unique<TQtLabel>(this));
}

std::unique_ptr<TNativeEdit> TQtWindow::CreateEdit(TEditEvents& events)
{
    return Adopted(std::make_unique<TQtEdit>(this, events));
}

std::unique_ptr<TNativeCheckBox> TQtWindow::CreateCheckBox(TCheckBoxEvents& events)
{
    return Adopted(std::make_unique<TQtCheckBox>(this, events));
}

std::unique_ptr<TNativeSpinArrows> TQtWindow::CreateSpinArrows(TSpinEvents& events)
{
    return Adopted(std::make_unique<TQtSpinArrows>(this, events));
}

void TQtWindow::Command(TZoomCommand command)
{
    const TSize logical = ClientSize();
    const bool wasFullScreen = zoom_.FullScreen();
    if (!zoom_.Apply(command))
        return;
    if (zoom_.FullScreen() && !wasFullScreen) {
        normalGeometry_ = geometry();
        showFullScreen();
        FitToScreen();
    } else if (wasFullScreen && !zoom_.FullScreen()) {
        showNormal();
        // With no window manager to keep it, the place before is put back by hand.
        setGeometry(normalGeometry_);
    } else if (!isMaximized()) {
        // A maximised window keeps its size: the zoom changes what it holds.
        ResizeToZoom(logical);
    }
    ApplyZoom();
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

// The controls take the keys they know first; what they leave comes here: the zoom's, then
// the form's.
void TQtWindow::keyPressEvent(QKeyEvent* event)
{
    // A key sent before the window was closed may come after: a closed window takes none, or F11
    // would show it again and Ctrl+S open a dialog, and the program would not end.
    if (!isVisible())
        return;
    const TKey key = KeyOf(event);
    const TKeyModifiers modifiers = ModifiersOf(event);
    if (const auto command = zoom_.CommandFor(key, modifiers)) {
        Command(*command);
        return;
    }
    if (events_.KeyPressed(key, modifiers))
        return;
    QWidget::keyPressEvent(event);
}

// The controls are children of their own: a press here is on the picture.
void TQtWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        events_.PictureClicked();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TQtWindow::SavePicture(const TPicture& picture, const std::string& name, const std::string& setup)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QDir().mkpath(folder);
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("A kép mentése"),
                                                      QDir(folder).filePath(QString::fromStdString(name)),
                                                      QStringLiteral("PNG-kép (*.png)"));
    if (path.isEmpty())
        return;
    if (!PictureImage(picture, setup).save(path, "PNG"))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("A képet nem sikerült menteni ide: %1").arg(path));
}

void TQtWindow::CopyPicture(const TPicture& picture, const std::string& setup)
{
    QGuiApplication::clipboard()->setImage(PictureImage(picture, setup));
}

void TQtWindow::paintEvent(QPaintEvent* event)
{
    events_.BeforeShowing();
    const QImage& image = Image();
    if (CopiedIntoBackingStore(image, event->region()))
        return;
    QPainter painter(this);
    // The picture is opaque, and in the window's own format: copied, not blended. Qt copies an
    // image straight, row by row, only when clipped to a rectangle, so each rectangle of the
    // region is drawn on its own.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        painter.drawImage(QPoint(0, 0), image);
    }
}

bool TQtWindow::CopiedIntoBackingStore(const QImage& image, const QRegion& region)
{
    // Only a paint bound for the window's own backing store: one that Qt sends elsewhere
    // (QWidget::grab, render) has to go through a painter to reach its target.
    QPoint offset;
    QBackingStore* store = backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!isWindow() || !device || device->devType() != QInternal::Image || redirected(&offset) != device
        || !offset.isNull())
        return false;
    QImage& target = *static_cast<QImage*>(device);
    // Opaque pixels of 32 bits are the same bytes in each of these formats.
    const bool sameBytes = target.format() == QImage::Format_RGB32 || target.format() == QImage::Format_ARGB32
        || target.format() == QImage::Format_ARGB32_Premultiplied;
    // At a screen ratio of 1 the region's rectangles are the pixels to copy.
    if (!sameBytes || target.devicePixelRatio() != 1 || image.devicePixelRatio() != 1)
        return false;
    const QRect inside = image.rect() & target.rect();
    uchar* const targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    constexpr qsizetype PixelBytes = 4;
    for (const QRect& area : region) {
        const QRect copied = area & inside;
        const qsizetype left = copied.left() * PixelBytes;
        const auto rowBytes = static_cast<std::size_t>(copied.width() * PixelBytes);
        for (int y = copied.top(); y <= copied.bottom(); ++y)
            std::memcpy(targetBits + y * targetStride + left, image.constScanLine(y) + left, rowBytes);
    }
    return true;
}

void TQtWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SettleOuterSize();
    if (zoom_.FullScreen()) {
        const double was = zoom_.Zoom();
        FitToScreen();
        if (zoom_.Zoom() != was) {
            ApplyZoom();
            return;
        }
    }
    TellResized();
}

QImage TQtWindow::PictureImage(const TPicture& picture, const std::string& setup)
{
    QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                 static_cast<qsizetype>(picture.Stride() * sizeof(TPixel)), QImage::Format_ARGB32_Premultiplied);
    // Opaque pixels: saved as RGB, and a copy of its own, as the picture is a temporary.
    QImage owned = image.convertToFormat(QImage::Format_RGB32);
    if (!setup.empty())
        owned.setText(QStringLiteral("Setup"), QString::fromStdString(setup));
    return owned;
}

const QImage& TQtWindow::Image()
{
    const TPicture& picture = events_.Picture();
    // The picture holds the screen's device pixels, shown one for one whatever the zoom.
    const qreal screenRatio = devicePixelRatioF();
    // Wrapped again only when the form made its picture anew.
    if (image_.constBits() != reinterpret_cast<const uchar*>(picture.Bits()) || image_.width() != picture.Width()
        || image_.height() != picture.Height() || image_.devicePixelRatio() != screenRatio) {
        image_ = QImage(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                        static_cast<qsizetype>(picture.Stride() * sizeof(TPixel)), QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(screenRatio);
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
    resize(Zoomed({clientSize.width(), clientSize.height()}, zoom_.Zoom()));
    KeepZoomedOnScreen();
}

void TQtWindow::ResizeToZoom(TSize logical)
{
    resize(Zoomed(logical, zoom_.Zoom()));
    KeepOnScreen();
}

// A window started at its design size stands where its design places it, as it always has;
// one started larger, from the command line, is kept on its screen.
void TQtWindow::KeepZoomedOnScreen()
{
    if (zoom_.Zoom() != 1)
        KeepOnScreen();
}

void TQtWindow::KeepOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    // Larger than the screen: as large as it allows.
    const QSize most = available.size() - frame;
    if (width() > most.width() || height() > most.height())
        resize(size().boundedTo(most));
    const QRect outer = frameGeometry();
    const int left = std::clamp(outer.left(), available.left(), std::max(available.left(), available.right() + 1 - outer.width()));
    const int top = std::clamp(outer.top(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()));
    if (left != outer.left() || top != outer.top())
        move(left, top);
}

void TQtWindow::FitToScreen()
{
    // Until the window manager has made it so, the window is given the screen's size itself:
    // with no window manager, no one else would.
    if (const QScreen* screen = this->screen(); screen && geometry() != screen->geometry())
        setGeometry(screen->geometry());
    const TSize design{designOuterSize_.width(), designOuterSize_.height()};
    zoom_.Fit(zoom::Fit(width(), height(), design));
}

void TQtWindow::ApplyZoom()
{
    const double zoom = zoom_.Zoom();
    controlStyle_.SetZoom(zoom);
    SetFont(font_);
    for (QObject* child : children())
        if (auto* control = dynamic_cast<TQtControl*>(child))
            control->ZoomTo(zoom);
    TellResized();
    update();
}

void TQtWindow::TellResized()
{
    if (ClientSize() == toldClientSize_ && PixelRatio() == toldRatio_)
        return;
    NoteToldSize();
    events_.WindowResized();
}

void TQtWindow::NoteToldSize()
{
    toldClientSize_ = ClientSize();
    toldRatio_ = PixelRatio();
}

std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowEvents& events)
{
    return std::make_unique<TQtWindow>(events);
}
