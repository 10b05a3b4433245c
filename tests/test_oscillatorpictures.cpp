// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscillator window's picture after every tick of a scripted run, held against its
// recording: more than a turn of the ellipse, through resizes larger, smaller, to a single
// pixel and back to the design size.
#include "platform/Application.h"
#include "tests/RecordedPictures.h"
#include "Vavedivurar/Main.h"

#include <QTest>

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

    const ScriptedEvents resizes{
        {100, [&] { form->resize(400, 350); }},
        {180, [&] { form->resize(150, 120); }},
        {240, [&] { form->resize(1, 1); }},
        {260, [&] { form->resize(QSize(283, 283) - frame); }},
        {330, [&] { form->resize(200, 300); }},
    };
    PlayAgainstRecording(QStringLiteral("oscillator"), *form, form->Timer1, 400, resizes);
}

QTEST_MAIN(TestOscillatorPictures)
#include "test_oscillatorpictures.moc"
