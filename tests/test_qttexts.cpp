// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts are Hungarian whatever the system's language: run under LANG=C, with the
// programs' own application object initialised as their start-up initialises it, the context
// menu of a read-only box speaks Hungarian.
#include "platform/core/Application.h"
#include "platform/qt/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"

#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <memory>

class TestQtTexts : public QObject {
    Q_OBJECT

private slots:
    void systemLanguageIsNotHungarian();
    void readOnlyBoxContextMenuIsHungarian_data();
    void readOnlyBoxContextMenuIsHungarian();
};

void TestQtTexts::systemLanguageIsNotHungarian()
{
    // Otherwise the test below would prove nothing.
    QVERIFY(QLocale::system().language() != QLocale::Hungarian);
    QVERIFY(!QLocale::system().uiLanguages().join(u' ').contains(QStringLiteral("hu")));
}

void TestQtTexts::readOnlyBoxContextMenuIsHungarian_data()
{
    QTest::addColumn<QString>("box");

    QTest::newRow("frequency of wave 2") << "Edit1";
    QTest::newRow("phase of wave 2") << "Edit2";
    QTest::newRow("frequency of wave 1") << "Edit3";
}

void TestQtTexts::readOnlyBoxContextMenuIsHungarian()
{
    QFETCH(QString, box);
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Timer1.SetEnabled(false);
    auto* edit = qt::Widget(*form).findChild<QLineEdit*>(box);
    QVERIFY(edit);
    QVERIFY(edit->isReadOnly());

    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            texts.append(action->text());
    // A read-only box offers only to copy and to select.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[0].startsWith(QStringLiteral("&Másolás")), qPrintable(texts[0]));
    QVERIFY2(texts[1].startsWith(QStringLiteral("Összes kijelölése")), qPrintable(texts[1]));
}

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    application.Initialize();
    TestQtTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_qttexts.moc"
