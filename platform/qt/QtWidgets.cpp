// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtWidgets.h"

#include "platform/qt/QtControls.h"
#include "platform/qt/QtWindow.h"

namespace qt {

namespace {

// The cast is to a reference: a control whose native object is of another class throws
// std::bad_cast instead of yielding null.
template <class QtNative>
QtNative& NativeOf(const TWinControl& control)
{
    return dynamic_cast<QtNative&>(control.Native());
}

} // namespace

QWidget& Widget(const TForm& form)
{
    return dynamic_cast<TQtWindow&>(form.Window());
}

TQtWindow& Window(const TForm& form)
{
    return dynamic_cast<TQtWindow&>(form.Window());
}

QLabel& Widget(const TLabel& label)
{
    return NativeOf<TQtLabel>(label);
}

QLineEdit& Widget(const TEdit& edit)
{
    return NativeOf<TQtEdit>(edit);
}

QCheckBox& Widget(const TCheckBox& checkBox)
{
    return NativeOf<TQtCheckBox>(checkBox);
}

QWidget& Widget(const TUpDown& upDown)
{
    // The overloads are chosen by the control's type; this one gives the container, and Arrow
    // below one button inside it.
    return NativeOf<TQtSpinArrows>(upDown);
}

QToolButton& Arrow(const TUpDown& upDown, int direction)
{
    return NativeOf<TQtSpinArrows>(upDown).Arrow(direction);
}

QImage Image(const TPicture& picture)
{
    // Built on const pixels, the image is read-only over them: a write through it first makes Qt
    // copy them, leaving the picture unchanged.
    QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                 static_cast<qsizetype>(picture.Stride() * sizeof(TPixel)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.Ratio());
    // The offset only travels with the image; QPainter does not apply it when drawing.
    image.setOffset(QPoint(picture.Origin().X, picture.Origin().Y));
    return image;
}

} // namespace qt
