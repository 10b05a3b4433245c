// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real programs started where something they need is missing. With no display, a display
// that refuses or one that never answers, each prints one line naming the display and exits
// with status 1, without a crash. Without Qt's Hungarian translation or the layouts' face each
// still starts, with one warning.
#include "platform/qt/DisplayGuard.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestStartupFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void displayMissingOrRefusing_data();
    void displayMissingOrRefusing();
    void displayThatNeverAnswers();
    void missingTranslationStillStarts_data();
    void missingTranslationStillStarts();
    void missingFaceStillStarts_data();
    void missingFaceStillStarts();

private:
    QProcessEnvironment Environment() const;

    QTemporaryDir scratch_;
};

namespace {

const QStringList Programs{QStringLiteral("Rividuzivozer"), QStringLiteral("Vavedivurar")};

// A display number no server listens on, neither as a file nor in the abstract namespace.
const QString UnusedDisplay = QStringLiteral(":4241");
const QString MuteDisplay = QStringLiteral(":4242");

struct Outcome {
    bool exited = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QStringList errorLines;
};

QString ProgramPath(const QString& program)
{
    return qEnvironmentVariable(qPrintable(program.toUpper()));
}

// Runs the program until it ends by itself, or, with `untilWarned`, until it has written a line
// on standard error and gone on running for a second more: then it has started, and is stopped.
Outcome Run(const QString& path, const QProcessEnvironment& environment, int waitMs, bool untilWarned = false)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.start(path, {});
    Outcome outcome;
    if (untilWarned && process.waitForReadyRead(waitMs))
        waitMs = 1000;
    outcome.exited = process.waitForFinished(waitMs);
    if (!outcome.exited) {
        process.kill();
        process.waitForFinished();
    }
    outcome.status = process.exitStatus();
    outcome.code = process.exitCode();
    outcome.errorLines = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return outcome;
}

void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

void TestStartupFaults::initTestCase()
{
    QVERIFY(scratch_.isValid());
    // Qt warns once about a missing runtime folder; give it one, so only our lines remain.
    QVERIFY(QDir(scratch_.path()).mkdir(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(scratch_.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const QString& program : Programs)
        QVERIFY2(QFile::exists(ProgramPath(program)), qPrintable(program));
}

QProcessEnvironment TestStartupFaults::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "FONTCONFIG_FILE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch_.filePath(QStringLiteral("runtime")));
    return environment;
}

void TestStartupFaults::displayMissingOrRefusing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("saying");

    for (const QString& program : Programs) {
        QTest::addRow("%s, no display", qPrintable(program)) << program << QString() << QStringLiteral("DISPLAY");
        QTest::addRow("%s, nobody at %s", qPrintable(program), qPrintable(UnusedDisplay))
            << program << UnusedDisplay << QStringLiteral("\"%1\"").arg(UnusedDisplay);
    }
}

void TestStartupFaults::displayMissingOrRefusing()
{
    QFETCH(QString, program);
    QFETCH(QString, display);
    QFETCH(QString, saying);

    QProcessEnvironment environment = Environment();
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    const Outcome outcome = Run(ProgramPath(program), environment, 20000);
    QVERIFY(outcome.exited);
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.errorLines.size(), 1);
    QVERIFY2(outcome.errorLines.first().startsWith(program + QLatin1String(": ")), qPrintable(outcome.errorLines.first()));
    QVERIFY2(outcome.errorLines.first().contains(saying), qPrintable(outcome.errorLines.first()));
}

// A server that takes the connection and never says a word: the program gives up after a while
// instead of waiting for ever. The start-up is the same code in both programs; one is enough.
void TestStartupFaults::displayThatNeverAnswers()
{
    QLocalServer mute;
    mute.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QVERIFY2(mute.listen(QStringLiteral("/tmp/.X11-unix/X") + MuteDisplay.mid(1)), qPrintable(mute.errorString()));

    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("DISPLAY"), MuteDisplay);
    const Outcome outcome = Run(ProgramPath(QStringLiteral("Vavedivurar")), environment,
                                (TDisplayGuard::AnswerSeconds + 15) * 1000);
    QVERIFY(outcome.exited);
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.errorLines.size(), 1);
    QVERIFY2(outcome.errorLines.first().contains(QStringLiteral("\"%1\"").arg(MuteDisplay)), qPrintable(outcome.errorLines.first()));
}

void TestStartupFaults::missingTranslationStillStarts_data()
{
    QTest::addColumn<QString>("program");

    for (const QString& program : Programs)
        QTest::newRow(qPrintable(program)) << program;
}

// Qt reads its paths from a qt.conf beside the program: a copy of the program there finds the
// plugins where they are and the translations in an empty folder.
void TestStartupFaults::missingTranslationStillStarts()
{
    QFETCH(QString, program);

    const QDir folder(scratch_.filePath(program));
    QVERIFY(folder.mkpath(QStringLiteral("translations")));
    const QString copy = folder.filePath(program);
    QFile::remove(copy);
    QVERIFY(QFile::copy(ProgramPath(program), copy));
    const QString conf = QStringLiteral("[Paths]\nPrefix=%1\nPlugins=%2\nTranslations=%3\n")
                             .arg(QLibraryInfo::path(QLibraryInfo::PrefixPath),
                                  QLibraryInfo::path(QLibraryInfo::PluginsPath),
                                  folder.filePath(QStringLiteral("translations")));
    WriteFile(folder.filePath(QStringLiteral("qt.conf")), conf.toUtf8());

    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Outcome outcome = Run(copy, environment, 20000, true);
    QVERIFY2(!outcome.exited, qPrintable(outcome.errorLines.join(QLatin1Char('\n'))));
    QCOMPARE(outcome.errorLines.size(), 1);
    QVERIFY2(outcome.errorLines.first().contains(QLatin1String("qtbase_hu")), qPrintable(outcome.errorLines.first()));
}

void TestStartupFaults::missingFaceStillStarts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("fontFolder");
    QTest::addColumn<QString>("saying");

    for (const QString& program : Programs) {
        QTest::addRow("%s, only DejaVu", qPrintable(program))
            << program << QStringLiteral("/usr/share/fonts/truetype/dejavu") << QStringLiteral("DejaVu Sans");
        QTest::addRow("%s, no face at all", qPrintable(program)) << program << QString() << QStringLiteral("sincs");
    }
}

// Fontconfig told to look only in one folder, or in an empty one.
void TestStartupFaults::missingFaceStillStarts()
{
    QFETCH(QString, program);
    QFETCH(QString, fontFolder);
    QFETCH(QString, saying);

    const QDir folder(scratch_.filePath(QStringLiteral("fonts-") + QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' '))));
    QVERIFY(folder.mkpath(QStringLiteral("none")));
    const QString fonts = fontFolder.isEmpty() ? folder.filePath(QStringLiteral("none")) : fontFolder;
    WriteFile(folder.filePath(QStringLiteral("fonts.conf")),
              QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n</fontconfig>\n")
                  .arg(fonts, folder.filePath(QStringLiteral("cache")))
                  .toUtf8());

    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), folder.filePath(QStringLiteral("fonts.conf")));
    const Outcome outcome = Run(ProgramPath(program), environment, 20000, true);
    QVERIFY2(!outcome.exited, qPrintable(outcome.errorLines.join(QLatin1Char('\n'))));
    QCOMPARE(outcome.errorLines.size(), 1);
    QVERIFY2(outcome.errorLines.first().contains(QLatin1String("Liberation Sans")), qPrintable(outcome.errorLines.first()));
    QVERIFY2(outcome.errorLines.first().contains(saying), qPrintable(outcome.errorLines.first()));
}

QTEST_GUILESS_MAIN(TestStartupFaults)
#include "test_startupfaults.moc"
