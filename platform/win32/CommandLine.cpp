// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/CommandLine.h"

#include "platform/core/Zoom.h"
#include "platform/win32/Utf16.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

namespace {

constexpr int UsageError = 2;

std::string Usage(const TProgramIdentity& identity)
{
    return std::string("Használat: ") + identity.Name + " [kapcsolók]\n" + identity.Description
           + "\n\nKapcsolók:\n"
             "  -h, --help       Megjeleníti ezt a súgót.\n"
             "  -v, --version    Megjeleníti a verzióinformációkat.\n"
             "  --zoom <szorzó>  Ekkora nagyítással indul az ablak: 0,5 és 4 közötti szám (például 1,5).\n\n"
           + zoom::KeysHelp;
}

// Setting the status ends the program; the whole text goes to Error, and Out stays empty.
TCommandLineReply Refused(const TProgramIdentity& identity, const std::string& why)
{
    TCommandLineReply answer;
    answer.Status = UsageError;
    answer.Error = std::string(identity.Name) + ": " + why + "\n" + Usage(identity);
    return answer;
}

std::string Quoted(std::string_view text)
{
    return "„" + std::string(text) + "”";
}

} // namespace

// Help and version are only noted while reading and answered after the loop, so a wrong argument
// is refused even when -h came before it.
TCommandLineReply AnswerCommandLine(const std::vector<std::string>& arguments, const TProgramIdentity& identity)
{
    TCommandLineReply answer;
    bool help = false;
    bool version = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument == "-v" || argument == "--version") {
            version = true;
        } else if (argument == "--zoom" || argument.starts_with("--zoom=")) {
            std::string_view value;
            // Both forms end in the same value: "--zoom=1,5" loses its first seven characters,
            // while "--zoom 1,5" takes the next argument and steps over it. Whatever follows is
            // taken, so in "--zoom -h" the "-h" is the value and not a call for help.
            if (argument != "--zoom")
                value = argument.substr(std::string_view("--zoom=").size());
            else if (at + 1 < arguments.size())
                value = arguments[++at];
            else
                return Refused(identity, "Hiányzó érték ez után: „--zoom”.");
            const auto zoom = zoom::Parse(value);
            if (!zoom)
                return Refused(identity, zoom::Refusal(value));
            // When the option is repeated, the last zoom counts.
            answer.Zoom = *zoom;
        } else if (argument.starts_with("-")) {
            return Refused(identity, "Ismeretlen kapcsoló: " + Quoted(argument) + ".");
        } else {
            return Refused(identity, "Váratlan argumentum: " + Quoted(argument) + ".");
        }
    }
    // Help wins when both were asked for.
    if (help) {
        answer.Status = 0;
        answer.Out = Usage(identity);
    } else if (version) {
        answer.Status = 0;
        answer.Out = std::string(identity.Name) + " " + identity.Version + "\n";
    }
    // With neither asked for, Status stays unset, which tells the caller to go on and start the
    // program.
    return answer;
}

std::vector<std::string> ProcessArguments()
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program's name.
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    // The array and its strings are one block, so a single call frees them, after the copies are
    // made.
    LocalFree(wide);
    return arguments;
}
