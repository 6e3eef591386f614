// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/current_desktop.h"

#include <QString>
#include <QStringList>

namespace tavrel {

bool desktopIs(const char* name)
{
    // Splitting on colons lets an entry such as "ubuntu:GNOME" match "gnome", case aside.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP")
        .split(QLatin1Char(':'))
        .contains(QLatin1String(name), Qt::CaseInsensitive);
}

}  // namespace tavrel
