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

const TSettingSpec* Find(std::span<const TSettingSpec> specs, std::string_view key)
{
    const auto found = std::find_if(specs.begin(), specs.end(), [key](const TSettingSpec& spec) { return spec.Key == key; });
    return found == specs.end() ? nullptr : &*found;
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

std::optional<int> ParseSetting(const TSettingSpec& spec, std::string_view text)
{
    if (spec.Switch)
        return SwitchValue(text);
    // from_chars takes a minus sign but no plus sign, no spaces and no other base.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < spec.Min || value > spec.Max || (value - spec.Min) % spec.Step != 0)
        return std::nullopt;
    return value;
}

std::string SettingRefusal(const TSettingSpec& spec, std::string_view asked)
{
    if (spec.Switch)
        return "A(z) " + std::string(spec.Key) + " értéke 1 vagy 0 lehet, nem „" + std::string(asked) + "”.";
    return "A(z) " + std::string(spec.Key) + " " + Written(spec.Min) + " és " + Written(spec.Max) + " közötti, "
           + StepWords(spec.Step) + "egész szám lehet, nem „" + std::string(asked) + "”.";
}

TFragment ReadFragment(std::string_view fragment, std::span<const TSettingSpec> specs)
{
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    TFragment read;
    TSetup seen;
    bool zoomSeen = false;
    std::optional<double> zoom;
    while (!fragment.empty()) {
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view pair = fragment.substr(0, end);
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        if (key == "zoom") {
            // Given twice, it asks for nothing.
            zoom = zoomSeen ? std::nullopt : zoom::Parse(value);
            zoomSeen = true;
            continue;
        }
        const TSettingSpec* spec = Find(specs, key);
        if (!spec)
            continue;
        const auto parsed = ParseSetting(*spec, value);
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

std::string WriteFragment(const TSetup& setup, std::span<const TSettingSpec> specs)
{
    std::string written;
    for (const TSettingSpec& spec : specs) {
        const auto value = setup.find(spec.Key);
        if (value == setup.end())
            continue;
        if (!written.empty())
            written += '&';
        written += std::string(spec.Key) + "=" + std::to_string(value->second);
    }
    return written;
}
