// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/CommandLine.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

constexpr int UsageError = 2;

// Qt 6 writes UTF-8 whatever the locale, and so do we: the texts are Hungarian.
void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments, const TProgramIdentity& identity,
                                     TQtOptions qtOptions)
{
    QCommandLineParser parser;
    // Qt's own options are words after a single dash (-platform), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(identity.Description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Megjeleníti ezt a súgót."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Megjeleníti a verzióinformációkat."));
    parser.addOption(help);
    parser.addOption(version);

    const QString name = QString::fromUtf8(identity.Name);
    const bool parsed = parser.parse(arguments);
    const QStringList stray = parser.positionalArguments();
    if (!parsed || !stray.isEmpty()) {
        if (qtOptions == TQtOptions::NotYetTaken)
            return std::nullopt;
        const QString error = parsed ? QStringLiteral("Váratlan argumentum: „%1”.").arg(stray.constFirst())
                                     : parser.errorText();
        Print(stderr, QStringLiteral("%1: %2\n").arg(name, error) + parser.helpText());
        return UsageError;
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(name, QString::fromUtf8(identity.Version)));
        return 0;
    }
    return std::nullopt;
}
