// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Qt window shows at a pixel ratio Qt gives it (QT_SCALE_FACTOR): the three panels of
// Rividuzivozer, read back from the window as Qt renders it, are those recorded at that ratio
// (tests/recorded/panels-ratio-<R>.txt), which the form's own drawing is held to on the
// headless front end. So the ratio Qt reports reaches the form, and what the form drew reaches
// the window pixel for pixel.
#include "platform/core/Application.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"
#include "tests/RecordedPictures.h"

#include <QTest>

class TestQtPanelsShown : public QObject {
    Q_OBJECT

private slots:
    void panelsOnTheScreenAsRecorded();
};

void TestQtPanelsShown::panelsOnTheScreenAsRecorded()
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Timer1.SetEnabled(false);
    QWidget& window = qt::Widget(*form);
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const double ratio = window.devicePixelRatio();
    QCOMPARE(form->Pixels().Ratio(), ratio);

    // A recorded tick of the first run, at the start values.
    constexpr int Tick = 40;
    for (int tick = 1; tick <= Tick; ++tick)
        form->Timer1.Fire();
    QCoreApplication::processEvents();
    const QImage screen = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), QSize(form->Pixels().Width(), form->Pixels().Height()));
    TPicture shown({screen.width(), screen.height()}, ratio);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            shown.SetPixel(x, y, screen.pixel(x, y));

    QStringList line{QString::number(Tick), QStringLiteral("300"), QStringLiteral("180")};
    for (const TBevel* bevel : {&form->Bevel1, &form->Bevel2, &form->Bevel3})
        line.append(PanelHash(shown, bevel->BoundsRect()));
    const QStringList recorded = RecordedPanelLines(ratio);
    QVERIFY2(!recorded.isEmpty(), qPrintable(QStringLiteral("nothing recorded at ratio %1").arg(ratio)));
    QVERIFY2(recorded.contains(line.join(u' ')), qPrintable(line.join(u' ')));
}

QTEST_MAIN(TestQtPanelsShown)
#include "test_qtpanelsshown.moc"
