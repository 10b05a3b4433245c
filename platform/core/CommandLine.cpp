// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/CommandLine.h"

#include "platform/core/DesktopZoom.h"
#include "platform/core/Zoom.h"

namespace {

std::string Quoted(std::string_view text)
{
    return "„" + std::string(text) + "”";
}

std::string Usage(const TProgramIdentity& identity)
{
    return std::string("Használat: ") + identity.Name + " [kapcsolók]\n" + identity.Description
           + "\n\nKapcsolók:\n"
             "  -h, --help          Megjeleníti ezt a súgót.\n"
             "  -v, --version       Megjeleníti a verzióinformációkat.\n"
             "  --zoom <nagyítás>   Az ablak nagyítása induláskor, 0,5 és 4 között (például 2 vagy 1,5).\n\n"
           + DesktopKeysHelp;
}

TCommandLineAnswer Refused(const TProgramIdentity& identity, const std::string& why)
{
    TCommandLineAnswer answer;
    answer.ExitStatus = UsageError;
    answer.Error = std::string(identity.Name) + ": " + why + "\n" + Usage(identity);
    return answer;
}

std::string ZoomRefusal(std::string_view asked)
{
    return "A nagyítás 0,5 és 4 közötti szám lehet, nem " + Quoted(asked) + ".";
}

} // namespace

TCommandLineAnswer AnswerCommandLine(std::span<const std::string> arguments, const TProgramIdentity& identity,
                                     const TToolkitOptions& toolkitOptions)
{
    TCommandLineAnswer answer;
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
            if (argument != "--zoom")
                value = argument.substr(std::string_view("--zoom=").size());
            else if (at + 1 < arguments.size())
                value = arguments[++at];
            else
                return Refused(identity, "Hiányzó érték ez után: " + Quoted(argument) + ".");
            const auto zoom = zoom::Parse(value);
            if (!zoom)
                return Refused(identity, ZoomRefusal(value));
            answer.Zoom = *zoom;
        } else if (const auto values = toolkitOptions ? toolkitOptions(argument) : std::nullopt) {
            // The toolkit's, with its values: it reads them itself.
            at += static_cast<std::size_t>(*values);
        } else if (argument.starts_with("-") && argument != "-") {
            return Refused(identity, "Ismeretlen kapcsoló: " + Quoted(argument) + ".");
        } else {
            return Refused(identity, "Váratlan argumentum: " + Quoted(argument) + ".");
        }
    }
    if (help) {
        answer.ExitStatus = 0;
        answer.Out = Usage(identity);
    } else if (version) {
        answer.ExitStatus = 0;
        answer.Out = std::string(identity.Name) + " " + identity.Version + "\n";
    }
    return answer;
}
