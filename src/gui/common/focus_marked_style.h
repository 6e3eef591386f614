// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace tavrel {

// Makes the application's style mark a button that has the keyboard focus
// with a ring that stands out by 3:1 or more: the styles Qt brings (Fusion
// under GNOME, KDE and Qt's own colours) only tint its outline, which
// changes by less than 2:1. The user's chosen style stays underneath.
void markButtonsFocus();

// The colour of a focus mark drawn on `ground`: the palette's highlight
// where that stands out by `wanted`, else the `text` drawn on that ground.
QColor focusMarkColour(const QPalette& palette, QPalette::ColorRole ground, QPalette::ColorRole text, double wanted);

}  // namespace tavrel
