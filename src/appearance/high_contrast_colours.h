// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/contrast.h"
#include "appearance/desktop_contrast.h"

namespace tavrel {

// Text in high contrast stands at least this far from its ground (WCAG's
// enhanced contrast, its AAA level); greyed-out text at least the minimum.
inline constexpr double kHighContrastText = 7.0;
inline constexpr double kGreyedHighContrastText = 4.5;

// One colour group of a palette: the grounds and the inks drawn on them.
struct Colours {
    Rgb window, windowText;
    Rgb base, alternateBase, text, placeholderText, link;
    Rgb button, buttonText;
    Rgb toolTipBase, toolTipText;
    Rgb highlight, highlightedText;
};

// The desktop's colours as high contrast wants them: grounds on its side
// (light for High, dark for HighInverse; others become white or black), and
// every ink, the highlighted line's included, moved just far enough to reach
// `textContrast` against its ground. The highlight keeps its hue as far as
// it can; its text is white or black, whichever the side wants. Colours that
// already qualify are kept, so a desktop's own high-contrast palette passes
// through. Ordinary returns `given`.
Colours inHighContrast(const Colours& given, DesktopContrast contrast, double textContrast = kHighContrastText);

}  // namespace tavrel
