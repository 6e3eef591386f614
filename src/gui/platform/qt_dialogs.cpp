// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/platform/qt_dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "gui/common/deleted_once_heard.h"
#include "gui/common/kept_over_parent.h"
#include "gui/common/widget_names.h"
#include "gui/platform/edit_focused_after_key_heard.h"

namespace tavrel {
namespace {

// A run in progress shows the busy cursor; a question must not.
class NormalCursorWhileOpen {
public:
    NormalCursorWhileOpen()
    {
        if (QGuiApplication::overrideCursor()) {
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
            pushed_ = true;
        }
    }
    ~NormalCursorWhileOpen()
    {
        if (pushed_)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool pushed_ = false;
};

// Keeps from screen readers what Qt's input dialog does to its line edit
// before the dialog is on the screen: the default text put in and selected.
// Orca reads it as soon as the line edit has the focus ("1000 selected"),
// ahead of the dialog's title and prompt, and then again after them. Qt
// offers no way to filter the events on their way to the screen reader but
// to take them all, so the others are handed back through Qt's own route,
// and only until the dialog shows.
class EditUntoldUntilShown : public QObject {
public:
    explicit EditUntoldUntilShown(QInputDialog* dialog) : QObject(dialog)
    {
        edit_ = dialog->findChild<QLineEdit*>();
        previous_ = QAccessible::installUpdateHandler(&pass);
        dialog->installEventFilter(this);
    }
    ~EditUntoldUntilShown() override { stop(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            stop();
        return QObject::eventFilter(watched, event);
    }

private:
    static void pass(QAccessibleEvent* event)
    {
        if (event->object() == edit_)
            return;
        QAccessible::installUpdateHandler(previous_);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&pass);
    }
    void stop()
    {
        if (handling_)
            QAccessible::installUpdateHandler(previous_);
        handling_ = false;
        edit_ = nullptr;
    }

    // Whether this one's handler is installed: restored once, even for a
    // dialog without a line edit, so the next dialog never takes `pass` for
    // the previous handler.
    bool handling_ = true;
    static inline const QObject* edit_ = nullptr;
    static inline QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace

QString dialogText(const std::string& text)
{
    QString out = QString::fromStdString(text);
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

Answer QtDialogs::messageBox(const std::string& prompt, Buttons buttons, Icon icon, const std::string& title)
{
    NormalCursorWhileOpen cursor;
    const auto owned = makeBoxOnceHeard<QMessageBox>(parent_);
    QMessageBox& box = *owned;
    keepAsBox(&box);
    box.setObjectName(QLatin1String(names::kMessageBox));
    box.setWindowTitle(dialogText(title));
    box.setTextFormat(Qt::PlainText);  // list lines are data, never markup
    // The text is read to the screen reader as a label, never as a text one
    // moves in: a selectable label sends caret events Qt 6.8's bridge cannot
    // deliver for it. Ctrl+C still copies the box's whole text.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setText(dialogText(prompt));
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText)
{
    NormalCursorWhileOpen cursor;
    const auto owned = makeBoxOnceHeard<QInputDialog>(parent_);
    QInputDialog& dialog = *owned;
    keepAsBox(&dialog);
    dialog.setObjectName(QLatin1String(names::kInputBox));
    dialog.setInputMode(QInputDialog::TextInput);
    new EditUntoldUntilShown(&dialog);
    dialog.setWindowTitle(dialogText(title));
    dialog.setLabelText(dialogText(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    new EditFocusedAfterKeyHeard(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};  // Cancel gives the empty text, never the default
    return dialog.textValue().toStdString();
}

}  // namespace tavrel
