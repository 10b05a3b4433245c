// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/CommandLine.h"

#include "platform/core/Zoom.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// Parses the arguments with a parser built anew on each call, and either prints an answer with an
// exit status or returns the zoom to start with. Errors in the arguments are settled first, then
// help, version and zoom, so the first that applies decides the result.
constexpr int UsageError = 2;

// Qt 6 writes UTF-8 whatever the locale, and so do we: the texts are Hungarian.
void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace

TCommandLineAnswer AnswerCommandLine(const QStringList& arguments, const TProgramIdentity& identity,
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
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("Az ablak nagyítása induláskor, 0,5 és 4 között (például 2 vagy 1,5)."),
                                  QStringLiteral("nagyítás"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoom);

    const QString name = QString::fromUtf8(identity.Name);
    // Prints the error line and the usage together on standard error and gives the status that
    // ends the program.
    auto refuse = [&](const QString& error) {
        Print(stderr, QStringLiteral("%1: %2\n").arg(name, error) + parser.helpText());
        return TCommandLineAnswer{UsageError};
    };
    // parse() only reports a failure, where process() would print and exit by itself.
    const bool parsed = parser.parse(arguments);
    const QStringList stray = parser.positionalArguments();
    if (!parsed || !stray.isEmpty()) {
        // Before Qt has taken its options, "-platform offscreen" fails to parse here; the empty
        // answer has no exit status, so the program goes on, with the zoom left at 1 whatever was
        // asked.
        if (qtOptions == TQtOptions::NotYetTaken)
            return {};
        return refuse(parsed ? QStringLiteral("Váratlan argumentum: „%1”.").arg(stray.constFirst()) : parser.errorText());
    }
    // Help comes before the version and the zoom, so --help with a bad zoom still prints the help
    // and ends with 0.
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText() + u'\n' + QString::fromUtf8(zoom::KeysHelp));
        return {0};
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(name, QString::fromUtf8(identity.Version)));
        return {0};
    }
    TCommandLineAnswer answer;
    if (parser.isSet(zoom)) {
        // When --zoom is given more than once, value() returns the last.
        const QString asked = parser.value(zoom);
        const auto factor = zoom::Parse(asked.toStdString());
        if (!factor)
            return refuse(QString::fromStdString(zoom::Refusal(asked.toStdString())));
        answer.Zoom = *factor;
    }
    return answer;
}
