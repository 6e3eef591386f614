// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given, on a real X11 display with the accessibility
// bus running: each accessibility event as the window hands it to Qt's
// AT-SPI bridge (the handler installed here takes them in the bridge's place,
// so the bus itself carries none), and the accessible text of the controls a
// screen reader reads, asked as the bridge asks it.
#include <QAbstractItemView>
#include <QInputDialog>
#include <QLineEdit>
#include <algorithm>
#include <QAccessible>
#include <QSignalSpy>

#include "gui/platform/qt_dialogs.h"
#include "gui/support/announcements_heard.h"
#include "gui/support/shown_window.h"
#include "gui/support/test_main.h"
#include "state/mode.h"

using namespace tavrel;
using tavrel::testing::ShownWindow;

namespace {

// Every announcement, in order.
QStringList announced;
// Whether the last one interrupts what is being said.
bool lastAssertive = false;
// The rows the focus moved to inside the results list.
QList<int> focusedRows;
// The rows told deselected.
QList<int> deselectedRows;
// What an input box and its line edit tell, in order: the box's events, and
// the line edit's with the text it held.
struct BoxEvent {
    QAccessible::Event type;
    bool fromEdit;
    QString text;
};
QList<BoxEvent> inputBoxEvents;

void recordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface)
        return;
    if (const auto heard = tavrel::testing::announcementIn(event)) {
        announced << heard->text;
        lastAssertive = heard->assertive;
    }
    if (event->type() == QAccessible::Focus && qobject_cast<QAbstractItemView*>(event->object()) && event->child() >= 0)
        focusedRows << event->child();
    if (event->type() == QAccessible::SelectionRemove)
        deselectedRows << event->child();
    if (qobject_cast<QInputDialog*>(event->object()))
        inputBoxEvents.append({event->type(), false, {}});
    else if (auto* edit = qobject_cast<QLineEdit*>(event->object());
             edit && qobject_cast<QInputDialog*>(edit->parent()))
        inputBoxEvents.append({event->type(), true, edit->text()});
}

QAccessibleTextInterface* textOf(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->textInterface() : nullptr;
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QAccessible::installUpdateHandler(recordEvent);
    }
    void init()
    {
        // With no screen reader on the desktop's bus, Qt turns accessibility
        // off again once it has asked there.
        QAccessible::setActive(true);
        announced.clear();
        focusedRows.clear();
    }

    void runsAreAnnounced_data()
    {
        QTest::addColumn<QString>("listed");  // entered in Find Factors first
        QTest::addColumn<int>("modeKey");     // 0: stays in Find Factors
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("answers");  // the dialogs the run shows
        QTest::addColumn<QStringList>("heard");    // every announcement after start-up
        QTest::newRow("factors") << QString() << 0 << "36" << false << QStringList{}
                                 << QStringList{"11 lines, 1 x 36, 2 x 18, 3 x 12, 4 x 9, 6 x 6, Total Number of "
                                                "Factors, = 9, Summary:, It is NOT a prime, It is not a palindrome, "
                                                "It is an EVEN number"};
        QTest::newRow("multiples") << QString() << int(Qt::Key_F3) << "7" << false << QStringList{}
                                   << QStringList{"Find Multiples", "1000 lines, 1 x 7 = 7 … 1000 x 7 = 7000"};
        QTest::newRow("square root") << QString() << int(Qt::Key_F6) << "567" << false << QStringList{}
                                     << QStringList{"Square Roots", "2 lines, Square root of 567 is:, 9 x Square "
                                                                    "root of 7"};
        QTest::newRow("collect") << QString() << int(Qt::Key_F4) << "12" << false << QStringList{}
                                 << QStringList{"Find GCD/HCF", "Collected 12, 1 number collected"};
        // The message box speaks for itself; the list is as it was.
        QTest::newRow("gcd") << QString() << int(Qt::Key_F4) << "" << true << QStringList{"OK"}
                             << QStringList{"Find GCD/HCF", "Collected 12, 1 number collected"};
        QTest::newRow("zero") << QString() << 0 << "0" << false << QStringList{"OK"} << QStringList{};
        QTest::newRow("error") << QString() << 0 << "1e300" << false << QStringList{} << QStringList{"ERROR! Overflow"};
        // Both boxes close before either is heard: the mode and the list
        // emptied wait together, and both are said.
        QTest::newRow("mode change clearing the list")
            << "36" << int(Qt::Key_F3) << "7" << false << QStringList{}
            << QStringList{"Find Multiples. The list is empty", "1000 lines, 1 x 7 = 7 … 1000 x 7 = 7000"};
    }
    void runsAreAnnounced()
    {
        QFETCH(QString, listed);
        QFETCH(int, modeKey);
        QFETCH(QString, input);
        QFETCH(bool, ok);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, heard);
        ShownWindow s;
        QTRY_COMPARE(announced, QStringList{"Find Factors"});  // the mode, as the window comes up
        announced.clear();
        if (!listed.isEmpty()) {
            s.enter(listed);
            QTRY_COMPARE(announced.size(), 1);
            announced.clear();
        }
        if (modeKey) {
            s.chooseMode(Qt::Key(modeKey), true);
            QTRY_COMPARE(announced.size(), 1);
            if (input.isEmpty())
                s.enter("12");  // something to compute on
        }
        for (const QString& answer : answers)
            s.watch.pressButton(answer);
        if (ok)
            s.ok();
        else
            s.enter(input);
        QVERIFY(s.clean());
        QTRY_COMPARE(announced.size(), heard.size());
        if (heard.isEmpty())
            QTest::qWait(1500);  // as long as an announcement may wait for the window
        QCOMPARE(announced, heard);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // An error interrupts; anything else waits its turn.
        if (!heard.isEmpty())
            QCOMPARE(lastAssertive, heard.last().startsWith("ERROR!"));
#endif
    }

    void theListAndTheInputBoxAreReadAsSeen()
    {
        ShownWindow s;
        QTRY_COMPARE(announced, QStringList{"Find Factors"});
        s.enter("36");
        QTRY_COMPARE(announced.size(), 2);
        // Taking the focus highlights nothing and names no line; the first
        // Down highlights the first line, and the screen reader hears it.
        QTest::keyClick(s.input, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.results));
        QCOMPARE(focusedRows, QList<int>{});
        QTest::keyClick(s.results, Qt::Key_Down);
        QCOMPARE(s.w.list().selectedIndex(), 0);
        QTest::keyClick(s.results, Qt::Key_Down);
        QCOMPARE(focusedRows, (QList<int>{0, 1}));

        // A copy is confirmed with the line copied; with nothing highlighted,
        // nothing is copied and nothing said.
        announced.clear();
        s.key(Qt::Key_E, Qt::ControlModifier);
        QTRY_COMPARE(announced, QStringList{"Copied 2 x 18"});
        // A delete is told, and leaves no line presented as the user's place:
        // Copy and Delete would find none highlighted there, and say so.
        s.watch.pressButton("Yes");
        deselectedRows.clear();
        s.key(Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(announced.size(), 2);
        QCOMPARE(announced.last(), QStringLiteral("Deleted 2 x 18, 10 lines"));
        // Not told deselected: the line is gone, and a screen reader asking
        // about it would find nothing.
        QCOMPARE(deselectedRows, QList<int>{});
        s.activate();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.results));
        QVERIFY(!QAccessible::queryAccessibleInterface(s.results)->focusChild());
        s.key(Qt::Key_E, Qt::ControlModifier);
        QTRY_COMPARE(announced.size(), 3);
        QCOMPARE(announced.last(), QStringLiteral("No line is highlighted"));
        s.watch.pressButton("Yes");
        s.key(Qt::Key_L, Qt::ControlModifier);
        QTRY_COMPARE(announced.size(), 4);
        QCOMPARE(announced.last(), QStringLiteral("The list is empty"));
        // Nothing announced stays in the window (where Qt has no
        // announcement event, the stand-in leaves once heard), so that a
        // review of the window does not read it as if it were current.
        auto* announcer = s.w.findChild<QWidget*>(names::kAnnouncer);
        QTRY_VERIFY_WITH_TIMEOUT(!announcer->isVisible(), 5000);
        QVERIFY(QAccessible::queryAccessibleInterface(announcer)->state().invisible);

        // The line at the caret is the whole text, and so is every piece a
        // screen reader reads it in (it reads by attribute runs).
        s.watch.pressButton("OK");
        s.enter("0");
        QAccessibleTextInterface* text = textOf(s.input);
        QVERIFY(text);
        const int caret = text->cursorPosition();
        QCOMPARE(caret, 11);
        int start = -1;
        int end = -1;
        for (int offset : {0, caret - 1, caret}) {
            QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
                     QStringLiteral("No solution"));
            text->attributes(offset, &start, &end);
            QCOMPARE(text->text(start, end), QStringLiteral("No solution"));
        }
    }

    void theAboutWindowIsHeardWhole()
    {
        ShownWindow s;
        s.key(Qt::Key_F1);
        QTRY_VERIFY(s.w.aboutWindow());
        QWidget* about = s.w.aboutWindow();
        // As Orca reads a dialog opening: its title, then its labels in
        // place order, leaving out those of fewer than three words and those
        // the title holds.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(about);
        QCOMPARE(window->role(), QAccessible::Dialog);
        const QString title = window->text(QAccessible::Name);
        QStringList heard{title};
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            const QString name = child->text(QAccessible::Name);
            if (child->role() == QAccessible::StaticText && name.split(' ', Qt::SkipEmptyParts).size() >= 3 &&
                !title.contains(name))
                heard << name;
        }
        QCOMPARE(heard, (QStringList{"About Tavrel", "Tavrel, Version: 6.2", "Created by: quillo",
                                     "Release Date: 20th December 2002"}));
        about->close();
    }

    // An input box is heard as it opens: the box first, then its line edit
    // with the prompt, the default text selected. Qt puts the text in before
    // the box shows; a screen reader told then read "1000 selected" ahead of
    // the title and the prompt.
    void anInputBoxIsHeardBoxFirst()
    {
        ShownWindow s;
        inputBoxEvents.clear();
        s.watch.expect([](QWidget* box) {
            auto* edit = box->findChild<QLineEdit*>();
            QTRY_VERIFY(edit && edit->hasFocus());
            static_cast<QDialog*>(box)->reject();
        });
        QtDialogs(&s.w).inputBox("Enter number of multiples you wish to display", "Multiples: Limits", "1000");
        QVERIFY(s.clean());
        const auto shown = std::find_if(inputBoxEvents.cbegin(), inputBoxEvents.cend(), [](const BoxEvent& e) {
            return !e.fromEdit && e.type == QAccessible::ObjectShow;
        });
        QVERIFY(shown != inputBoxEvents.cend());
        // Before: at most the line edit being made, empty.
        for (auto it = inputBoxEvents.cbegin(); it != shown; ++it)
            QVERIFY2(it->text.isEmpty(), qPrintable(QString::number(it->type, 16) + " " + it->text));
        QVERIFY(std::any_of(shown, inputBoxEvents.cend(), [](const BoxEvent& e) { return e.fromEdit; }));
    }

    // A screen reader still has events about a line queued when it is
    // deleted, and asks about it afterwards: the line answers as one no
    // longer shown, and the lines after it as what they now are.
    void aDeletedLineStillAnswersAScreenReader_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addRow("line deleted") << QString(names::kDeleteSelectedEntry);
        QTest::addRow("list cleared") << QString(names::kClearList);
    }
    void aDeletedLineStillAnswersAScreenReader()
    {
        QFETCH(QString, command);
        testing::ShownWindow s;
        s.w.settings().mode = Mode::Multiples;
        s.w.settings().multiples.count = 5;
        s.enter("7");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(s.results);
        QAccessibleTableInterface* table = list->tableInterface();
        QAccessibleInterface* gone = table->cellAt(1, 0);
        QAccessibleInterface* next = table->cellAt(2, 0);
        const QAccessible::Id goneId = QAccessible::uniqueId(gone);
        QVERIFY(table->selectRow(1));
        s.watch.pressButton("Yes");
        s.w.findChild<QAction*>(command)->trigger();
        QVERIFY(s.clean());

        QCOMPARE(QAccessible::accessibleInterface(goneId), gone);
        QVERIFY(gone->isValid());
        QCOMPARE(gone->role(), QAccessible::ListItem);
        QCOMPARE(gone->text(QAccessible::Name), QStringLiteral("2 x 7 = 14"));
        QVERIFY(gone->state().invisible);
        QCOMPARE(gone->parent(), list);
        QCOMPARE(list->indexOfChild(gone), -1);
        if (command == QLatin1String(names::kDeleteSelectedEntry)) {
            QCOMPARE(table->cellAt(1, 0), next);
            QCOMPARE(next->text(QAccessible::Name), QStringLiteral("3 x 7 = 21"));
            QCOMPARE(list->indexOfChild(next), 1);
            QVERIFY(next->tableCellInterface() && next->tableCellInterface()->rowIndex() == 1);
        }
    }
};

TAVREL_TEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
