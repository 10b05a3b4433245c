// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time routines the forms call: numbers to and from the boxes' text, and the random
// engine's seeding.
#include "platform/core/Conversions.h"
#include "platform/core/RunTime.h"
#include "tests/InChildProcess.h"

#include <QTest>

#include <chrono>
#include <climits>
#include <stdexcept>
#include <string>
#include <thread>

class TestRunTime : public QObject {
    Q_OBJECT

private slots:
    void intToStrWritesEveryDigitAndTheSign_data();
    void intToStrWritesEveryDigitAndTheSign();
    void strToIntRejectsWhatIsNotAWholeNumber_data();
    void strToIntRejectsWhatIsNotAWholeNumber();
    void randomizeSeedsFromTheClock();
};

void TestRunTime::intToStrWritesEveryDigitAndTheSign_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("a phase below zero") << -180 << "-180";
    QTest::newRow("a frequency") << 500 << "500";
    QTest::newRow("the largest") << INT_MAX << "2147483647";
    QTest::newRow("the smallest, eleven characters") << INT_MIN << "-2147483648";
}

void TestRunTime::intToStrWritesEveryDigitAndTheSign()
{
    QFETCH(int, value);
    QFETCH(QString, text);

    const std::string written = IntToStr(value);
    QCOMPARE(QString::fromStdString(written), text);
    QCOMPARE(StrToInt(written), value);
}

void TestRunTime::strToIntRejectsWhatIsNotAWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "  ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("a fraction") << "1.5";
    QTest::newRow("digits then letters") << "12a";
    QTest::newRow("beyond the largest") << "2147483648";
    QTest::newRow("a plus sign") << "+5";
}

void TestRunTime::strToIntRejectsWhatIsNotAWholeNumber()
{
    QFETCH(QString, text);

    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StrToInt(text.toStdString()));
}

namespace {

// The next three draws, as text.
std::string Draws()
{
    std::string draws;
    for (int i = 0; i < 3; ++i)
        draws += std::to_string(static_cast<long long>(Random() * 0x1.0p53)) + ' ';
    return draws;
}

} // namespace

// Two copies of one engine: left alone, both draw alike; reseeded at two moments, they differ
// from each other and from the engine left alone.
void TestRunTime::randomizeSeedsFromTheClock()
{
    const std::string alone = OutputOfChild(Draws);
    QCOMPARE(OutputOfChild(Draws), alone);
    const auto reseeded = [] { Randomize(); return Draws(); };
    const std::string first = OutputOfChild(reseeded);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::string second = OutputOfChild(reseeded);
    QVERIFY(first != alone);
    QVERIFY(second != alone);
    QVERIFY(first != second);
}

QTEST_APPLESS_MAIN(TestRunTime)
#include "test_runtime.moc"
