// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zoom {

namespace {

// What a quotient may miss a whole number by and still be taken for it: far above the error of
// a division of screen sizes, far below a pixel.
constexpr double WholeSlack = 1e-6;
constexpr double LeastFit = 1.0 / 16;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Read by hand: the C library's readers follow the locale (a Hungarian one takes "1,5" and not
// "1.5"), and they take exponents, signs and "inf" as well, which no one types for a zoom.
std::optional<double> Parse(std::string_view text)
{
    constexpr std::size_t MostDigits = 9;
    // Whole digits and fraction digits each as a whole number, divided once: 0.75 is 75 / 100,
    // the double nearest to it, as a compiler reads the literal.
    auto digits = [&text](std::size_t& at) {
        const std::size_t first = at;
        double value = 0;
        for (; at < text.size() && IsDigit(text[at]) && at - first < MostDigits; ++at)
            value = value * 10 + (text[at] - '0');
        return std::pair(value, at - first);
    };
    std::size_t at = 0;
    const auto [whole, wholeDigits] = digits(at);
    double value = whole;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        const auto [fraction, fractionDigits] = digits(at);
        if (fractionDigits == 0)
            return std::nullopt;
        value += fraction / std::pow(10.0, static_cast<double>(fractionDigits));
    }
    if (at != text.size() || wholeDigits == 0 || value < Least || value > Most)
        return std::nullopt;
    return value;
}

double Step(double z, int direction)
{
    if (direction > 0) {
        const auto above = std::find_if(Steps.begin(), Steps.end(), [z](double step) { return step > z; });
        return above == Steps.end() ? z : *above;
    }
    const auto below = std::find_if(Steps.rbegin(), Steps.rend(), [z](double step) { return step < z; });
    return below == Steps.rend() ? z : *below;
}

double Fit(double width, double height, TSize design)
{
    if (design.Empty())
        return 1;
    const double fit = std::min(width / design.Width, height / design.Height);
    return std::isfinite(fit) ? std::max(fit, LeastFit) : 1;
}

TSize LogicalSize(double width, double height, double z)
{
    auto logical = [z](double real) {
        const double quotient = real / z;
        const double whole = std::round(quotient);
        const double covering = std::abs(quotient - whole) < WholeSlack ? whole : std::ceil(quotient);
        return static_cast<int>(std::clamp(covering, 1.0, 1e6));
    };
    return {logical(width), logical(height)};
}

} // namespace zoom
