// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cmath>

namespace tavrel {

inline constexpr double kTwipsPerInch = 1440.0;

// Sizes are designed in twips (1440 to the inch) and shown at the screen's
// logical DPI, so the window keeps its proportions on any display. `growth`
// is how much a window has grown beyond its design for a larger desktop font
// (see design_growth.h); 1 shows it as designed.
inline int twipsToPixels(const QWidget* widget, int twips, qreal growth = 1.0)
{
    return static_cast<int>(std::lround(twips * growth * widget->logicalDpiX() / kTwipsPerInch));
}

inline int pixelsToTwips(const QWidget* widget, int pixels, qreal growth = 1.0)
{
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / (widget->logicalDpiX() * growth)));
}

inline QRect twipsRect(const QWidget* widget, const QRect& twips, qreal growth = 1.0)
{
    return {twipsToPixels(widget, twips.x(), growth), twipsToPixels(widget, twips.y(), growth),
            twipsToPixels(widget, twips.width(), growth), twipsToPixels(widget, twips.height(), growth)};
}

// Puts `control` at its designed place in its window, grown by `growth`.
inline void placeInTwips(QWidget* control, const QRect& twips, qreal growth)
{
    control->setGeometry(twipsRect(control, twips, growth));
}

}  // namespace tavrel
