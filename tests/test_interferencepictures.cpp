// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interference window's picture after every tick of a scripted run, held against its
// recording: the packets through two wraps with random phases, spin clicks and arrow keys,
// and resizes larger, smaller and back.
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "tests/RecordedPictures.h"

#include <QRandomGenerator>
#include <QTest>

class TestInterferencePictures : public QObject {
    Q_OBJECT

private slots:
    void picturesTickByTickAsRecorded();
};

namespace {

void Click(QToolButton& button, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(&button, Qt::LeftButton);
}

} // namespace

void TestInterferencePictures::picturesTickByTickAsRecorded()
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    QWidget& window = qt::Widget(*form);
    form->Timer1.SetEnabled(false);
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QRandomGenerator random(20261215);
    form->PhaseRandom = [&random] { return random.generateDouble(); };
    const QSize frame = window.frameGeometry().size() - window.size();

    const ScriptedEvents events{
        {20, [&] { Click(qt::Arrow(form->UpDown1, +1), 3); }},
        {60, [&] { Click(qt::Arrow(form->UpDown2, -1), 5); }},
        {90, [&] { window.resize(600, 500); }},
        {120, [&] { QTest::keyClick(&qt::Widget(form->Edit1), Qt::Key_Up); }},
        {150, [&] { QTest::mouseClick(&qt::Widget(form->CheckBox1), Qt::LeftButton); }},
        {230, [&] { window.resize(300, 200); }},
        {260, [&] { window.resize(QSize(451, 418) - frame); }},
        {300, [&] { Click(qt::Arrow(form->UpDown1, -1), 12); }},
        {350, [&] { QTest::keyClick(&qt::Widget(form->Edit2), Qt::Key_Down); }},
        {420, [&] { window.resize(100, 100); }},
    };

    PlayAgainstRecording(QStringLiteral("interference"), *form, form->Timer1, 450, events);
}

QTEST_MAIN(TestInterferencePictures)
#include "test_interferencepictures.moc"
