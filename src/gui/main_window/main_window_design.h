// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "app/sizing_rule.h"

// The main window as it was drawn: where its controls go, in twips, and the
// size of the input box's and the list's font. The window grows all of it
// with the desktop's font (main_window_layout.cpp); the tests that check the
// growth take the design from here.
namespace tavrel::mainWindowDesign {

inline constexpr QRect kLabelTwips(0, 0, 1455, 255);
inline constexpr QRect kInputTwips(1560, 0, 2055, 285);
inline constexpr QRect kOkTwips(3720, 0, 735, 375);
inline constexpr QRect kListTwips(0, 360, 4455, kListHeight);

// Arial 9.75 pt bold: the 13 pixels of a 96 dpi screen.
inline constexpr qreal kListFontPoints = 9.75;

}  // namespace tavrel::mainWindowDesign
