// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three panels of the desktop window at chosen ticks of two runs of the packets, one at the
// start values and one after the spin buttons set another frequency and phase, held against
// their recording: tests/recorded/panels-ratio-<R>.txt, R the screen's pixel ratio. The browser
// edition's tests hold the page's canvas to the very same recording, so the two draw the panels
// alike, pixel for pixel. Run with RECORD_PICTURES=1 to record anew.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <cmath>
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

// The first 16 hexadecimal digits of the SHA-1 of the panel's pixels, row by row, each as its
// red, green and blue bytes: what a browser's canvas gives as well.
QString PanelHash(const TPicture& picture, const TRect& panel)
{
    const TDeviceRect area = raster::ToDevice(panel, picture.Ratio());
    QByteArray bytes;
    bytes.reserve(area.Width() * area.Height() * 3);
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            const TPixel pixel = picture.Pixel(x, y);
            bytes.append(char((pixel >> 16) & 0xFF)).append(char((pixel >> 8) & 0xFF)).append(char(pixel & 0xFF));
        }
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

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

    const QString path = QStringLiteral(RECORDED_PICTURES_DIR "/panels-ratio-%1.txt").arg(std::lround(ratio));
    QFile file(path);
    if (qEnvironmentVariableIntValue("RECORD_PICTURES") == 1) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        file.write("# tick, frequency and phase of wave 2, then a hash of each panel (tests/test_panelsrecorded.cpp)\n");
        file.write(lines.join(u'\n').toLatin1() + '\n');
        QSKIP("panels recorded");
    }
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
    QStringList recorded;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            recorded.append(QString::fromLatin1(line));
    QCOMPARE(lines, recorded);
}

QTEST_MAIN(TestPanelsRecorded)
#include "test_panelsrecorded.moc"
