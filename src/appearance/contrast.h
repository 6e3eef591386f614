// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tavrel {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// WCAG 2's contrast ratio, from 1 (the same) to 21 (black on white).
double contrastRatio(Rgb a, Rgb b);

// Whether black text on `colour` is more legible than white.
bool isLight(Rgb colour);

// `colour` moved toward black or white, whichever stands further from
// `against`, just far enough to reach `ratio` against it: its hue kept as
// long as it can be. Returns `colour` when it already reaches it.
Rgb reachingContrast(Rgb colour, Rgb against, double ratio);

}  // namespace tavrel
