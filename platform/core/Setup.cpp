// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Setup.h"

#include "platform/core/Zoom.h"

#include <algorithm>
#include <charconv>

namespace {

// Hungarian words for a step of 1, 5, 10 and so on, as they read after the range: "tízzel".
std::string StepWords(int step)
{
    switch (step) {
    case 1:
        // A step of 1 adds no words, since every whole number in the range is then allowed. The
        // other phrases end in a space because "egész szám" follows them directly.
        return "";
    case 10:
        return "tízzel lépő ";
    default:
        return std::to_string(step) + "-zal lépő ";
    }
}

// A number as Hungarian writes it: a minus sign of its own, not a hyphen.
std::string Written(int value)
{
    return value < 0 ? "−" + std::to_string(-value) : std::to_string(value);
}

// The result points into the caller's array, so it must not outlive it; null means that no
// definition has the key.
const TSettingDefinition* Find(std::span<const TSettingDefinition> definitions, std::string_view key)
{
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [key](const TSettingDefinition& definition) { return definition.Key == key; });
    return found == definitions.end() ? nullptr : &*found;
}

std::optional<int> SwitchValue(std::string_view text)
{
    if (text == "1")
        return 1;
    if (text == "0")
        return 0;
    return std::nullopt;
}

} // namespace

std::optional<int> ParseSetting(const TSettingDefinition& definition, std::string_view text)
{
    // A switch is settled here, so its Min, Max and Step play no part.
    if (definition.Switch)
        return SwitchValue(text);
    // from_chars takes a minus sign but no plus sign, no spaces and no other base.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12x" gives 12 without an error;
    // only comparing `end` with the end of the text refuses it. A number too large for an int
    // comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // The step counts from Min, not from zero: with Min 5 and Step 10, 15 passes and 20 does not.
    // Step must not be 0.
    if (value < definition.Min || value > definition.Max || (value - definition.Min) % definition.Step != 0)
        return std::nullopt;
    return value;
}

std::string SettingRefusal(const TSettingDefinition& definition, std::string_view asked)
{
    if (definition.Switch)
        return "A(z) " + std::string(definition.Key) + " értéke 1 vagy 0 lehet, nem „" + std::string(asked) + "”.";
    return "A(z) " + std::string(definition.Key) + " " + Written(definition.Min) + " és " + Written(definition.Max) + " közötti, "
           + StepWords(definition.Step) + "egész szám lehet, nem „" + std::string(asked) + "”.";
}

TFragment ReadFragment(std::string_view fragment, std::span<const TSettingDefinition> definitions)
{
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    TFragment read;
    // The known keys met so far, kept even when their value was refused, so
    // "frekvencia=x&frekvencia=320" counts as given twice and sets nothing.
    TSetup seen;
    bool zoomSeen = false;
    std::optional<double> zoom;
    while (!fragment.empty()) {
        // Without a further "&", find gives npos, and the minimum makes the rest of the text the
        // last pair.
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view pair = fragment.substr(0, end);
        // Steps over the "&" too; after the last pair there is none, and end + 1 would pass the
        // end of the view.
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        // Tested before the definitions, so a setting whose key is "zoom" would never be read
        // here.
        if (key == "zoom") {
            // Given twice, it asks for nothing.
            zoom = zoomSeen ? std::nullopt : zoom::Parse(value);
            zoomSeen = true;
            continue;
        }
        const TSettingDefinition* definition = Find(definitions, key);
        if (!definition)
            continue;
        const auto parsed = ParseSetting(*definition, value);
        const bool twice = seen.contains(key);
        seen[std::string(key)] = 1;
        if (twice)
            read.Setup.erase(std::string(key));
        else if (parsed)
            read.Setup[std::string(key)] = *parsed;
    }
    read.Zoom = zoom;
    return read;
}

std::string WriteFragment(const TSetup& setup, std::span<const TSettingDefinition> definitions)
{
    std::string written;
    // Goes through the definitions because the map is sorted by key; a key in `setup` without a
    // definition is left out.
    for (const TSettingDefinition& definition : definitions) {
        const auto value = setup.find(definition.Key);
        if (value == setup.end())
            continue;
        if (!written.empty())
            written += '&';
        // The minus sign here is to_string's hyphen, which ParseSetting reads back, not the one
        // Written puts.
        written += std::string(definition.Key) + "=" + std::to_string(value->second);
    }
    return written;
}
