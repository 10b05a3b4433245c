// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of both windows, read back through QAccessible as an assistive
// technology reads it: every control of the interference window has a Hungarian name and a
// description that says which wave, which quantity, its range and unit; each window says what
// its pictures show.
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

// A widget of the window by its object name; the spin buttons' arrows by "UpDown1/up" and the like.
QWidget* Control(const Rividuzivozer::TForm1& form, const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() == 1)
        return qt::Widget(form).findChild<QWidget*>(parts.first());
    const std::pair<QLatin1String, TUpDown Rividuzivozer::TForm1::*> spins[] = {
        {QLatin1String("UpDown1"), &Rividuzivozer::TForm1::UpDown1},
        {QLatin1String("UpDown2"), &Rividuzivozer::TForm1::UpDown2},
    };
    for (const auto& [name, spin] : spins)
        if (parts.first() == name)
            return &qt::Arrow(form.*spin, parts[1] == QLatin1String("up") ? +1 : -1);
    return nullptr;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void interferenceControlsSayWhatTheySet_data();
    void interferenceControlsSayWhatTheySet();
    void everyControlHasANameAndADescription();
    void windowsSayWhatThePicturesShow_data();
    void windowsSayWhatThePicturesShow();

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

void TestAccessibility::interferenceControlsSayWhatTheySet_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Words the description must hold: the range's ends, the unit, the keys.
    QTest::addColumn<QStringList>("facts");

    QTest::newRow("Label3") << "Label3" << "Frekvencia" << QStringList{"1. hullám", "frekvenci"};
    QTest::newRow("Edit3") << "Edit3" << "Az 1. hullám frekvenciája" << QStringList{"300", "relatív egység"};
    QTest::newRow("Label1") << "Label1" << "Frekvencia" << QStringList{"2. hullám", "frekvenci"};
    QTest::newRow("Edit1") << "Edit1" << "A 2. hullám frekvenciája"
                           << QStringList{"200", "500", "relatív egység", "Fel", "Le", "10"};
    QTest::newRow("UpDown1") << "UpDown1" << "A 2. hullám frekvenciájának léptetőgombjai"
                             << QStringList{"200", "500", "Tízzel"};
    QTest::newRow("UpDown1 up") << "UpDown1/up" << "A 2. hullám frekvenciájának növelése"
                                << QStringList{"500", "Tízzel növeli"};
    QTest::newRow("UpDown1 down") << "UpDown1/down" << "A 2. hullám frekvenciájának csökkentése"
                                  << QStringList{"200", "Tízzel csökkenti"};
    QTest::newRow("Label2") << "Label2" << "Fázis" << QStringList{"2. hullám", "fázis"};
    QTest::newRow("Edit2") << "Edit2" << "A 2. hullám fázisa"
                           << QStringList{"−180", "180", "Fokban", "Fel", "Le", "Véletlen"};
    QTest::newRow("UpDown2") << "UpDown2" << "A 2. hullám fázisának léptetőgombjai"
                             << QStringList{"−180", "180 fok", "Tíz fokkal"};
    QTest::newRow("UpDown2 up") << "UpDown2/up" << "A 2. hullám fázisának növelése"
                                << QStringList{"180 fok", "Tíz fokkal növeli"};
    QTest::newRow("UpDown2 down") << "UpDown2/down" << "A 2. hullám fázisának csökkentése"
                                  << QStringList{"−180 fok", "Tíz fokkal csökkenti"};
    QTest::newRow("CheckBox1") << "CheckBox1" << "Véletlen" << QStringList{"2. hullám", "véletlen fázis", "−180", "179"};
}

void TestAccessibility::interferenceControlsSayWhatTheySet()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QStringList, facts);

    QObject* widget = Control(*interference_, control);
    QVERIFY(widget);
    QCOMPARE(Spoken(widget, QAccessible::Name), name);
    const QString description = Spoken(widget, QAccessible::Description);
    for (const QString& fact : facts)
        QVERIFY2(description.contains(fact), qPrintable(QStringLiteral("'%1' not in '%2'").arg(fact, description)));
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

void TestAccessibility::windowsSayWhatThePicturesShow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("facts");

    QTest::newRow("Rividuzivozer") << "Rividuzivozer" << "Rividuzivozer"
                                   << QStringList{"három egymás alatti panel", "1. hullám pirossal",
                                                  "2. hullám kékkel", "összege lilával"};
    QTest::newRow("Vavedivurar") << "Vavedivurar" << "Harmonikus oszcillátor"
                                 << QStringList{"konfigurációs tér", "piros pont", "fázistér", "kitérés (x)",
                                                "lendület (p)", "kék pont", "ellipszis", "fekete nyomvonal"};
}

void TestAccessibility::windowsSayWhatThePicturesShow()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QStringList, facts);

    QWidget* form = window == QLatin1String("Rividuzivozer") ? &qt::Widget(*interference_)
                                                             : &qt::Widget(*oscillator_);
    QCOMPARE(Spoken(form, QAccessible::Name), name);
    const QString description = Spoken(form, QAccessible::Description);
    for (const QString& fact : facts)
        QVERIFY2(description.contains(fact), qPrintable(QStringLiteral("'%1' not in '%2'").arg(fact, description)));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
