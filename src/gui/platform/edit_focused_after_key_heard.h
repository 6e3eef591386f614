// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QInputDialog;
class QLineEdit;

namespace tavrel {

// Orca 48 takes in a key after the program has: an input box opened by a key
// is on the screen, its line edit focused, before Orca handles that key, and
// Orca then takes the line edit for its place without reading it, prompt and
// all ("Multiples: Limits dialog, F2, 1000 selected"). So while a screen
// reader listens, the box shows with the focus on itself and the line edit
// takes it a moment later, read then as any focused line edit is ("Enter
// number of multiples you wish to display, text, 1000 selected"). What is
// typed meanwhile goes to the line edit all the same; Enter and Escape answer
// the box. With no screen reader the line edit has the focus at once.
class EditFocusedAfterKeyHeard : public QObject {
public:
    // Call before the dialog shows; `screenReaderListens` is for tests.
    explicit EditFocusedAfterKeyHeard(QInputDialog* dialog, bool screenReaderListens);
    explicit EditFocusedAfterKeyHeard(QInputDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QInputDialog* dialog_;
    QLineEdit* edit_;
    bool waiting_ = false;
    bool typed_ = false;  // into the line edit before it had the focus
};

}  // namespace tavrel
