// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt objects behind a form and its controls in the Qt front end, for what drives them as a
// user does (Qt Test's mouse and key clicks, screen readers' names, window sizes) and what reads
// a picture with Qt.
#pragma once

#include "platform/core/Controls.h"
#include "platform/core/Form.h"
#include "platform/core/Picture.h"
#include "platform/core/UpDown.h"
#include "platform/qt/QtWindow.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace qt {

QWidget& Widget(const TForm& form);
// The form's window, with its zoom.
TQtWindow& Window(const TForm& form);
QLabel& Widget(const TLabel& label);
QLineEdit& Widget(const TEdit& edit);
QCheckBox& Widget(const TCheckBox& checkBox);
// The spin buttons' widget, which holds the two arrows.
QWidget& Widget(const TUpDown& upDown);
// The upper arrow for +1, the lower for -1.
QToolButton& Arrow(const TUpDown& upDown, int direction);

// The picture as a QImage over the same pixels: valid while the picture stands as it is.
QImage Image(const TPicture& picture);

} // namespace qt
