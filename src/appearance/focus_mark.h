// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/contrast.h"

namespace tavrel {

// What the keyboard focus's mark must stand out by against what it is drawn
// on (WCAG's non-text contrast).
inline constexpr double kFocusMarkContrast = 3.0;

// The colour of the focus's mark on `ground`: the desktop's highlight where
// it stands out by `wanted` there, else its text colour, which always does.
Rgb focusMarkOn(Rgb ground, Rgb highlight, Rgb text, double wanted = kFocusMarkContrast);

}  // namespace tavrel
