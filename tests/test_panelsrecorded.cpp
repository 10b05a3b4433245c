// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three panels of the desktop window at chosen ticks of two runs of the packets, one at the
// start values and one after the spin buttons set another frequency and phase, held against
// their recording: tests/recorded/panels-ratio-<R>.txt, R the screen's pixel ratio. The browser
// and Windows editions' tests hold their panels to the very same recording, so that all draw
// the panels alike, pixel for pixel.
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "tests/RecordedPictures.h"

#include <QStringList>
#include <QTest>

#include <set>

class TestPanelsRecorded : public QObject {
    Q_OBJECT

private slots:
    void panelsAtChosenTicksAsRecorded();
};

namespace {

// The ticks recorded: of the first run at the start values, and of the second, whose settings
// the spin buttons change just before its first tick (201).
const std::set<int> RecordedTicks{1, 40, 80, 120, 160, 199, 200, 201, 240, 280, 320, 360, 399};
constexpr int SecondRun = 201;
constexpr int FrequencyUps = 4;   // 300 to 340
constexpr int PhaseDowns = 9;     // 180 to 90

void Click(QToolButton& arrow, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(&arrow, Qt::LeftButton);
}

} // namespace

void TestPanelsRecorded::panelsAtChosenTicksAsRecorded()
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Timer1.SetEnabled(false);
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(&qt::Widget(*form)));
    const double ratio = form->Pixels().Ratio();
    QStringList lines;
    for (int tick = 1; tick <= *RecordedTicks.rbegin(); ++tick) {
        if (tick == SecondRun) {
            Click(qt::Arrow(form->UpDown1, +1), FrequencyUps);
            Click(qt::Arrow(form->UpDown2, -1), PhaseDowns);
        }
        form->Timer1.Fire();
        if (!RecordedTicks.contains(tick))
            continue;
        QStringList line{QString::number(tick), QString::fromStdString(form->Edit1.Text()),
                         QString::fromStdString(form->Edit2.Text())};
        for (const TBevel* bevel : {&form->Bevel1, &form->Bevel2, &form->Bevel3})
            line.append(PanelHash(form->Pixels(), bevel->BoundsRect()));
        lines.append(line.join(u' '));
    }

    const QString name = RecordedPanelsName(ratio);
    KeepSeen(name, QStringLiteral("tick, frequency and phase of wave 2, then a hash of each panel (tests/test_panelsrecorded.cpp)"), lines);
    const QStringList recorded = RecordedPanelLines(ratio);
    QVERIFY2(!recorded.isEmpty(), qPrintable(QStringLiteral("nothing recorded as %1").arg(name)));
    QCOMPARE(lines, recorded);
}

QTEST_MAIN(TestPanelsRecorded)
#include "test_panelsrecorded.moc"
