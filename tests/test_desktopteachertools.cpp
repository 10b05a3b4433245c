// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's tools in the desktop's own hands, on a virtual display (run by
// scripts/on-virtual-display.sh): a click on the panels pauses
// the animation (two pictures a second apart are the same) and another resumes it; P and L from
// the box with the focus; Ctrl+S through Qt's save dialog writes a PNG equal to the window's
// panels with the setup in it; Ctrl+C puts the picture on the clipboard, or a box's selected text.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/qt/QtWidgets.h"
#include "Rividuzivozer/Main.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

using Rividuzivozer::TForm1;

class TestDesktopTeacherTools : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickOnThePanelsPausesAndAnotherResumes();
    void keysPauseAndStepFromTheBoxWithTheFocus();
    void ctrlSSavesThePanelsWithTheirSetup();
    void ctrlCCopiesThePictureOrTheSelectedText();

private:
    QImage Grab() const { return qt::Widget(*form_).grab().toImage(); }

    QTemporaryDir home_;
    std::unique_ptr<TForm1> form_;
};

namespace {

// A point in the middle of the first panel, in the window's pixels.
constexpr QPoint OnThePanels(160, 60);

QImage PictureOf(const TForm1& form)
{
    const TPicture picture = form.PictureToSave();
    return QImage(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                  picture.Stride() * qsizetype(sizeof(TPixel)), QImage::Format_ARGB32_Premultiplied)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The pictures folder is the one a user's home holds: a home of the test's own.
void TestDesktopTeacherTools::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qunsetenv("XDG_PICTURES_DIR");
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toUtf8());
}

void TestDesktopTeacherTools::init()
{
    form_ = CreateFormObject<TForm1>();
    form_->SetProgramName("Rividuzivozer");
    form_->Show();
    // No window manager here activates a window: it asks for the focus itself.
    QWidget& window = qt::Widget(*form_);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TestDesktopTeacherTools::cleanup()
{
    form_.reset();
}

void TestDesktopTeacherTools::clickOnThePanelsPausesAndAnotherResumes()
{
    QWidget& window = qt::Widget(*form_);
    QTest::qWait(300);
    QTest::mouseClick(&window, Qt::LeftButton, {}, OnThePanels);
    QVERIFY(form_->Paused());
    QCOMPARE(window.windowTitle(), QStringLiteral("Rividuzivozer – megállítva"));
    const QImage paused = Grab();
    QTest::qWait(1000);
    QCOMPARE(Grab(), paused);
    QTest::mouseClick(&window, Qt::LeftButton, {}, OnThePanels);
    QVERIFY(!form_->Paused());
    QCOMPARE(window.windowTitle(), QStringLiteral("Rividuzivozer"));
    QTRY_VERIFY(Grab() != paused);
}

void TestDesktopTeacherTools::keysPauseAndStepFromTheBoxWithTheFocus()
{
    QLineEdit& box = qt::Widget(form_->Edit1);
    QTRY_VERIFY(box.hasFocus());
    QTest::keyClick(&box, Qt::Key_P);
    QVERIFY(form_->Paused());
    const double stood = form_->Model.SimTime;
    QTest::keyClick(&box, Qt::Key_L);
    QCOMPARE(form_->Model.SimTime, stood + 0.05);
    QCOMPARE(box.text(), QStringLiteral("300"));
    QTest::keyClick(&box, Qt::Key_P);
    QVERIFY(!form_->Paused());
}

void TestDesktopTeacherTools::ctrlSSavesThePanelsWithTheirSetup()
{
    QTest::qWait(200);
    QTest::keyClick(&qt::Widget(*form_), Qt::Key_P);
    // The dialog is modal: it is answered, as a user would, once it is up.
    QString suggested;
    QTimer::singleShot(300, [&suggested] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            suggested = dialog->selectedFiles().value(0);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    QTest::keyClick(&qt::Widget(form_->Edit1), Qt::Key_S, Qt::ControlModifier);
    const QDir pictures(home_.filePath(QStringLiteral("Pictures")));
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Rividuzivozer \d{4}-\d\d-\d\d \d\d\.\d\d\.png$)"))
                 .match(QFileInfo(suggested).fileName())
                 .hasMatch(),
             qPrintable(suggested));
    QCOMPARE(QFileInfo(suggested).absolutePath(), pictures.absolutePath());
    QImageReader reader(suggested, "png");
    const QImage saved = reader.read();
    QVERIFY2(!saved.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), PictureOf(*form_));
    QCOMPARE(saved.text(QStringLiteral("Setup")), QStringLiteral("frekvencia=300&fazis=180"));
}

void TestDesktopTeacherTools::ctrlCCopiesThePictureOrTheSelectedText()
{
    QTest::keyClick(&qt::Widget(*form_), Qt::Key_P);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QLineEdit& box = qt::Widget(form_->Edit1);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), PictureOf(*form_));
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(clipboard->text(), QStringLiteral("300"));
}

QTEST_MAIN(TestDesktopTeacherTools)
#include "test_desktopteachertools.moc"
