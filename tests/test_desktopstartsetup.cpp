// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's own start-up with a lesson's setup on its command line: Qt's application made by
// the program's start-up itself, the form shows the setup once its events run; a value its spin
// buttons could not reach ends the program before any form is made, exit status 2. One start a
// process, as a program has one application object.
#include "platform/core/Application.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/ProgramIdentity.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <memory>

using Rividuzivozer::TForm1;

class TestDesktopStartSetup : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheSetupOfItsCommandLine();
};

void TestDesktopStartSetup::startsWithTheSetupOfItsCommandLine()
{
    QByteArray refused[] = {"Rividuzivozer", "--fazis", "95"};
    char* refusedArgv[] = {refused[0].data(), refused[1].data(), refused[2].data()};
    int refusedArgc = 3;
    bool madeAForm = false;
    const auto never = [&madeAForm] {
        madeAForm = true;
        return std::unique_ptr<TForm>(CreateFormObject<TForm1>());
    };
    QCOMPARE(RunApplication(refusedArgc, refusedArgv, Rividuzivozer::Identity, TForm1::Settings(), never), 2);
    QVERIFY(!madeAForm);

    QByteArray words[] = {"Rividuzivozer", "--frekvencia", "320", "--fazis", "90", "--veletlen"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), words[4].data(), words[5].data()};
    int argc = 6;
    QString shown;
    const auto make = [&shown] {
        auto form = CreateFormObject<TForm1>();
        QTimer::singleShot(0, [form = form.get(), &shown] {
            shown = QStringLiteral("%1 %2 %3")
                        .arg(QString::fromStdString(form->Edit1.Text()), QString::fromStdString(form->Edit2.Text()))
                        .arg(form->CheckBox1.Checked());
            QCoreApplication::quit();
        });
        return std::unique_ptr<TForm>(std::move(form));
    };
    QCOMPARE(RunApplication(argc, argv, Rividuzivozer::Identity, TForm1::Settings(), make), 0);
    QCOMPARE(shown, QStringLiteral("320 90 1"));
}

QTEST_APPLESS_MAIN(TestDesktopStartSetup)
#include "test_desktopstartsetup.moc"
