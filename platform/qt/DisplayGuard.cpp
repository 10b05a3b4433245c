// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/DisplayGuard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Holds Qt's messages in a list while a second thread times the connection. The constructor
// installs the handler and starts the watch; Connected() ends both and replays the list in order.
// A fatal message or a timeout ends the process through QuitWith instead. The strings are copies,
// because the pointers in a message's context need not outlive the handler's call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The message handler is a plain function, so what it needs lives here while a guard stands.
std::string programName;
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

const QLatin1String NoConnection("could not connect to display");

// The display the user asked for, as the environment names it.
std::string DisplayName()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? display : "";
}

// One line on standard error and the end of the program; nothing else of it runs, since Qt
// stands half built.
[[noreturn]] void QuitWith(const std::string& reason)
{
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the explicit
    // flush before it.
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), reason.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// Looks for the first held message that names the display: "could not connect to display :7"
// yields ":7", and nothing after the phrase means no display was set. Without such a message, the
// first line of Qt's fatal text is the reason.
std::string NoDisplayReason(const QString& qtReason)
{
    for (const HeldMessage& message : heldMessages) {
        const qsizetype at = message.text.indexOf(NoConnection);
        if (at < 0)
            continue;
        const QString display = message.text.mid(at + NoConnection.size()).trimmed();
        if (display.isEmpty())
            return "nincs kijelző, amelyen ablakot nyithatna (a DISPLAY környezeti változó nincs beállítva).";
        return "nem sikerült kapcsolódni a(z) \"" + display.toStdString() + "\" kijelzőhöz.";
    }
    return "a grafikus felület nem indítható: " + qtReason.section(QLatin1Char('\n'), 0, 0).toStdString();
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt aborts once the handler returns from a fatal message, so the program must end here.
    if (type == QtFatalMsg)
        QuitWith(NoDisplayReason(text));
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

TDisplayGuard::TDisplayGuard(const char* programPath)
{
    const std::string path = programPath != nullptr ? programPath : "";
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept; "/usr/bin/demo" gives
    // "demo".
    programName = path.substr(path.find_last_of('/') + 1);
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(HoldMessage);
    watch_ = std::thread([this] { WatchForAnswer(); });
}

TDisplayGuard::~TDisplayGuard()
{
    // Does nothing if Connected() was already called; otherwise it joins the thread, which must
    // not be joinable when destroyed.
    Connected();
}

void TDisplayGuard::Connected()
{
    {
        const std::lock_guard lock(mutex_);
        if (done_)
            return;
        // Set under the mutex, so the watch cannot miss it between testing done_ and going to
        // sleep.
        done_ = true;
    }
    connected_.notify_one();
    // Joined with the mutex released, since the watch has to take it again to wake.
    watch_.join();
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        previousHandler(message.type, context, message.text);
    }
}

void TDisplayGuard::WatchForAnswer()
{
    std::unique_lock lock(mutex_);
    // The predicate covers a connection made before the wait began as well as spurious wake-ups.
    if (!connected_.wait_for(lock, std::chrono::seconds(AnswerSeconds), [this] { return done_; }))
        QuitWith("a(z) \"" + DisplayName() + "\" kijelző " + std::to_string(AnswerSeconds)
                 + " másodperc alatt sem válaszolt.");
}
