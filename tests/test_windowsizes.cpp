// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both Qt windows at the sizes a laptop, a projector and a careless drag give them: from 1 x 1
// to 4000 x 3000 Qt's window takes the size and the form's picture with it; and after a tour of
// sixty sizes up to 4000 x 3000 and back, the process's resident memory, Qt's copies of the
// picture included, is what it was. What the picture keeps and draws at each size is tested on
// the headless front end (tests/headless/test_formsizes.cpp).
#include "platform/core/Application.h"
#include "platform/core/Form.h"
#include "platform/core/Timer.h"
#include "platform/qt/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/WindowDesign.h"
#include "tests/Endurance.h"
#include "Vavedivurar/Main.h"
#include "Vavedivurar/WindowDesign.h"

#include <QTest>

#include <memory>

using namespace endurance;

namespace {

// A demo's window and its timer, which the test fires itself.
struct Demo {
    std::unique_ptr<TForm> form;
    TTimer* timer = nullptr;
    QSize designSize;
};

template <class Form>
Demo MakeDemo(const TRect& design)
{
    auto form = CreateFormObject<Form>();
    TTimer* timer = &form->Timer1;
    timer->SetEnabled(false);
    return {std::move(form), timer, QSize(design.Width(), design.Height())};
}

Demo MakeDemo(const QString& name)
{
    if (name == QLatin1String("Rividuzivozer"))
        return MakeDemo<Rividuzivozer::TForm1>(Rividuzivozer::DesignPlace);
    return MakeDemo<Vavedivurar::TForm1>(Vavedivurar::DesignPlace);
}

QSize PictureSize(const TPicture& picture)
{
    return QSize(picture.Width(), picture.Height());
}

// Ticks, then a turn of the event loop, which shows the picture (and sizes Qt's own copy of it).
void Run(Demo& demo, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        demo.timer->Fire();
    QApplication::processEvents();
}

// The demo's window shown at its design size and run for some ticks; false if it never showed.
bool ShowAndRun(Demo& demo, int ticks)
{
    demo.form->Show();
    if (!QTest::qWaitForWindowExposed(&qt::Widget(*demo.form)))
        return false;
    Run(demo, ticks);
    return true;
}

} // namespace

class TestWindowSizes : public QObject {
    Q_OBJECT

private slots:
    void pictureFollowsTheWindow_data();
    void pictureFollowsTheWindow();
    void memoryComesBackAfterShrinking_data();
    void memoryComesBackAfterShrinking();
};

void TestWindowSizes::pictureFollowsTheWindow_data()
{
    QTest::addColumn<QString>("demo");
    QTest::addColumn<QSize>("size");

    for (const QString& demo : {QStringLiteral("Rividuzivozer"), QStringLiteral("Vavedivurar")}) {
        for (const QSize size : {QSize(1, 1), QSize(30, 30), QSize(100, 20), QSize(4000, 3000)})
            QTest::addRow("%s at %d x %d", qPrintable(demo), size.width(), size.height()) << demo << size;
    }
}

void TestWindowSizes::pictureFollowsTheWindow()
{
    QFETCH(QString, demo);
    QFETCH(QSize, size);

    Demo shown = MakeDemo(demo);
    TForm& form = *shown.form;
    QWidget& window = qt::Widget(form);
    QVERIFY(ShowAndRun(shown, 3));

    window.resize(size);
    QCOMPARE(window.size(), size);
    QCOMPARE(PictureSize(form.Pixels()), size);
    Run(shown, 3);
    window.resize(shown.designSize);
    Run(shown, 3);
    QCOMPARE(PictureSize(form.Pixels()), window.size());
}

void TestWindowSizes::memoryComesBackAfterShrinking_data()
{
    QTest::addColumn<QString>("demo");

    QTest::newRow("Rividuzivozer") << QStringLiteral("Rividuzivozer");
    QTest::newRow("Vavedivurar") << QStringLiteral("Vavedivurar");
}

// Sixty sizes in a shuffled order, as a window dragged about between screens takes them, the
// last 4000 x 3000, then the design size again.
void TestWindowSizes::memoryComesBackAfterShrinking()
{
    if (UnderSanitizer)
        QSKIP("The sanitizer keeps freed memory in quarantine: resident memory says nothing here.");
    QFETCH(QString, demo);

    Demo shown = MakeDemo(demo);
    QWidget& window = qt::Widget(*shown.form);
    QVERIFY(ShowAndRun(shown, 10));
    const std::size_t atStart = ResidentBytes();

    QRandomGenerator random(20261215);
    for (int step = 1; step < 60; ++step) {
        window.resize(random.bounded(shown.designSize.width(), 4001), random.bounded(shown.designSize.height(), 3001));
        Run(shown, 2);
    }
    window.resize(4000, 3000);
    Run(shown, 2);
    // At the largest size the picture alone takes 48 MB.
    QCOMPARE_GT(ResidentBytes(), atStart + std::size_t{4000} * 3000 * 4);

    window.resize(shown.designSize);
    Run(shown, 10);
    QCOMPARE_LE(ResidentBytes(), atStart + atStart / 10);
}

// Under the programs' own application object, which sets how their memory goes back.
int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    TestWindowSizes test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_windowsizes.moc"
