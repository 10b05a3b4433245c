// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options Qt takes for itself from a program's command line (-platform offscreen, -style
// Fusion, -reverse ...), with one dash or two and with "=value" where they take one, as Qt's
// own documentation of its common options lists them. The programs' command line
// (platform/core/CommandLine.h) leaves them to Qt, which reads them as it starts.
#pragma once

#include <optional>
#include <string_view>

// How many values follow `option`, or none when it is not one of Qt's.
std::optional<int> QtOwnOption(std::string_view option);
