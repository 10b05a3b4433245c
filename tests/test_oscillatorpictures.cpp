// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscillator window's picture after every tick of a scripted run, held against its
// recording: more than a turn of the ellipse, through resizes larger, smaller, to a single
// pixel and back to the design size.
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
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
    QWidget& window = qt::Widget(*form);
    form->Timer1.SetEnabled(false);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize frame = window.frameGeometry().size() - window.size();

    const ScriptedEvents resizes{
        {100, [&] { window.resize(400, 350); }},
        {180, [&] { window.resize(150, 120); }},
        {240, [&] { window.resize(1, 1); }},
        {260, [&] { window.resize(QSize(283, 283) - frame); }},
        {330, [&] { window.resize(200, 300); }},
    };
    PlayAgainstRecording(QStringLiteral("oscillator"), *form, form->Timer1, 400, resizes);
}

QTEST_MAIN(TestOscillatorPictures)
#include "test_oscillatorpictures.moc"
