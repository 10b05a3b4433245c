// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Application.h"

#include "platform/Form.h"

#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

namespace {

// Qt's own texts in Hungarian, for as long as the application object lives.
void InstallHungarianQtTexts(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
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
    : app_(argc, argv)
{
}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    InstallHungarianQtTexts(app_);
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
