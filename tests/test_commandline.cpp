// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real programs' command lines, run as a user would type them under LANG=C: --help and
// --version answer in Hungarian with no display at all, Qt's own options keep working, and
// anything else (a zoom out of range among it) is refused with one error line and the usage,
// exit status 2.
#include "Rividuzivozer/ProgramIdentity.h"
#include "Vavedivurar/ProgramIdentity.h"

#include <QProcess>
#include <QTest>

namespace {

const QStringList Programs{QStringLiteral("Rividuzivozer"), QStringLiteral("Vavedivurar")};

struct Answer {
    int status = -1;
    QString out;
    QString err;
};

const TProgramIdentity* IdentityOf(const QString& program)
{
    return program == QLatin1String("Rividuzivozer") ? &Rividuzivozer::Identity : &Vavedivurar::Identity;
}

// Runs the program with no display and no platform chosen: only the arguments may choose one.
Answer Run(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable(qPrintable(program.toUpper())), arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpShowsUsageDescriptionAndOptions_data();
    void helpShowsUsageDescriptionAndOptions();
    void versionIsTheProjects_data();
    void versionIsTheProjects();
    void unknownOptionOrArgumentIsRefused_data();
    void unknownOptionOrArgumentIsRefused();
};

void TestCommandLine::helpShowsUsageDescriptionAndOptions_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    for (const QString& program : Programs) {
        QTest::addRow("%s --help", qPrintable(program)) << program << QStringList{QStringLiteral("--help")};
        QTest::addRow("%s -h", qPrintable(program)) << program << QStringList{QStringLiteral("-h")};
        QTest::addRow("%s -platform offscreen --help", qPrintable(program))
            << program << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")};
    }
}

void TestCommandLine::helpShowsUsageDescriptionAndOptions()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    const Answer answer = Run(program, arguments);
    QCOMPARE(answer.status, 0);
    const QStringList lines = answer.out.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 5, qPrintable(answer.out));
    QVERIFY2(lines[0].startsWith(QStringLiteral("Használat: ")), qPrintable(lines[0]));
    QVERIFY2(lines[0].contains(program), qPrintable(lines[0]));
    QCOMPARE(lines[1], QString::fromUtf8(IdentityOf(program)->Description));
    QVERIFY(answer.out.contains(QStringLiteral("Kapcsolók:")));
    QVERIFY(answer.out.contains(QStringLiteral("-h, --help")));
    QVERIFY(answer.out.contains(QStringLiteral("-v, --version")));
    QVERIFY(answer.out.contains(QStringLiteral("--zoom <nagyítás>")));
    // The keys of the window: the zoom's and full screen's.
    for (const char* key : {"Ctrl++", "Ctrl+-", "Ctrl+0", "F11", "Esc"})
        QVERIFY2(answer.out.contains(QLatin1String(key)), key);
}

void TestCommandLine::versionIsTheProjects_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    for (const QString& program : Programs) {
        QTest::addRow("%s --version", qPrintable(program)) << program << QStringList{QStringLiteral("--version")};
        QTest::addRow("%s -v", qPrintable(program)) << program << QStringList{QStringLiteral("-v")};
        // Qt's options, with their values, are Qt's: the version is answered once Qt has taken them.
        QTest::addRow("%s with Qt's options", qPrintable(program))
            << program
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                           QStringLiteral("Fusion"), QStringLiteral("--version")};
    }
}

void TestCommandLine::versionIsTheProjects()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    const Answer answer = Run(program, arguments);
    QCOMPARE(answer.status, 0);
    QCOMPARE(answer.out, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(PROJECT_VERSION_TEXT)));
}

void TestCommandLine::unknownOptionOrArgumentIsRefused_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // The platform is chosen on the command line: Qt takes that option, and refuses none.
    const QStringList offscreen{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    for (const QString& program : Programs) {
        QTest::addRow("%s --bogus", qPrintable(program))
            << program << offscreen + QStringList{QStringLiteral("--bogus")}
            << QStringLiteral("%1: Ismeretlen kapcsoló: „--bogus”.").arg(program);
        QTest::addRow("%s -x --help", qPrintable(program))
            << program << offscreen + QStringList{QStringLiteral("-x"), QStringLiteral("--help")}
            << QStringLiteral("%1: Ismeretlen kapcsoló: „-x”.").arg(program);
        QTest::addRow("%s stray argument", qPrintable(program))
            << program << offscreen + QStringList{QStringLiteral("fizika.txt")}
            << QStringLiteral("%1: Váratlan argumentum: „fizika.txt”.").arg(program);
        // A zoom out of range or not a number: refused before any window is made.
        for (const char* zoom : {"0", "9", "x", "1e9", ""}) {
            QTest::addRow("%s --zoom '%s'", qPrintable(program), zoom)
                << program << offscreen + QStringList{QStringLiteral("--zoom"), QString::fromLatin1(zoom)}
                << QStringLiteral("%1: A nagyítás 0,5 és 4 közötti szám lehet, nem „%2”.").arg(program, QLatin1String(zoom));
        }
        QTest::addRow("%s --zoom without a value", qPrintable(program))
            << program << offscreen + QStringList{QStringLiteral("--zoom")}
            << QStringLiteral("%1: Hiányzó érték ez után: „--zoom”.").arg(program);
    }
}

void TestCommandLine::unknownOptionOrArgumentIsRefused()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const Answer answer = Run(program, arguments);
    QCOMPARE(answer.status, 2);
    QCOMPARE(answer.out, QString());
    // Qt may say something of its own first (a missing run-time folder, say); then ours.
    const qsizetype at = answer.err.indexOf(error + QLatin1Char('\n'));
    QVERIFY2(at >= 0, qPrintable(answer.err));
    const QString usage = answer.err.mid(at + error.size() + 1);
    QVERIFY2(usage.startsWith(QStringLiteral("Használat: ")), qPrintable(usage));
    QVERIFY(usage.contains(QString::fromUtf8(IdentityOf(program)->Description)));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
