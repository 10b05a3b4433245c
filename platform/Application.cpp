// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Application.h"

#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/Memory.h"

#include <QDebug>
#include <QDir>
#include <QFontInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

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
    const QString face = QFontInfo(ToQFont({QStringLiteral("Arial"), 12, 0, clBlack})).family();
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
    if (forms_.empty())
        return 0;
    forms_.front()->show();
    return QApplication::exec();
}

void TApplication::HandleException(const std::exception& error)
{
    qCritical("%s", error.what());
}

std::optional<int> AnswerBeforeStart(int& argc, char** argv, const TProgramIdentity& identity)
{
    if (argc <= 1)
        return std::nullopt;
    // An application object that needs no display, for as long as the answer takes.
    QCoreApplication reader(argc, argv);
    InstallHungarianQtTexts(reader);
    return AnswerCommandLine(QCoreApplication::arguments(), identity, TQtOptions::NotYetTaken);
}
