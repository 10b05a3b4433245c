// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How large a front end shows its form: a zoom z scales the whole form together, picture,
// controls, texts and focus frames. The form never learns of it: the front end reports a pixel
// ratio of the screen's times z and a client area of its own size over z
// (platform/core/NativeWindow.h), and the core draws as at any ratio, at device resolution. A
// page fits its form into the viewport; a desktop window steps the zoom with keys and fits it
// to the screen in full screen. These are the rules every front end shares.
#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <optional>
#include <string_view>

namespace zoom {

// What a user may ask for (on the command line, in a page's address).
inline constexpr double Least = 0.5;
inline constexpr double Most = 4;
// The steps the zoom keys go through.
inline constexpr std::array<double, 7> Steps{1, 1.25, 1.5, 2, 2.5, 3, 4};

// The zoom written as a decimal number ("2", "1.5", "0.75"), when it is one from Least to Most.
std::optional<double> Parse(std::string_view text);

// The nearest step above z (direction +1) or below it (-1); z itself where there is none.
double Step(double z, int direction);

// The largest zoom at which a form of `design` size fits whole into `width` x `height` pixels
// (fractions allowed): the smaller of the two quotients. A size of nothing fits at a least zoom
// of 1/16, where a form still has a size.
double Fit(double width, double height, TSize design);

// The logical size a client area of `width` x `height` pixels holds at zoom z, rounded up so that
// the picture covers the area (a quotient that is whole but for the error of floating point is
// that whole number), and at least 1 x 1.
TSize LogicalSize(double width, double height, double z);

} // namespace zoom
