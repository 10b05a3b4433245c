// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/UpDown.h"

#include "platform/Conversions.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace {

QToolButton* MakeArrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding an arrow repeats steps of the same size, with no acceleration.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(100);
    // Clicking an arrow leaves the keyboard focus where it was, so Up and Down keep working in the
    // box.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The minimum must not exceed the maximum, as std::clamp requires; a start position outside the
// range is moved to the nearer end.
TUpDown::TUpDown(QWidget* parent, QLineEdit* associate, int minimum, int maximum, int increment, int position)
    : QWidget(parent)
    , associate_(associate)
    , up_(MakeArrowButton(this, Qt::UpArrow))
    , down_(MakeArrowButton(this, Qt::DownArrow))
    , minimum_(minimum)
    , maximum_(maximum)
    , increment_(increment)
    , position_(std::clamp(position, minimum, maximum))
{
    setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    // Key presses in the box now pass through eventFilter before the box handles them.
    associate_->installEventFilter(this);
    associate_->setText(IntToStr(position_));
}

void TUpDown::SetPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
    associate_->setText(IntToStr(position_));
}

// A step that would pass a limit stops on it: with maximum 10 and increment 3, 9 goes up to 10,
// and the next step down gives 7, not 9.
void TUpDown::Step(int direction)
{
    SetPosition(position_ + direction * increment_);
}

// True means the key was used up, even if the position already stood at its limit.
bool TUpDown::HandleArrowKey(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        Step(+1);
    else if (event->key() == Qt::Key_Down)
        Step(-1);
    else
        return false;
    return true;
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false for other keys lets the box handle them itself.
    if (watched == associate_ && event->type() == QEvent::KeyPress)
        return HandleArrowKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void TUpDown::keyPressEvent(QKeyEvent* event)
{
    if (!HandleArrowKey(event))
        QWidget::keyPressEvent(event);
}

void TUpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The up arrow takes the odd pixel: a height of 21 splits into 11 and 10.
    const int upHeight = (height() + 1) / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}
