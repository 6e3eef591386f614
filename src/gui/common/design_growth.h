// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cmath>

namespace tavrel {

// The font size the designed twips stand for: with 9 pt Sans Serif, Qt's
// own font on a display with no desktop settings, every caption fills its
// designed place, so such a display shows each window as drawn. A larger
// desktop font grows the windows by as much.
inline constexpr qreal kDesignedPoints = 9.0;

// How much a window grows for a desktop font of `font`'s size: as much as the
// font is larger than the design's, so that captions and the fixed fonts
// keep their designed proportions. A smaller font leaves the design alone;
// the captions fit it as they are.
inline qreal fontGrowth(const QFont& font)
{
    // The size asked for: the one matched is rounded to whole pixels. A font
    // given in pixels has only the matched one.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    return std::max<qreal>(1.0, points / kDesignedPoints);
}

// How much a control `designedWidth` pixels wide must grow for `text` in
// `font` to show whole, with `padding` pixels of the control's own beside it.
// A face wider than the one the design was drawn for needs more than its
// size says.
inline qreal growthToShow(const QFont& font, const QString& text, int padding, int designedWidth)
{
    // One pixel more, for the rounding of the grown geometry.
    const qreal needed = std::ceil(QFontMetricsF(font).horizontalAdvance(text)) + padding + 1;
    return needed / std::max(1, designedWidth);
}

// The largest growth at which a window `designed` pixels large still fits
// `available`; never below 1, since the design itself must show.
inline qreal growthThatFits(QSize designed, QSize available)
{
    if (designed.isEmpty())
        return 1.0;
    return std::max<qreal>(1.0, std::min(qreal(available.width()) / designed.width(),
                                         qreal(available.height()) / designed.height()));
}

}  // namespace tavrel
