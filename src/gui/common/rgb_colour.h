// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "appearance/contrast.h"

namespace tavrel {

// A Qt colour as the contrast rules take it, and back.
inline Rgb rgbOf(const QColor& colour)
{
    const QRgb c = colour.rgb();
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

inline QColor qColorOf(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace tavrel
