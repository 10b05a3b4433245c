// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtOptions.h"

#include <algorithm>
#include <array>

namespace {

// Tells from two name lists whether an option is Qt's and how many of the following arguments
// belong to it: one, zero, or no value for an option that is not Qt's.
constexpr std::array<std::string_view, 16> WithValue{
    "style", "stylesheet", "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "name", "title", "qmljsdebugger", "dialogs"};
constexpr std::array<std::string_view, 6> Switches{"widgetcount", "reverse", "nograb", "dograb", "sync", "fontengine"};

template <std::size_t Size>
bool Among(const std::array<std::string_view, Size>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::optional<int> QtOwnOption(std::string_view option)
{
    if (!option.starts_with('-'))
        return std::nullopt;
    // One dash or two are treated alike.
    option.remove_prefix(option.starts_with("--") ? 2 : 1);
    const std::size_t equals = option.find('=');
    const std::string_view name = option.substr(0, equals);
    // "-platform" claims the next argument and gives 1; "-platform=offscreen" carries its value
    // and gives 0.
    if (Among(WithValue, name))
        return equals == std::string_view::npos ? 1 : 0;
    if (Among(Switches, name))
        return 0;
    return std::nullopt;
}
