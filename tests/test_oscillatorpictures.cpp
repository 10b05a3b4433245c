// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscillator window's picture after every tick of a scripted run, held against its
// recording: more than a turn of the ellipse, through resizes larger, smaller, to a single
// pixel and back to the design size.
#include "platform/Application.h"
#include "tests/RecordedPictures.h"
#include "Vavedivurar/Main.h"

#include <QTest>

#include <map>

class TestOscillatorPictures : public QObject {
    Q_OBJECT

private slots:
    void picturesTickByTickAsRecorded();
};

void TestOscillatorPictures::picturesTickByTickAsRecorded()
{
    auto form = CreateFormObject<Vavedivurar::TForm1>();
    form->Timer1.SetEnabled(false);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QSize frame = form->frameGeometry().size() - form->size();

    const std::map<int, QSize> resizes{
        {100, QSize(400, 350)},
        {180, QSize(150, 120)},
        {240, QSize(1, 1)},
        {260, QSize(283, 283) - frame},
        {330, QSize(200, 300)},
    };

    RecordedPictures pictures(QStringLiteral("oscillator"));
    for (int tick = 1; tick <= 400; ++tick) {
        if (const auto resize = resizes.find(tick); resize != resizes.end())
            form->resize(resize->second);
        form->Timer1.Fire();
        QVERIFY2(pictures.Add(form->Pixels()), qPrintable(pictures.Failure()));
    }
    QVERIFY2(pictures.Finish(), qPrintable(pictures.Failure()));
    if (pictures.Recording())
        QSKIP("pictures recorded");
}

QTEST_MAIN(TestOscillatorPictures)
#include "test_oscillatorpictures.moc"
