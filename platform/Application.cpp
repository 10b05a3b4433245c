// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/Memory.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

TApplication::TApplication(int& argc, char** argv)
    : app_(argc, argv)
{
    ReturnLargeBlocksToTheSystem();
}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    auto* translator = new QTranslator(&app_);
    if (translator->load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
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
