// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/Application.h"

#include "platform/core/Application.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Form.h"
#include "platform/core/NativeApplication.h"
#include "platform/qt/Memory.h"
#include "platform/qt/QtOptions.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QDebug>
#include <QDir>
#include <QFontInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Qt's own texts in Hungarian, for as long as the application object lives; false when the
// translation is not installed.
bool InstallHungarianQtTexts(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator);
    return true;
}

// The windows are laid out for Arial, for which Liberation Sans stands in with the same
// metrics; any other face changes the width of every text.
void WarnWithoutTheLayoutsFace()
{
    const QString face = QFontInfo(ToQFont({"Arial", 12, 0, clBlack})).family();
    if (face == QLatin1String("Arial") || face == QLatin1String("Liberation Sans"))
        return;
    const QString instead = face.isEmpty() ? QStringLiteral("más betűtípus sincs, a feliratok nem látszanak")
                                           : QStringLiteral("helyette a(z) „%1” jelenik meg").arg(face);
    qWarning().noquote() << QStringLiteral("%1: a Liberation Sans betűtípus nincs telepítve (Debian-csomag: "
                                           "fonts-liberation); %2.")
                                .arg(QCoreApplication::applicationName(), instead);
}

// Every size of the icon compiled into the program, so each place takes the one that fits.
QIcon ProgramIcon(const TProgramIdentity& identity)
{
    QIcon icon;
    const QDir folder(QString::fromUtf8(identity.IconFolder));
    for (const QString& picture : folder.entryList(QDir::Files))
        icon.addFile(folder.filePath(picture));
    return icon;
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : displayGuard_(argc > 0 ? argv[0] : nullptr)
    , app_(argc, argv)
{
    displayGuard_.Connected();
    ReturnLargeBlocksToTheSystem();
}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    if (!InstallHungarianQtTexts(app_))
        qWarning().noquote() << QStringLiteral("%1: a Qt magyar fordítása (qtbase_hu) nincs meg itt: %2 "
                                               "(Debian-csomag: qt6-translations-l10n); a Qt saját szövegei "
                                               "angolul jelennek meg.")
                                    .arg(QCoreApplication::applicationName(),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    WarnWithoutTheLayoutsFace();
}

void TApplication::Identify(const TProgramIdentity& identity)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(identity.Name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity.Version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity.Id));
    QApplication::setWindowIcon(ProgramIcon(identity));
}

int TApplication::Run()
{
    return QApplication::exec();
}

// The command line is answered before Qt starts, so that --help, --version and a refusal need no
// display; Qt's own options are left in argv for it to take.
int RunApplication(int& argc, char** argv, const TProgramIdentity& identity, std::span<const TSettingDefinition> settings,
                   const std::function<std::unique_ptr<TForm>()>& createMainForm)
{
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const TCommandLineAnswer answer = AnswerCommandLine(arguments, identity, settings, QtOwnOption);
    std::fputs(answer.Out.c_str(), stdout);
    std::fputs(answer.Error.c_str(), stderr);
    if (answer.ExitStatus)
        return *answer.ExitStatus;
    // The one application object of the program, which connects to the display.
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.Identify(identity);
    // Declared after the application object, so the form goes before it.
    const std::unique_ptr<TForm> mainForm = StartMainForm(createMainForm, identity, answer.Zoom, answer.Setup);
    return Application.Run();
}

std::uint32_t SystemColorRGB(std::uint32_t systemColor)
{
    const QPalette palette = QGuiApplication::palette();
    switch (systemColor) {
    case clBtnShadow:
        return palette.color(QPalette::Dark).rgb() & 0xFFFFFFu;
    case clBtnHighlight:
        return palette.color(QPalette::Light).rgb() & 0xFFFFFFu;
    case clBtnFace:
    default:
        return palette.color(QPalette::Button).rgb() & 0xFFFFFFu;
    }
}

void ReportHandlerException(const std::exception& error)
{
    qCritical("%s", error.what());
}
