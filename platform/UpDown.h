// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Spin buttons attached to a read-only edit box: each click of an arrow, or the Up and Down
// keys while the focus is in the box or on the buttons, moves the position by the step within
// [minimum, maximum] without wrapping round, and the box shows the position in decimal.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT

public:
    TUpDown(QWidget* parent, QLineEdit* associate, int minimum, int maximum, int increment, int position);

    int Position() const { return position_; }
    void SetPosition(int position);
    int Min() const { return minimum_; }
    int Max() const { return maximum_; }
    int Increment() const { return increment_; }

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool HandleArrowKey(const QKeyEvent* event);
    void Step(int direction);

    QLineEdit* associate_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int increment_;
    int position_;
};
