// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window/menu_shortcuts_first.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace tavrel {

// The filter is a child of the window, so it lives as long as the window does; window_ is where
// the menu actions are searched.
MenuShortcutsFirst::MenuShortcutsFirst(QWidget* window) : QObject(window), window_(window) {}

void MenuShortcutsFirst::watch(QWidget* control) { control->installEventFilter(this); }

// When a watched control asks to override a shortcut, every action under the window is compared
// with the pressed keys. An enabled match returns true with the event ignored, so the control does
// not claim the keys and they reach that action. Other events pass on.
bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : window_->findChildren<QAction*>()) {
            if (action->isEnabled() && action->shortcut() == pressed) {
                event->ignore();  // not claimed: the shortcut goes to the menu
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tavrel
