// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// The about window as it was drawn: where its controls go, in twips, and
// their fonts. The window grows all of it with the desktop's font
// (about_window.cpp).
namespace tavrel::aboutWindowDesign {

inline constexpr int kAboutClientWidth = 6540;
inline constexpr int kAboutClientHeight = 6255;

// A caption in the window's sans face.
struct Caption {
    QRect twips;
    qreal points;
    bool bold;
};

// The heading stands out at 12 pt. The version, maker and date are bold
// 9.75 pt, the 13 pixels of a 96 dpi screen that the main window's list has.
// The buttons keep the small regular caption face, 8 pt, in which "Online
// Help" fits their width.
inline constexpr Caption kHeadingLine{{720, 120, 5775, 375}, 12, true};
inline constexpr Caption kVersionLine{{120, 720, 3375, 255}, 9.75, true};
inline constexpr Caption kCreatorLine{{120, 960, 3375, 255}, 9.75, true};
inline constexpr Caption kReleaseDateLine{{120, 1200, 4815, 255}, 9.75, true};
inline constexpr Caption kWebsiteButton{{5400, 480, 1095, 495}, 8, false};
inline constexpr Caption kHelpButton{{5400, 960, 1095, 495}, 8, false};

// The information sign fills its 480 twips: the 32 pixels of a large icon
// on a 96 dpi screen.
inline constexpr QRect kIconTwips(120, 120, 480, 480);
inline constexpr int kIconPixels = 32;

// The getting-started text, in a fixed face so that its columns line up,
// with a tab stop every eight characters as the text was written for.
inline constexpr QRect kTextTwips(0, 1560, 6495, 4695);
inline constexpr qreal kTextPoints = 9;
inline constexpr int kTabCharacters = 8;
// On a screen too low for the whole window the text gives up height, but
// never below four lines: a paragraph's start, and a scroll bar that shows
// there is more.
inline constexpr int kFewestTextLines = 4;

}  // namespace tavrel::aboutWindowDesign
