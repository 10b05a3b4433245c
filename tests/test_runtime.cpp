// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time routines the forms call: numbers to and from the boxes' text, and the random
// engine's seeding.
#include "platform/core/Conversions.h"
#include "platform/core/RunTime.h"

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

void TestRunTime::randomizeSeedsFromTheClock()
{
    Randomize();
    const double first = Random();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Randomize();
    QVERIFY(Random() != first);
}

QTEST_APPLESS_MAIN(TestRunTime)
#include "test_runtime.moc"
