// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace tavrel {

// Keeps an access key such as Alt+O from leaving the keyboard on the menu
// bar. The menu bar takes Alt pressed and released with no key between as
// the way into its menus. A screen reader that snoops on the keyboard (Orca
// does) can hand the program Alt's own press only after the O it was held
// for, so the menu bar saw a lone Alt, took the keyboard behind the box OK
// opened, and once the box closed, typing went nowhere. A menu bar taking
// the keyboard just after a shortcut with Alt, before any other key, gives it
// back to the control that had it.
class AltShortcutNotMenuKey : public QObject {
public:
    explicit AltShortcutNotMenuKey(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut: {
            const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
            if (!key.isEmpty() && key[0].keyboardModifiers().testFlag(Qt::AltModifier)) {
                sinceAltShortcut_.start();
                focusBefore_ = QApplication::focusWidget();
                // The key between that it was, for the application's event
                // filters, the menu bar's among them: it never arrives as a
                // key press of its own.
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
            if (qobject_cast<QMenuBar*>(watched) &&
                static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason && sinceAltShortcut_.isValid() &&
                sinceAltShortcut_.elapsed() < kAltLateMs && focusBefore_) {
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

private:
    // How late Alt's own press may come after the key it was held for.
    static constexpr qint64 kAltLateMs = 1000;

    QElapsedTimer sinceAltShortcut_;
    QPointer<QWidget> focusBefore_;
};

}  // namespace tavrel
