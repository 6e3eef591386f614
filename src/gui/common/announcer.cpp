// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "gui/common/accessible_interface.h"
#include "gui/common/widget_names.h"

namespace tavrel {
namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    useAccessibleInterface<Announcer, AccessibleAnnouncer>();
    setObjectName(QLatin1String(names::kAnnouncer));
    // One pixel in the corner, painting nothing, under every other control
    // and never in the mouse's or the keyboard's way.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower();
    hide();
}

void Announcer::announce(const QString& text)
{
    hide();
    text_ = text;
    show();
}

}  // namespace tavrel
