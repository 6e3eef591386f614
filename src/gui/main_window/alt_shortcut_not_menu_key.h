// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tavrel {

// Keeps an access key such as Alt+O from leaving the keyboard on the menu
// bar. The menu bar takes Alt pressed and released with no key between as
// the way into its menus. A screen reader that snoops on the keyboard (Orca
// does) can hand the program Alt's own press only after the O it was held
// for, so the menu bar sees a lone Alt and takes the keyboard behind the box
// OK opened, and once the box closes, typed keys reach no control. A menu
// bar taking the keyboard just after a shortcut with Alt, before any other
// key, gives it back to the control that had it.
class AltShortcutNotMenuKey : public QObject {
public:
    explicit AltShortcutNotMenuKey(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How late Alt's own press may come after the key it was held for.
    static constexpr qint64 kAltLateMs = 1000;

    QElapsedTimer sinceAltShortcut_;
    QPointer<QWidget> focusBefore_;
};

}  // namespace tavrel
