// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>
#include <optional>

namespace tavrel::testing {

// What a screen reader hears announced, taken from the accessibility event
// the program hands Qt's AT-SPI bridge: from Qt 6.8 on an announcement event
// and its politeness; before, a notification object coming into view, by
// its name (always polite).
struct Heard {
    QString text;
    bool assertive = false;
};

inline std::optional<Heard> announcementIn(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        return Heard{announcement->message(),
                     announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive};
    }
#else
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (iface && iface->role() == QAccessible::Notification)
            return Heard{iface->text(QAccessible::Name), false};
    }
#endif
    return std::nullopt;
}

}  // namespace tavrel::testing
