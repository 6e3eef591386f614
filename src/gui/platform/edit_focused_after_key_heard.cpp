// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/platform/edit_focused_after_key_heard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace tavrel {
namespace {

// Orca 48 has handled a key some 60 ms after the program on an idle machine.
constexpr int kKeyHeardWithinMs = 200;

}  // namespace

EditFocusedAfterKeyHeard::EditFocusedAfterKeyHeard(QInputDialog* dialog)
    : EditFocusedAfterKeyHeard(dialog, QAccessible::isActive())
{}

EditFocusedAfterKeyHeard::EditFocusedAfterKeyHeard(QInputDialog* dialog, bool screenReaderListens)
    : QObject(dialog), dialog_(dialog), edit_(dialog->findChild<QLineEdit*>())
{
    if (!screenReaderListens || !edit_)
        return;
    dialog_->installEventFilter(this);
    waiting_ = true;
}

bool EditFocusedAfterKeyHeard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != dialog_ || !waiting_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show) {
        // Qt's input dialog gives its line edit the focus as it shows.
        dialog_->setFocus();
        QTimer::singleShot(kKeyHeardWithinMs, this, [this] {
            waiting_ = false;
            edit_->setFocus(Qt::OtherFocusReason);
            if (!typed_)
                edit_->selectAll();  // the default text, as the box shows it
        });
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool answersBox = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                key->key() == Qt::Key_Escape;
        if (!answersBox) {
            if (!typed_)
                edit_->selectAll();  // typing replaces the default text
            typed_ = true;
            QCoreApplication::sendEvent(edit_, event);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tavrel
