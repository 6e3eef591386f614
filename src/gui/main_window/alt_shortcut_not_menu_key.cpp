// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window/alt_shortcut_not_menu_key.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

namespace tavrel {

AltShortcutNotMenuKey::AltShortcutNotMenuKey(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool AltShortcutNotMenuKey::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut: {
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        if (!key.isEmpty() && key[0].keyboardModifiers().testFlag(Qt::AltModifier)) {
            sinceAltShortcut_.start();
            focusBefore_ = QApplication::focusWidget();
            // The key between that it was, for the application's event
            // filters, the menu bar's among them: it never arrives as a key
            // press of its own.
            QKeyEvent between(QEvent::KeyPress, key[0].key(), key[0].keyboardModifiers());
            QCoreApplication::sendEvent(this, &between);
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched != this && key != Qt::Key_Alt && key != Qt::Key_Meta)
            sinceAltShortcut_.invalidate();  // the user has moved on
        break;
    }
    case QEvent::FocusIn:
        if (qobject_cast<QMenuBar*>(watched) && static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason &&
            sinceAltShortcut_.isValid() && sinceAltShortcut_.elapsed() < kAltLateMs && focusBefore_) {
            sinceAltShortcut_.invalidate();
            QTimer::singleShot(0, focusBefore_.data(), [control = focusBefore_] {
                if (control)
                    control->setFocus(Qt::OtherFocusReason);
            });
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tavrel
