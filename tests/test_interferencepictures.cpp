// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interference window's picture after every tick of a scripted run, held against its
// recording: the packets through two wraps with random phases, spin clicks and arrow keys,
// and resizes larger, smaller and back.
#include "platform/Application.h"
#include "platform/UpDown.h"
#include "Rividuzivozer/Main.h"
#include "tests/RecordedPictures.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

class TestInterferencePictures : public QObject {
    Q_OBJECT

private slots:
    void picturesTickByTickAsRecorded();
};

namespace {

void Click(QToolButton* button, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

void TestInterferencePictures::picturesTickByTickAsRecorded()
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Timer1.SetEnabled(false);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QRandomGenerator random(20261215);
    form->PhaseRandom = [&random] { return random.generateDouble(); };
    const QSize frame = form->frameGeometry().size() - form->size();

    const ScriptedEvents events{
        {20, [&] { Click(form->UpDown1->UpButton(), 3); }},
        {60, [&] { Click(form->UpDown2->DownButton(), 5); }},
        {90, [&] { form->resize(600, 500); }},
        {120, [&] { QTest::keyClick(form->Edit1, Qt::Key_Up); }},
        {150, [&] { QTest::mouseClick(form->CheckBox1, Qt::LeftButton); }},
        {230, [&] { form->resize(300, 200); }},
        {260, [&] { form->resize(QSize(451, 418) - frame); }},
        {300, [&] { Click(form->UpDown1->DownButton(), 12); }},
        {350, [&] { QTest::keyClick(form->Edit2, Qt::Key_Down); }},
        {420, [&] { form->resize(100, 100); }},
    };

    PlayAgainstRecording(QStringLiteral("interference"), *form, form->Timer1, 450, events);
}

QTEST_MAIN(TestInterferencePictures)
#include "test_interferencepictures.moc"
