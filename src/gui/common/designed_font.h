// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace tavrel {

// A font the windows were drawn with, grown with the desktop's font:
// `family` where the machine has it (or fontconfig a face of the same
// measure, as Liberation Sans for Arial), else the nearest face of the
// `kind`, at `points` times `growth`.
inline QFont designedFont(const char* family, QFont::StyleHint kind, qreal points, qreal growth, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(kind);
    font.setPointSizeF(points * growth);
    font.setBold(bold);
    return font;
}

}  // namespace tavrel
