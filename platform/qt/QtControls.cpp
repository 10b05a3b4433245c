// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtControls.h"

#include "platform/core/Raster.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

// +1 for Up, -1 for Down, 0 for any other key.
int ArrowDirection(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        return +1;
    case Qt::Key_Down:
        return -1;
    default:
        return 0;
    }
}

// The press and its end are the owner's to act on: it steps at once and times the repeat.
QToolButton* MakeArrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Spin buttons to a screen reader, as the system's own are; the arrows are their named children.
QAccessibleInterface* SpinArrowsAccessible(const QString&, QObject* object)
{
    if (auto* arrows = dynamic_cast<TQtSpinArrows*>(object))
        return new QAccessibleWidget(arrows, QAccessible::SpinBox);
    return nullptr;
}

} // namespace

void TQtControl::ZoomTo(double zoom)
{
    zoom_ = zoom;
    Place();
}

void TQtControl::PlaceAt(const TRect& bounds)
{
    bounds_ = bounds;
    Place();
}

void TQtControl::Place()
{
    const TDeviceRect place = raster::ToDevice(bounds_, zoom_);
    Widget().setGeometry(place.Left, place.Top, place.Width(), place.Height());
}

void TQtLabel::SetText(const std::string& text)
{
    setText(QString::fromStdString(text));
}

TQtEdit::TQtEdit(QWidget* parent, TEditEvents& events)
    : TQtControlOf(parent)
    , events_(events)
{
    setReadOnly(true);
    setAcceptDrops(false);
}

void TQtEdit::SetText(const std::string& text)
{
    setText(QString::fromStdString(text));
}

void TQtEdit::keyPressEvent(QKeyEvent* event)
{
    const int direction = ArrowDirection(event);
    if (direction != 0 && events_.ArrowKey(direction))
        return;
    // With no text selected, Ctrl+C is the window's: it copies the picture.
    if (event->matches(QKeySequence::Copy) && !hasSelectedText()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Clicked, not toggled: only the user's toggles are told, never the program's own setChecked.
TQtCheckBox::TQtCheckBox(QWidget* parent, TCheckBoxEvents& events)
    : TQtControlOf(parent)
{
    connect(this, &QCheckBox::clicked, this, [&events](bool checked) { events.Toggled(checked); });
}

void TQtCheckBox::SetText(const std::string& text)
{
    setText(QString::fromStdString(text));
}

void TQtCheckBox::SetChecked(bool checked)
{
    setChecked(checked);
}

TQtSpinArrows::TQtSpinArrows(QWidget* parent, TSpinEvents& events)
    : TQtControlOf(parent)
    , events_(events)
    , up_(MakeArrowButton(this, Qt::UpArrow))
    , down_(MakeArrowButton(this, Qt::DownArrow))
{
    static const bool accessible = (QAccessible::installFactory(SpinArrowsAccessible), true);
    (void)accessible;
    setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::pressed, this, [this] { events_.Pressed(+1); });
    connect(down_, &QToolButton::pressed, this, [this] { events_.Pressed(-1); });
    // Let go anywhere, or the press taken away (a grab, the window hidden): the same end.
    connect(up_, &QToolButton::released, this, [this] { events_.Released(); });
    connect(down_, &QToolButton::released, this, [this] { events_.Released(); });
}

void TQtSpinArrows::DescribeArrow(int direction, const std::string& name, const std::string& description)
{
    Arrow(direction).setAccessibleName(QString::fromStdString(name));
    Arrow(direction).setAccessibleDescription(QString::fromStdString(description));
}

void TQtSpinArrows::keyPressEvent(QKeyEvent* event)
{
    if (const int direction = ArrowDirection(event))
        events_.Step(direction);
    else
        QWidget::keyPressEvent(event);
}

void TQtSpinArrows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int upHeight = (height() + 1) / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}
