// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract's suite (tests/contract/contract.txt) on the Qt front end, on a virtual display of
// X (scripts/on-virtual-display.sh): the user's input given to the window as the window system
// gives it (Qt Test's events on the QWindow, which Qt routes to the widget under the pointer or
// with the focus), time as the event loop's real milliseconds, the X clipboard, the names, roles
// and values QAccessible hands a screen reader, and the window's pixels read back from the X
// server.
#include "platform/core/Application.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtWidgets.h"
#include "tests/contract/ContractForm.h"
#include "tests/contract/ContractSuite.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// The key of the table's name: Up, Down, Space, Tab or a letter or digit, with the text it types.
struct TQtKey {
    Qt::Key Key;
    QString Text;
};

TQtKey KeyNamed(const std::string& name)
{
    if (name == "Up")
        return {Qt::Key_Up, {}};
    if (name == "Down")
        return {Qt::Key_Down, {}};
    if (name == "Space")
        return {Qt::Key_Space, QStringLiteral(" ")};
    if (name == "Tab")
        return {Qt::Key_Tab, {}};
    const QString text = QString::fromStdString(name);
    const QChar c = text.at(0).toUpper();
    const bool plain = c.isLetterOrNumber() && c.unicode() < 128;
    return {plain ? static_cast<Qt::Key>(c.unicode()) : Qt::Key_unknown, text};
}

std::string RoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::StaticText:
        return "label";
    case QAccessible::EditableText:
        return "edit";
    case QAccessible::CheckBox:
        return "check box";
    case QAccessible::SpinBox:
        return "spin button";
    default:
        return "role " + std::to_string(static_cast<int>(role));
    }
}

class TQtDriver final : public contract::TDriver {
public:
    void Start() override
    {
        form_ = CreateFormObject<contract::TContractForm>();
        form_->Show();
        // No window manager activates a window here: it asks for the focus itself.
        QWidget& window = Window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        sinceLastPress_.start();
    }

    void Press(const std::string& spin, int direction) override
    {
        QTest::mousePress(Handle(), Qt::LeftButton, {}, Centre(Spin(spin).Arrow(direction)));
        sinceLastPress_.start();
    }
    void Release(const std::string& spin) override
    {
        // Let go where it was pressed: the press holds the pointer's grab wherever it is.
        const TQtSpinArrows& arrows = Spin(spin);
        const QToolButton& held = arrows.Arrow(+1).isDown() ? arrows.Arrow(+1) : arrows.Arrow(-1);
        QTest::mouseRelease(Handle(), Qt::LeftButton, {}, Centre(held));
        sinceLastPress_.start();
    }
    void Wait(int ms) override
    {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    double SinceLastPress() override { return static_cast<double>(sinceLastPress_.nsecsElapsed()) / 1e6; }
    void Key(const std::string& control, const std::string& key) override
    {
        Control(control).setFocus(Qt::OtherFocusReason);
        Stroke(KeyNamed(key));
    }
    void Type(const std::string& edit, const std::string& text) override
    {
        Control(edit).setFocus(Qt::OtherFocusReason);
        for (const QChar c : QString::fromStdString(text))
            Stroke(KeyNamed(QString(c).toStdString()));
    }
    void Paste(const std::string& edit, const std::string& text) override
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        Control(edit).setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Handle(), Qt::Key_V, Qt::ControlModifier);
    }
    // As the window system hands a drag from another program to the window: entered, moved over
    // the box, and dropped there; Qt gives it to the widget under it that takes drops, if any.
    void Drop(const std::string& edit, const std::string& text) override
    {
        QMimeData data;
        data.setText(QString::fromStdString(text));
        const QPoint at = Centre(Control(edit));
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(Handle(), &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(Handle(), &move);
        QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(Handle(), &drop);
        QCoreApplication::processEvents();
    }
    void Copy(const std::string& edit) override
    {
        Control(edit).setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Handle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Handle(), Qt::Key_C, Qt::ControlModifier);
    }
    // On the box's square, where a user aims.
    void Click(const std::string& checkBox) override
    {
        auto& box = dynamic_cast<QCheckBox&>(Control(checkBox));
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect square = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        QTest::mouseClick(Handle(), Qt::LeftButton, {}, box.mapTo(&Window(), square.center()));
    }
    void Tab() override { Stroke(KeyNamed("Tab")); }
    void Zoom(double zoom) override { qt::Window(*form_).SetZoom(zoom); }

    std::string Text(const std::string& control) override
    {
        const QWidget& found = Control(control);
        if (const auto* label = qobject_cast<const QLabel*>(&found))
            return label->text().toStdString();
        if (const auto* edit = qobject_cast<const QLineEdit*>(&found))
            return edit->text().toStdString();
        if (const auto* box = qobject_cast<const QCheckBox*>(&found))
            return box->text().toStdString();
        return {};
    }
    bool Checked(const std::string& checkBox) override
    {
        return dynamic_cast<QCheckBox&>(Control(checkBox)).isChecked();
    }
    std::string Focused() override
    {
        const QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName().toStdString() : std::string();
    }
    std::string Clipboard() override { return QGuiApplication::clipboard()->text().toStdString(); }
    contract::TAccessibleFacts Accessible(const std::string& control) override
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&Control(control));
        if (!accessible)
            return {};
        contract::TAccessibleFacts facts{accessible->text(QAccessible::Name).toStdString(),
                                         RoleName(accessible->role()), accessible->text(QAccessible::Value).toStdString()};
        if (accessible->role() == QAccessible::CheckBox)
            facts.Value = accessible->state().checked ? "checked" : "not checked";
        return facts;
    }
    // The window's pixels as the X server holds them, against the form's picture, but where a
    // control stands: the controls are widgets of their own over the picture.
    std::string ShownDiffers() override
    {
        QWidget& window = Window();
        // What the window has been asked to repaint, repainted now, as its next pass would:
        // only the regions marked, so a rectangle never asked for stays as it was.
        QEvent pending(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &pending);
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const TPicture& drawn = form_->Pixels();
        if (drawn.Width() < shown.width() || drawn.Height() < shown.height())
            return "the picture is " + std::to_string(drawn.Width()) + " x " + std::to_string(drawn.Height())
                   + ", the window " + std::to_string(shown.width()) + " x " + std::to_string(shown.height());
        const double ratio = window.devicePixelRatioF();
        QRegion controls;
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) {
                const QRect place = child->geometry();
                controls += QRect(QPoint(static_cast<int>(place.left() * ratio), static_cast<int>(place.top() * ratio)),
                                  QSize(static_cast<int>(std::ceil(place.width() * ratio)),
                                        static_cast<int>(std::ceil(place.height() * ratio))));
            }
        int compared = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (controls.contains(QPoint(x, y)))
                    continue;
                ++compared;
                const QRgb expected = drawn.Pixel(x, y) & 0xFFFFFFu;
                const QRgb got = shown.pixel(x, y) & 0xFFFFFFu;
                if (got != expected)
                    return "pixel " + std::to_string(x) + ", " + std::to_string(y) + " is "
                           + QString::number(got, 16).toStdString() + ", drawn "
                           + QString::number(expected, 16).toStdString();
            }
        return compared > 0 ? std::string() : "no pixel of the picture to compare";
    }

private:
    QWidget& Window() const { return qt::Widget(*form_); }
    QWindow* Handle() const { return Window().windowHandle(); }
    QWidget& Control(const std::string& name) const
    {
        auto* found = Window().findChild<QWidget*>(QString::fromStdString(name));
        if (!found)
            throw std::runtime_error("no control named " + name);
        return *found;
    }
    TQtSpinArrows& Spin(const std::string& name) const { return dynamic_cast<TQtSpinArrows&>(Control(name)); }
    // The middle of a widget, in the window's coordinates.
    QPoint Centre(const QWidget& widget) const { return widget.mapTo(&Window(), widget.rect().center()); }
    // A key pressed and let go, to the window, which hands it to the widget with the focus.
    void Stroke(const TQtKey& key) const
    {
        QTest::sendKeyEvent(QTest::Press, Handle(), key.Key, key.Text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Handle(), key.Key, key.Text, Qt::NoModifier);
    }

    std::unique_ptr<contract::TContractForm> form_;
    QElapsedTimer sinceLastPress_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    contract::RegisterCases([] { return std::make_unique<TQtDriver>(); });
    return RUN_ALL_TESTS();
}
