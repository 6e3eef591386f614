// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

// Qt asks the factories by class name.
QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        if (auto* announcer = qobject_cast<Announcer*>(object))
            return new AccessibleAnnouncer(announcer);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    static_cast<void>(installed);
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
