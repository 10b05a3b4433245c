// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of both windows through QAccessible, as an assistive technology
// reads it: the tree of the window's accessible objects, each with a name and a description, and
// the words of the windows and of each spin button's two arrows where Qt reports them. What the
// programs say is tested on the headless front end (tests/headless/test_screenreadertexts.cpp).
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "Vavedivurar/Main.h"

#include <QAccessible>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <utility>

namespace {

// The name and the description an assistive technology gets for the object.
QString Spoken(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString();
}

// A spin button's arrow by "UpDown1/up" and the like.
QWidget* Control(const Rividuzivozer::TForm1& form, const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    const std::pair<QLatin1String, TUpDown Rividuzivozer::TForm1::*> spins[] = {
        {QLatin1String("UpDown1"), &Rividuzivozer::TForm1::UpDown1},
        {QLatin1String("UpDown2"), &Rividuzivozer::TForm1::UpDown2},
    };
    for (const auto& [name, spin] : spins)
        if (parts.size() == 2 && parts.first() == name)
            return &qt::Arrow(form.*spin, parts[1] == QLatin1String("up") ? +1 : -1);
    return nullptr;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrowsAndWindowsAreNamedWhereQtReportsThem_data();
    void arrowsAndWindowsAreNamedWhereQtReportsThem();
    void everyControlHasANameAndADescription();

private:
    std::unique_ptr<Rividuzivozer::TForm1> interference_;
    std::unique_ptr<Vavedivurar::TForm1> oscillator_;
};

void TestAccessibility::init()
{
    interference_ = CreateFormObject<Rividuzivozer::TForm1>();
    interference_->Timer1.SetEnabled(false);
    oscillator_ = CreateFormObject<Vavedivurar::TForm1>();
    oscillator_->Timer1.SetEnabled(false);
}

void TestAccessibility::cleanup()
{
    interference_.reset();
    oscillator_.reset();
}

void TestAccessibility::arrowsAndWindowsAreNamedWhereQtReportsThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("UpDown1 up") << "UpDown1/up" << "A 2. hullám frekvenciájának növelése";
    QTest::newRow("UpDown1 down") << "UpDown1/down" << "A 2. hullám frekvenciájának csökkentése";
    QTest::newRow("UpDown2 up") << "UpDown2/up" << "A 2. hullám fázisának növelése";
    QTest::newRow("UpDown2 down") << "UpDown2/down" << "A 2. hullám fázisának csökkentése";
    QTest::newRow("Rividuzivozer") << "" << "Rividuzivozer";
    QTest::newRow("Vavedivurar") << "Vavedivurar" << "Harmonikus oszcillátor";
}

void TestAccessibility::arrowsAndWindowsAreNamedWhereQtReportsThem()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    QObject* object = control.isEmpty()                         ? &qt::Widget(*interference_)
                      : control == QLatin1String("Vavedivurar") ? &qt::Widget(*oscillator_)
                                                                : Control(*interference_, control);
    QVERIFY(object);
    QCOMPARE(Spoken(object, QAccessible::Name), name);
    QVERIFY(!Spoken(object, QAccessible::Description).isEmpty());
}

void TestAccessibility::everyControlHasANameAndADescription()
{
    // Walks the accessibility tree, as a screen reader does, so a control added later without
    // words for it fails here.
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&qt::Widget(*interference_))};
    int controls = 0;
    while (!pending.isEmpty()) {
        QAccessibleInterface* accessible = pending.takeFirst();
        QVERIFY(accessible);
        const QString what = accessible->object() ? accessible->object()->objectName() : QString();
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(what));
        QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(what));
        for (int i = 0; i < accessible->childCount(); ++i)
            pending.append(accessible->child(i));
        ++controls;
    }
    // The window, three labels, three boxes, two spin buttons with two arrows each, the switch.
    QCOMPARE(controls, 14);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
