// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built programs carry the hardening Debian's packages carry, as their ELF headers show it
// (readelf): position-independent, relocations read-only and bound at start-up (full RELRO),
// a stack protector, and the C++ library's checked operations. The checked C library calls of
// _FORTIFY_SOURCE leave a trace only where the compiler knows a buffer's size at a call, and our
// code has no such call, so for them the test reads how every object was compiled instead.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class TestHardening : public QObject {
    Q_OBJECT

private slots:
    void elfShowsTheHardening_data();
    void elfShowsTheHardening();
    void everyObjectIsCompiledWithCheckedCalls();
};

namespace {

// What readelf prints about a program, with the options given.
QString ReadElf(const QString& program, const QStringList& options)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), QStringList(options) << QStringLiteral("--wide") << program);
    if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(readelf.readAllStandardOutput());
}

} // namespace

void TestHardening::elfShowsTheHardening_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("pattern");

    const QStringList programs{QStringLiteral(RIVIDUZIVOZER_PROGRAM), QStringLiteral(VAVEDIVURAR_PROGRAM)};
    for (const QString& program : programs) {
        const QByteArray name = QFileInfo(program).fileName().toLatin1();
        auto row = [&name](const char* property) -> QTestData& { return QTest::addRow("%s: %s", name.constData(), property); };
        row("position-independent executable")
            << program << QStringList{"--file-header"} << R"(Type:\s+DYN \(Position-Independent Executable)";
        row("PIE flag") << program << QStringList{"--dynamic"} << R"(FLAGS_1\)\s+Flags:.*\bPIE\b)";
        row("RELRO segment") << program << QStringList{"--program-headers"} << R"(^\s*GNU_RELRO\s)";
        row("bound at start-up") << program << QStringList{"--dynamic"} << R"(\(FLAGS\)\s+BIND_NOW|FLAGS_1\)\s+Flags:.*\bNOW\b)";
        row("stack protector") << program << QStringList{"--dyn-syms"} << R"(\b__stack_chk_fail\b)";
        row("C++ library assertions") << program << QStringList{"--dyn-syms"} << R"(__glibcxx_assert_fail)";
    }
}

void TestHardening::elfShowsTheHardening()
{
    QFETCH(QString, program);
    QFETCH(QStringList, options);
    QFETCH(QString, pattern);

    const QString elf = ReadElf(program, options);
    QVERIFY2(!elf.isEmpty(), qPrintable(QStringLiteral("readelf read nothing from ") + program));
    const QRegularExpression expected(pattern, QRegularExpression::MultilineOption);
    QVERIFY2(expected.match(elf).hasMatch(), qPrintable(pattern));
}

void TestHardening::everyObjectIsCompiledWithCheckedCalls()
{
    QFile database(QStringLiteral(COMPILE_COMMANDS));
    QVERIFY2(database.open(QIODevice::ReadOnly), qPrintable(database.fileName()));
    const QJsonArray commands = QJsonDocument::fromJson(database.readAll()).array();
    QVERIFY(!commands.isEmpty());
    for (const auto& entry : commands) {
        const QString command = entry.toObject().value(QStringLiteral("command")).toString();
        const QString file = entry.toObject().value(QStringLiteral("file")).toString();
        QVERIFY2(command.contains(QStringLiteral(" -D_FORTIFY_SOURCE=2")), qPrintable(file));
        QVERIFY2(command.contains(QStringLiteral(" -fstack-protector-strong")), qPrintable(file));
    }
}

QTEST_GUILESS_MAIN(TestHardening)
#include "test_hardening.moc"
