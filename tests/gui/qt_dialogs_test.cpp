// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAccessible>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include "gui/support/test_main.h"

#include "gui/platform/edit_focused_after_key_heard.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/support/dialog_watch.h"

using namespace tavrel;
using tavrel::testing::DialogWatch;

// Registering the enums lets them serve as QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(tavrel::Buttons)
Q_DECLARE_METATYPE(tavrel::Icon)

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // The code column holds the program's answers: Ok 1, Cancel 2, Yes 6, No 7. Escape on a Yes/No
    // box answers 7. The Exclamation icon is expected to show as QMessageBox::Warning.
    void messageBox_data()
    {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<Icon>("icon");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("expectedIcon");
        QTest::addColumn<int>("expectedButtons");
        // Button masks built from QMessageBox values are compared with the box's
        // standardButtons().
        const int ok = QMessageBox::Ok, yesNo = QMessageBox::Yes | QMessageBox::No,
                  yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        QTest::newRow("ok-information") << Buttons::Ok << Icon::Information << "OK" << 1
                                        << int(QMessageBox::Information) << ok;
        QTest::newRow("yes-question") << Buttons::YesNo << Icon::Question << "Yes" << 6 << int(QMessageBox::Question)
                                      << yesNo;
        QTest::newRow("no-question") << Buttons::YesNo << Icon::Question << "No" << 7 << int(QMessageBox::Question)
                                     << yesNo;
        QTest::newRow("no-information") << Buttons::YesNo << Icon::Information << "No" << 7
                                        << int(QMessageBox::Information) << yesNo;
        QTest::newRow("cancel-information") << Buttons::YesNoCancel << Icon::Information << "Cancel" << 2
                                            << int(QMessageBox::Information) << yesNoCancel;
        QTest::newRow("yes-exclamation") << Buttons::YesNoCancel << Icon::Exclamation << "Yes" << 6
                                         << int(QMessageBox::Warning) << yesNoCancel;
        QTest::newRow("escape-yesno") << Buttons::YesNo << Icon::Question << "<escape>" << 7
                                      << int(QMessageBox::Question) << yesNo;
    }
    // The real QMessageBox carries exactly the asked buttons and icon, shows
    // a carriage return as a line break and answers with the program's codes.
    void messageBox()
    {
        QFETCH(Buttons, buttons);
        QFETCH(Icon, icon);
        QFETCH(QString, press);
        QFETCH(int, code);
        QFETCH(int, expectedIcon);
        QFETCH(int, expectedButtons);
        DialogWatch watch;
        QString text, title;
        int seenIcon = -1, seenButtons = -1;
        // The callback runs while the box is modal. It records what the box shows, then closes it
        // by Escape or by clicking the button whose caption matches.
        watch.expect([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            seenIcon = box->icon();
            seenButtons = int(box->standardButtons());
            if (press == "<escape>") {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            // The '&' mnemonic marker is stripped so that "&Yes" matches "Yes".
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove('&') == press)
                    b->click();
        });
        QtDialogs dialogs(nullptr);
        // "\r" must arrive as "\n", while the markup stays in the text as typed.
        QCOMPARE(int(dialogs.messageBox("first\rsecond <b>x</b>", buttons, icon, "Title")), code);
        QCOMPARE(text, QStringLiteral("first\nsecond <b>x</b>"));
        QCOMPARE(title, QStringLiteral("Title"));
        QCOMPARE(seenIcon, expectedIcon);
        QCOMPARE(seenButtons, expectedButtons);
        QVERIFY(watch.unexpected().isEmpty());
    }

    void inputBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("result");
        // Cancelling gives an empty result even though "7" was offered as the default.
        QTest::newRow("typed") << "42" << false << "42";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("cancel gives empty, not the default") << "99" << true << "";
    }
    void inputBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(QString, result);
        DialogWatch watch;
        QString seenDefault;
        // typeText arranges the typing or cancelling for the next box and records the default
        // value it shows.
        watch.typeText(typed, cancel, &seenDefault);
        QtDialogs dialogs(nullptr);
        QCOMPARE(QString::fromStdString(dialogs.inputBox("Enter lower range.", "Enter lower range.", "7")), result);
        QCOMPARE(seenDefault, QStringLiteral("7"));
        QVERIFY(watch.unexpected().isEmpty());
    }

    // With a screen reader listening the line edit takes the focus a moment
    // after the box shows; nothing typed in between is lost.
    void typingAheadOfTheFocusWhileAScreenReaderListens_data()
    {
        QTest::addColumn<QString>("keys");  // sent as the box appears; "" waits for the focus
        QTest::addColumn<QString>("result");
        QTest::newRow("nothing typed: the default, selected") << ""
                                                              << "7";
        QTest::newRow("typed: replaces the default") << "42\r"
                                                     << "42";
        QTest::newRow("corrected") << "43\b2\r"
                                   << "42";
        QTest::newRow("Escape") << "4\x1b"
                                << "";
    }
    void typingAheadOfTheFocusWhileAScreenReaderListens()
    {
        QFETCH(QString, keys);
        QFETCH(QString, result);
        DialogWatch watch;
        // The guard rejects the dialog if it is still visible when the callback ends, including an
        // early return from a failed check. Without it, exec() would never return.
        watch.expect([&](QWidget* dialog) {
            const auto closed = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    static_cast<QDialog*>(dialog)->reject();
            });
            auto* edit = dialog->findChild<QLineEdit*>();
            // The edit must not yet have focus when the box appears; the whole test rests on this.
            QVERIFY(edit && !edit->hasFocus());
            // With nothing typed, the test waits for focus and checks that the default is
            // selected, then presses Return to accept "7".
            if (keys.isEmpty()) {
                QTRY_VERIFY(edit->hasFocus());
                QCOMPARE(edit->selectedText(), QStringLiteral("7"));
                keys = QStringLiteral("\r");
            }
            for (const QChar key : keys) {
                // Return, Backspace and Escape are mapped by hand. For other characters the
                // upper-case Unicode value is used, which equals the Qt::Key code for ASCII
                // letters and digits.
                const int code = key == '\r'     ? int(Qt::Key_Return)
                                 : key == '\b'   ? int(Qt::Key_Backspace)
                                 : key == '\x1b' ? int(Qt::Key_Escape)
                                                 : int(key.toUpper().unicode());
                // Keys sent before the edit has focus go to the dialog, so they must reach the
                // edit afterwards. For example, "43\b2\r" gives 4, 3, Backspace and 2, leaving
                // "42", then Return accepts it.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key(code));
            }
        });
        QInputDialog dialog;
        dialog.setTextValue(QStringLiteral("7"));
        new EditFocusedAfterKeyHeard(&dialog, true);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        // A rejected dialog is compared as an empty string.
        QCOMPARE(accepted ? dialog.textValue() : QString(), result);
        QVERIFY(watch.unexpected().isEmpty());
    }

    // A screen reader asks about a box after it has closed, as it takes in
    // the closing: the box must still be there to answer, hidden, and go
    // later. Its text is a label, never a selectable text with a caret.
    void aClosedBoxStillAnswersAWhile_data()
    {
        QTest::addColumn<bool>("input");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }
    void aClosedBoxStillAnswersAWhile()
    {
        QFETCH(bool, input);
        QWidget window;
        DialogWatch watch;
        QPointer<QWidget> box;
        watch.expect([&](QWidget* w) {
            box = w;
            // A message box's text must take no interaction, so it offers no caret or selection.
            if (auto* message = qobject_cast<QMessageBox*>(w))
                QCOMPARE(message->textInteractionFlags(), Qt::NoTextInteraction);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QtDialogs dialogs(&window);
        if (input)
            dialogs.inputBox("Enter lower range.", "Enter lower range.", "7");
        else
            dialogs.messageBox("Clear list box?", Buttons::YesNo, Icon::Question, "Clear list box?");
        // The box has closed but still exists, hidden, and its accessible interface is valid and
        // reports invisible.
        QVERIFY(box);
        QVERIFY(!box->isVisible());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(iface && iface->isValid());
        QVERIFY(iface->state().invisible);
        // It is still there after one second and must be gone within ten.
        QTest::qWait(1000);
        QVERIFY(box);
        QTRY_VERIFY_WITH_TIMEOUT(!box, 10000);
    }
};

TAVREL_TEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
