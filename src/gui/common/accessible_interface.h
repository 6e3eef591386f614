// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

#include "gui/common/run_once.h"

namespace tavrel {

// Makes screen readers see every `Widget` through `Interface` (constructed
// from a Widget*). Qt picks an accessible interface by the object's class
// name, so `Widget` needs a Q_OBJECT class of its own. Call it from the
// widget's constructor: the factory is installed once, before Qt first asks.
template <class Widget, class Interface>
void useAccessibleInterface()
{
    runOnce([] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className == QLatin1String(Widget::staticMetaObject.className()))
                if (auto* widget = qobject_cast<Widget*>(object))
                    return new Interface(widget);
            return nullptr;
        });
    });
}

}  // namespace tavrel
