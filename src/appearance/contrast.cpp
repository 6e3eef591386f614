// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/contrast.h"

#include <algorithm>
#include <cmath>

namespace tavrel {
namespace {

// This undoes the sRGB transfer curve. The channel is scaled to 0..1, taken straight on a linear
// segment up to 0.04045, and through the 2.4 power curve above it. 0 gives 0 and 255 gives 1.
double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// This is relative luminance from 0 to 1. The three weights sum to 1, so white gives exactly 1.
double luminance(Rgb c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

// Each channel moves a fraction t of the way in its 0..255 value and is rounded to the nearest. A
// channel of 100 moving toward 255 at t = 0.5 gives 100 + 155 * 0.5 = 177.5, which rounds to 178.
Rgb mixed(Rgb from, Rgb to, double t)
{
    const auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

double contrastRatio(Rgb a, Rgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance goes over the darker, each plus 0.05. Black against white gives 1.05 /
    // 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On a tie the colour counts as light.
bool isLight(Rgb colour) { return contrastRatio(colour, kBlack) >= contrastRatio(colour, kWhite); }

Rgb reachingContrast(Rgb colour, Rgb against, double ratio)
{
    if (contrastRatio(colour, against) >= ratio)
        return colour;
    const Rgb target = isLight(against) ? kBlack : kWhite;
    // The least move that reaches the ratio: the ratio grows with the move.
    double low = 0;
    double high = 1;
    // Twenty halvings leave an interval narrower than one millionth, finer than a channel's 1/255.
    // `high` only ever takes fractions whose mix reached the ratio, so the result reaches it
    // whenever the full move to black or white does.
    for (int step = 0; step < 20; ++step) {
        const double mid = (low + high) / 2;
        (contrastRatio(mixed(colour, target, mid), against) >= ratio ? high : low) = mid;
    }
    return mixed(colour, target, high);
}

}  // namespace tavrel
