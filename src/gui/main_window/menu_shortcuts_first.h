// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace tavrel {

// Lets the window's menu shortcuts win over a control's own use of the same
// keys. Under the X11, GNOME and KDE key schemes a line edit claims Ctrl+E
// (end of line) before the menu sees it, which would keep Copy selected
// entry from the keyboard while the input box has the focus.
class MenuShortcutsFirst : public QObject {
public:
    explicit MenuShortcutsFirst(QWidget* window);

    void watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

}  // namespace tavrel
