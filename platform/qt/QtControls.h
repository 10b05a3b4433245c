// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard controls of the contract (platform/core/NativeControls.h) as Qt widgets, children
// of the form's window: QLabel, a read-only QLineEdit, QCheckBox, and two QToolButtons for the
// arrows of spin buttons, whose presses and releases are told to the owner. Each is the widget
// itself, deleted with the control that holds it.
#pragma once

#include "platform/core/NativeControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

// What every Qt control of the front end gives besides its contract: its widget, placed at its
// bounds times the window's zoom.
class TQtControl {
public:
    virtual QWidget& Widget() = 0;

    // Stands at its bounds times `zoom` from now on.
    void ZoomTo(double zoom);

protected:
    ~TQtControl() = default;
    void PlaceAt(const TRect& bounds);

private:
    void Place();

    TRect bounds_;
    double zoom_ = 1;
};

// The parts of the contract every control shares, for a widget class and a contract class.
template <class QtWidget, class Contract>
class TQtControlOf : public QtWidget, public Contract, public TQtControl {
public:
    explicit TQtControlOf(QWidget* parent)
        : QtWidget(parent)
    {
    }

    void SetName(const std::string& name) override { this->setObjectName(QString::fromStdString(name)); }
    void SetBounds(const TRect& bounds) override { PlaceAt(bounds); }
    void Describe(const std::string& name, const std::string& description) override
    {
        this->setAccessibleName(QString::fromStdString(name));
        this->setAccessibleDescription(QString::fromStdString(description));
    }
    void SetFocus() override { this->setFocus(); }
    bool Focused() const override { return this->hasFocus(); }
    QWidget& Widget() override { return *this; }
};

class TQtLabel final : public TQtControlOf<QLabel, TNativeLabel> {
public:
    using TQtControlOf::TQtControlOf;
    void SetText(const std::string& text) override;
};

class TQtEdit final : public TQtControlOf<QLineEdit, TNativeEdit> {
public:
    TQtEdit(QWidget* parent, TEditEvents& events);
    void SetText(const std::string& text) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TEditEvents& events_;
};

class TQtCheckBox final : public TQtControlOf<QCheckBox, TNativeCheckBox> {
public:
    TQtCheckBox(QWidget* parent, TCheckBoxEvents& events);
    void SetText(const std::string& text) override;
    void SetChecked(bool checked) override;
};

class TQtSpinArrows final : public TQtControlOf<QWidget, TNativeSpinArrows> {
public:
    TQtSpinArrows(QWidget* parent, TSpinEvents& events);
    void DescribeArrow(int direction, const std::string& name, const std::string& description) override;

    // The upper arrow for +1, the lower for -1.
    QToolButton& Arrow(int direction) const { return direction > 0 ? *up_ : *down_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TSpinEvents& events_;
    QToolButton* up_;
    QToolButton* down_;
};
