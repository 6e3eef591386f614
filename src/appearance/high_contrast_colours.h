// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/contrast.h"
#include "appearance/desktop_contrast.h"

namespace tavrel {

// Text in high contrast stands at least this far from its ground as drawn
// (WCAG's enhanced contrast, its AAA level); greyed-out text at least the
// minimum.
inline constexpr double kHighContrastText = 7.0;
inline constexpr double kGreyedHighContrastText = 4.5;
// The highlight against its text, in the palette: smoothing takes a little
// of a thin stroke's ink, and 7:1 in the palette measured 5.8:1 as drawn.
inline constexpr double kHighContrastHighlight = 10.0;

// One colour group of a palette: the grounds and the inks drawn on them.
struct Colours {
    Rgb window, windowText;
    Rgb base, alternateBase, text, placeholderText, link;
    Rgb button, buttonText;
    Rgb toolTipBase, toolTipText;
    Rgb highlight, highlightedText;
};

// The desktop's colours as high contrast wants them: grounds on its side
// (light for High, dark for HighInverse; others become white or black), text
// black or white against them, as the desktop's own high-contrast themes
// draw it, and links moved just far enough to reach kHighContrastText. The
// highlight keeps its hue as far as it can while it reaches
// kHighContrastHighlight against its text, white or black as the side
// wants. Grounds that qualify are kept, so a desktop's own high-contrast
// palette passes through. Greyed-out text keeps its grey as it moves to
// kGreyedHighContrastText. Ordinary returns `given`.
Colours inHighContrast(const Colours& given, DesktopContrast contrast, bool greyedOut = false);

}  // namespace tavrel
