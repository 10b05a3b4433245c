// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/CommandLine.h"

#include "platform/core/DesktopZoom.h"
#include "platform/core/Zoom.h"

#include <algorithm>

namespace {

// Turns the program's arguments into one answer: either text and an exit status to end with, or
// the zoom and settings to start with. AnswerCommandLine walks the arguments once, left to right,
// and leaves through Refused at the first one it cannot accept, with the usage put after the
// reason. Help and version are only noted on the way and answered after the walk, so a bad
// argument anywhere takes precedence over them. Nothing is printed and nothing is kept between
// calls.
std::string Quoted(std::string_view text)
{
    return "„" + std::string(text) + "”";
}

// An option and its help, in columns.
std::string OptionLine(std::string_view option, std::string_view help)
{
    constexpr std::size_t Column = 22;
    std::string line = "  " + std::string(option);
    // The column counts characters, not the bytes of their UTF-8.
    const auto shown = static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    // "  --zoom <nagyítás>" is 19 characters in 21 bytes, so it gets 3 spaces; counted in bytes it
    // would get one and its help would stand out of line. From 21 characters on, a single space
    // follows, which also keeps the unsigned subtraction from wrapping round.
    line += std::string(shown + 1 < Column ? Column - shown : 1, ' ');
    return line + std::string(help) + "\n";
}

std::string Usage(const TProgramIdentity& identity, std::span<const TSettingDefinition> settings)
{
    std::string usage = std::string("Használat: ") + identity.Name + " [kapcsolók]\n" + identity.Description
                        + "\n\nKapcsolók:\n" + OptionLine("-h, --help", "Megjeleníti ezt a súgót.")
                        + OptionLine("-v, --version", "Megjeleníti a verzióinformációkat.")
                        + OptionLine("--zoom <nagyítás>",
                                     "Az ablak nagyítása induláskor, 0,5 és 4 között (például 2 vagy 1,5).");
    for (const TSettingDefinition& definition : settings)
        usage += OptionLine("--" + std::string(definition.Key) + (definition.Switch ? "" : " <szám>"), definition.Help);
    return usage + "\n" + WindowKeysHelp;
}

TCommandLineAnswer Refused(const TProgramIdentity& identity, std::span<const TSettingDefinition> settings,
                           const std::string& why)
{
    // A fresh answer: the zoom and settings read before the refused argument are dropped with the
    // caller's own.
    TCommandLineAnswer answer;
    answer.ExitStatus = UsageError;
    answer.Error = std::string(identity.Name) + ": " + why + "\n" + Usage(identity, settings);
    return answer;
}

// The setting an option names ("--frekvencia" or "--frekvencia=320"), if any.
const TSettingDefinition* SettingOf(std::string_view argument, std::span<const TSettingDefinition> settings)
{
    if (!argument.starts_with("--"))
        return nullptr;
    std::string_view name = argument.substr(2);
    // Without a "=", find gives npos and substr keeps the whole name, so "frekvencia" and
    // "frekvencia=320" both leave "frekvencia".
    name = name.substr(0, name.find('='));
    const auto found = std::find_if(settings.begin(), settings.end(),
                                    [name](const TSettingDefinition& definition) { return definition.Key == name; });
    // The pointer leads into the caller's settings and is good only as long as they are.
    return found == settings.end() ? nullptr : &*found;
}

std::string ZoomRefusal(std::string_view asked)
{
    return "A nagyítás 0,5 és 4 közötti szám lehet, nem " + Quoted(asked) + ".";
}

} // namespace

TCommandLineAnswer AnswerCommandLine(std::span<const std::string> arguments, const TProgramIdentity& identity,
                                     std::span<const TSettingDefinition> settings, const TToolkitOptions& toolkitOptions)
{
    auto refuse = [&](const std::string& why) { return Refused(identity, settings, why); };
    TCommandLineAnswer answer;
    bool help = false;
    bool version = false;
    // The order of the branches decides who gets an argument: the names built in here, then the
    // program's settings, then the toolkit. A branch that takes a separate value moves `at` past
    // it, so that the value is not read as an argument of its own.
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument == "-v" || argument == "--version") {
            version = true;
        } else if (argument == "--zoom" || argument.starts_with("--zoom=")) {
            // The "=" belongs to the prefix, so that a longer name that merely begins with
            // "--zoom" is not taken for it.
            std::string_view value;
            if (argument != "--zoom")
                value = argument.substr(std::string_view("--zoom=").size());
            else if (at + 1 < arguments.size())
                value = arguments[++at];
            else
                return refuse("Hiányzó érték ez után: " + Quoted(argument) + ".");
            const auto zoom = zoom::Parse(value);
            if (!zoom)
                return refuse(ZoomRefusal(value));
            answer.Zoom = *zoom;
        } else if (const TSettingDefinition* definition = SettingOf(argument, settings)) {
            const std::size_t equals = argument.find('=');
            std::optional<int> value;
            // "--veletlen" alone stores 1, while "--veletlen=1" is refused; in "--veletlen 1" the
            // "1" is left for the next round and is not read as the switch's value.
            if (definition->Switch && equals == std::string_view::npos) {
                value = 1;
            } else if (definition->Switch) {
                return refuse("A(z) " + Quoted("--" + std::string(definition->Key)) + " kapcsolónak nincs értéke.");
            } else {
                // The next argument is taken as the value whatever it looks like: "--frekvencia
                // --help" hands "--help" to ParseSetting and does not ask for help.
                std::string_view text;
                if (equals != std::string_view::npos)
                    text = argument.substr(equals + 1);
                else if (at + 1 < arguments.size())
                    text = arguments[++at];
                else
                    return refuse("Hiányzó érték ez után: " + Quoted(argument) + ".");
                value = ParseSetting(*definition, text);
                if (!value)
                    return refuse(SettingRefusal(*definition, text));
            }
            // Each way here has set a value or returned. An option given twice keeps its last
            // value.
            answer.Setup[std::string(definition->Key)] = *value;
        } else if (const auto values = toolkitOptions ? toolkitOptions(argument) : std::nullopt) {
            // The toolkit's, with its values: it reads them itself.
            at += static_cast<std::size_t>(*values);
        } else if (argument.starts_with("-") && argument != "-") {
            return refuse("Ismeretlen kapcsoló: " + Quoted(argument) + ".");
        } else {
            // A lone "-" and an empty argument end up here too, as neither counts as an option.
            return refuse("Váratlan argumentum: " + Quoted(argument) + ".");
        }
    }
    // Help comes before the version when both are asked for. With neither, ExitStatus stays empty,
    // which tells the caller to go on and start the program.
    if (help) {
        answer.ExitStatus = 0;
        answer.Out = Usage(identity, settings);
    } else if (version) {
        answer.ExitStatus = 0;
        answer.Out = std::string(identity.Name) + " " + identity.Version + "\n";
    }
    return answer;
}
