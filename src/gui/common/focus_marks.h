// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QRectF>

class QPainter;

namespace tavrel {

// Makes the application's style mark the button and the text box that have
// the keyboard focus with a ring that stands out by 3:1 or more: the styles
// Qt brings (Fusion under GNOME, KDE and Qt's own colours) only tint their
// outlines, which on a button changed by less than 2:1, and on a text box in
// GNOME's dark colours as well. The user's chosen style stays underneath.
void markFocus();

// The colour of a focus mark drawn on `ground`: the palette's highlight
// where that stands out by `wanted`, else the `text` drawn on that ground.
QColor focusMarkColour(const QPalette& palette, QPalette::ColorRole ground, QPalette::ColorRole text, double wanted);

// The ring: two pixels wide, centred on `rect`'s edges.
void drawFocusRing(QPainter* painter, const QRectF& rect, const QColor& colour);

}  // namespace tavrel
