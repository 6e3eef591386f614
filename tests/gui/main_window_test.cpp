// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QClipboard>
#include <QMenuBar>
#include <QMessageBox>

#include "app/sizing_rule.h"
#include "gui/common/twips.h"
#include "gui/common/announcer.h"
#include "gui/support/shown_window.h"
#include "modes/mode_table.h"
#include "gui/support/test_main.h"

using namespace tavrel;
using tavrel::testing::ShownWindow;

// Each slot builds its own window, so no state carries from one test to the next. Most slots use
// ShownWindow; menuTree uses a bare MainWindow. QTest calls each `_data` slot before the slot of
// the same name, which then runs once per row.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithDesignedState()
    {
        // Checks the state before any input: captions, tooltip, input font, default settings, an
        // empty list, focus on the input and the Tab order.
        ShownWindow s;
        QCOMPARE(s.w.windowTitle(), QStringLiteral("Tavrel VI"));
        QCOMPARE(s.modeLabel->text(), QStringLiteral("Find Factors"));
        QCOMPARE(s.modeLabel->toolTip(),
                 QStringLiteral("Double-click here to generate random number (or press Ctrl+R)"));
        QCOMPARE(s.input->toolTip(), QStringLiteral("Input"));
        QCOMPARE(s.input->font().family(), QStringLiteral("Arial"));
        QVERIFY(s.input->font().bold());
        QCOMPARE(s.input->font().pointSizeF(), 9.75);
        // The defaults are the Factors mode and multiples of count 1000 with step 1.
        QCOMPARE(s.w.settings().mode, Mode::Factors);
        QCOMPARE(s.w.settings().multiples.count, 1000);
        QCOMPARE(s.w.settings().multiples.step, 1);
        QVERIFY(MainWindow().settings().workDir.ends_with('/'));  // the fixture moves its own elsewhere
        QVERIFY(s.input->text().isEmpty());
        QCOMPARE(s.rows(), 0);
        // QTRY_COMPARE keeps polling for a while, so focus that arrives through the event loop
        // after the window shows still passes.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.input));
        auto* ok = s.w.findChild<QPushButton*>(names::kOk);
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        // OK must not be the default push button. Return in the input reaches the program's own
        // handling, as enterAndOkRunFactors shows.
        QVERIFY(!ok->isDefault());
        // Tab cycles through what can be seen: input, list, OK, input again.
        for (QWidget* next :
             {static_cast<QWidget*>(s.results), static_cast<QWidget*>(ok), static_cast<QWidget*>(s.input)}) {
            // Each Tab goes to whichever widget holds the focus at that moment, so the loop
            // follows the real focus chain rather than assuming one.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), next);
        }
    }

    // The data tags are the actions' object names, which menuTree reads back through
    // currentDataTag to find each QAction. The mode rows take kModeTable entries 0 to 4 in order,
    // bound to F2 to F6. Only the first mode row is checked, matching the default mode, and only
    // index 3 is disabled.
    void menuTree_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::newRow(names::kMinimize) << "&Minimize"
                                        << "Ctrl+M" << true << false;
        QTest::newRow(names::kExit) << "&Exit"
                                    << "Ctrl+T" << true << false;
        QTest::newRow(names::kHelp) << "&Help"
                                    << "F1" << true << false;
        QTest::newRow(kModeTable[0].actionName) << "Find Factors"
                                                << "F2" << true << true;
        QTest::newRow(kModeTable[1].actionName) << "Find Multiples"
                                                << "F3" << true << false;
        QTest::newRow(kModeTable[2].actionName) << "Find GCD/HCF"
                                                << "F4" << true << false;
        // The LCM action is present but disabled; lcmCannotBeChosen relies on this.
        QTest::newRow(kModeTable[3].actionName) << "Find LCM"
                                                << "F5" << false << false;
        QTest::newRow(kModeTable[4].actionName) << "Square Roots"
                                                << "F6" << true << false;
        QTest::newRow(names::kCopySelectedEntry) << "Copy selected &entry"
                                                 << "Ctrl+E" << true << false;
        QTest::newRow(names::kDeleteSelectedEntry) << "&Delete selected entry"
                                                   << "Ctrl+D" << true << false;
        QTest::newRow(names::kClearList) << "Clear &list"
                                         << "Ctrl+L" << true << false;
        // An empty string means the action has no shortcut, because QKeySequence::toString on an
        // empty sequence gives "".
        QTest::newRow(names::kSaveList) << "&Save"
                                        << "" << true << false;
        QTest::newRow(names::kPrintList) << "&Print"
                                         << "" << true << false;
        QTest::newRow(names::kDefineRanges) << "Define &Ranges"
                                            << "Shift+F1" << true << false;
        QTest::newRow(names::kSetMultiples) << "&Multiples"
                                            << "Shift+F2" << true << false;
    }
    void menuTree()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        MainWindow w;
        // A tag that names no action fails at the next QVERIFY instead of dereferencing null.
        auto* action = w.findChild<QAction*>(QTest::currentDataTag());
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isChecked(), checked);
        // The top-level captions do not depend on the row, so each row checks the same bar. Save
        // and Print appear there as entries of their own beside the menus.
        QStringList bar;
        for (QAction* a : w.menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{"&Window", "&Mode", "&List", "&Save", "&Print", "Se&ttings"}));
    }

    void everyControlHasAnAccessibleName()
    {
        ShownWindow s;
        // Covers the four controls the window shows: the mode label, the input, OK and the result
        // list.
        for (const char* name : {names::kModeLabel, names::kInput, names::kOk, names::kResults}) {
            auto* widget = s.w.findChild<QWidget*>(name);
            // The object name is passed as the failure message, so a missing widget or an empty
            // name points at the control.
            QVERIFY2(widget, name);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            // iface is tested for null before text() is called, so a widget without an accessible
            // interface fails the check instead of crashing.
            QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), name);
        }
    }

    void enterAndOkRunFactors()
    {
        ShownWindow s;
        QTest::keyClicks(s.input, "36");
        QTest::keyClick(s.input, Qt::Key_Return);
        // For 36 there are five pairs, 1 x 36 through 6 x 6, at rows 0 to 4, plus six further
        // lines, giving 11. For 12 below there are three pairs plus the same six lines, giving 9.
        // The count is checked in both the stored list and the view.
        QCOMPARE(s.w.list().count(), 11u);
        QCOMPARE(s.rows(), 11);
        QCOMPARE(s.line(4), QStringLiteral("6 x 6"));
        // After a run, the input keeps the number it was given.
        QCOMPARE(s.input->text(), QStringLiteral("36"));
        s.input->setText("12");
        // OK takes the same path as Return. The list is replaced rather than appended to: it holds
        // 9 lines, not 20.
        s.ok();
        QCOMPARE(s.line(2), QStringLiteral("3 x 4"));
        QCOMPARE(s.rows(), 9);
        // No override cursor is left, so any busy cursor pushed during the run has been popped.
        QVERIFY(!QGuiApplication::overrideCursor());  // the busy cursor is gone again
    }

    void zeroShowsTheMessageWithRunningInTheBox()
    {
        ShownWindow s;
        QString boxWhileOpen, prompt, title;
        // The callback runs while the box is open and modal. It records the box's text, its title
        // and the input box as shown at that moment, then accepts the box so enter() can return.
        s.watch.expect([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            prompt = box->text();
            title = box->windowTitle();
            boxWhileOpen = s.input->text();
            box->accept();
        });
        s.enter("abc");
        QCOMPARE(prompt, QStringLiteral("Not in the valid range!"));
        QCOMPARE(title, QStringLiteral("Error!"));
        // While the box is up the input reads "Running..."; only after it closes does it switch to
        // "No solution".
        QCOMPARE(boxWhileOpen, QStringLiteral("Running..."));
        QCOMPARE(s.input->text(), QStringLiteral("No solution"));
        // allHandled confirms that the expected box really appeared and the callback ran.
        QVERIFY(s.watch.allHandled());
    }

    void errorReportIsClearedByTheNextEnter()
    {
        ShownWindow s;
        // "-5" puts "ERROR!" at row 0 and leaves "Running..." in the input.
        s.enter("-5");
        QCOMPARE(s.line(0), QStringLiteral("ERROR!"));
        QCOMPARE(s.input->text(), QStringLiteral("Running..."));
        // "3000000000" is above 2147483647, the largest 32-bit signed int. It yields "Overflow" at
        // row 1, and the input keeps the typed number.
        s.enter("3000000000");
        QCOMPARE(s.line(1), QStringLiteral("Overflow"));
        QCOMPARE(s.input->text(), QStringLiteral("3000000000"));
        // The next valid entry starts a fresh list: row 0 is "1 x 7", so the earlier error lines
        // are gone.
        s.enter("7");
        QCOMPARE(s.line(0), QStringLiteral("1 x 7"));
    }

    void functionKeysSwitchModeWithConfirmation()
    {
        ShownWindow s;
        s.enter("36");
        QString question, questionTitle, clearTitle, labelWhileAsked;
        // The answer is queued before the key is sent, because the confirmation is modal and key()
        // does not return until it closes. "No" here leaves the mode, the ticks and the label
        // unchanged.
        s.watch.pressButton("No", &question, &questionTitle);
        s.key(Qt::Key_F4);
        QCOMPARE(question, QStringLiteral("Confirm change mode from 'Find Factors' to 'Find GCD/HCF' ?"));
        QCOMPARE(questionTitle, QStringLiteral("Confirm change mode?"));
        QCOMPARE(s.w.settings().mode, Mode::Factors);
        QVERIFY(s.action(kModeTable[0].actionName)->isChecked());
        QVERIFY(!s.action(kModeTable[2].actionName)->isChecked());
        QCOMPARE(s.modeLabel->text(), QStringLiteral("Find Factors"));

        // Two handlers are queued in order. The mode question gets Yes, and the following "Clear
        // list box?" question gets No, so the mode changes while the 11 lines stay.
        s.watch.pressButton("Yes");
        s.watch.expect([&](QWidget* w) {
            labelWhileAsked = s.modeLabel->text();
            clearTitle = w->windowTitle();
            static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
        });
        s.key(Qt::Key_F4);
        QCOMPARE(s.w.settings().mode, Mode::GcdHcf);
        // The label already names the new mode while the clear question is still open.
        QCOMPARE(labelWhileAsked, QStringLiteral("Find GCD/HCF"));
        QCOMPARE(clearTitle, QStringLiteral("Clear list box?"));
        QVERIFY(s.action(kModeTable[2].actionName)->isChecked());
        QVERIFY(!s.action(kModeTable[0].actionName)->isChecked());
        QCOMPARE(s.w.list().count(), 11u);

        // The ticked mode asks nothing.
        s.key(Qt::Key_F4);
        // After switching to Square Roots this way, the list is empty in both the model and the
        // view.
        s.chooseMode(Qt::Key_F6, true);
        QCOMPARE(s.w.settings().mode, Mode::SquareRoots);
        QCOMPARE(s.w.list().count(), 0u);
        QCOMPARE(s.rows(), 0);
        QVERIFY(s.clean());
    }

    void lcmCannotBeChosen()
    {
        ShownWindow s;
        // Both the F5 key and a direct trigger() leave the mode at Factors, because triggering a
        // disabled QAction does nothing.
        s.key(Qt::Key_F5);
        s.action(kModeTable[3].actionName)->trigger();
        // The short wait lets any queued handling run. An empty unexpected() then shows that no
        // box appeared either.
        QTest::qWait(50);
        QCOMPARE(s.w.settings().mode, Mode::Factors);
        QVERIFY(s.watch.unexpected().isEmpty());
    }

    void gcdCollectsOnEnterAndComputesOnOk()
    {
        ShownWindow s;
        // The mode is set directly in the settings, so no confirmation box is raised.
        s.w.settings().mode = Mode::GcdHcf;
        for (const char* n : {"12", "18", "30.9"})
            s.enter(n);
        QCOMPARE(s.rows(), 3);
        QCOMPARE(s.line(2), QStringLiteral("30"));
        QVERIFY(s.input->text().isEmpty());
        QString prompt, title;
        s.watch.pressButton("OK", &prompt, &title);
        s.ok();
        // 12 = 2·2·3, 18 = 2·3·3 and 30 = 2·3·5 share only 2·3, so the GCD is 6, reported in the
        // box and also placed in the input.
        QCOMPARE(prompt, QStringLiteral("The GCD/HCF of all the numbers in the list is: 6"));
        QCOMPARE(title, QStringLiteral("GCD/HCF"));
        QCOMPARE(s.input->text(), QStringLiteral("6"));
    }

    // The mouse's way, the keyboard's and a screen reader's.
    void randomNumberByEveryWay_data()
    {
        // The rows choose between a double-click on the mode label, the Ctrl+R key and the label's
        // accessible press action.
        QTest::addColumn<QString>("way");
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("Ctrl+R") << "Ctrl+R";
        QTest::newRow("accessible action") << "action";
    }
    void randomNumberByEveryWay()
    {
        QFETCH(QString, way);
        ShownWindow s;
        // Entering 36 first fills the list with 11 lines, so the final check can show that a
        // random number leaves the list alone.
        s.enter("36");
        // From the list the number is heard as the input box takes the focus;
        // in the input box, through an announcement.
        for (QWidget* from : {static_cast<QWidget*>(s.results), static_cast<QWidget*>(s.input)}) {
            // Focus is set before each attempt, so Ctrl+R is proved to work from both the list and
            // the input.
            from->setFocus();
            if (way == "double-click")
                QTest::mouseDClick(s.modeLabel, Qt::LeftButton);
            else if (way == "Ctrl+R")
                QTest::keyClick(from, Qt::Key_R, Qt::ControlModifier);
            else
                QAccessible::queryAccessibleInterface(s.modeLabel)
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
            bool ok = false;
            const int n = s.input->text().toInt(&ok);
            QVERIFY(ok);
            // The generated value must parse as an int between 0 and 99999999 inclusive.
            QVERIFY(n >= 0 && n <= 99999999);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.input));
        }
        // Still 11 lines: generating a number does not run the current mode on it.
        QCOMPARE(s.w.list().count(), 11u);
        // Polling is used because the announcement can arrive later. endsWith allows other text
        // ahead of the number.
        QTRY_VERIFY(s.w.findChild<Announcer*>()->text().endsWith("Random number " + s.input->text()));
    }

    void sizingKeepsWidthAndMinimumHeight()
    {
        ShownWindow s;
        s.enter("36");
        const int width = s.w.width();
        // The width is fixed at kClientWidth twips converted to pixels. A wider and too-short
        // request below leaves the width alone and clamps the height to the minimum.
        QCOMPARE(width, twipsToPixels(&s.w, kClientWidth));
        const int minHeight = s.w.minimumHeight();
        s.w.resize(width + 200, minHeight - 50);
        QTRY_COMPARE(s.w.width(), width);
        QTRY_COMPARE(s.w.height(), minHeight);
        // The list follows the rule, in whole rows: none is cut at the bottom edge.
        const auto verifyWholeRows = [&] {
            const int row = s.results->visualRect(s.results->model()->index(0, 0)).height();
            const int ruled = twipsToPixels(&s.w,
                                            listHeightForOuterHeight(
                                                pixelsToTwips(&s.w, s.w.centralWidget()->height()) + kFrameHeight));
            QCOMPARE(s.results->viewport()->height() % row, 0);
            QVERIFY2(s.results->height() <= ruled + 1 && s.results->height() > ruled - row,
                     qPrintable(QStringLiteral("%1 for %2").arg(s.results->height()).arg(ruled)));
        };
        verifyWholeRows();
        // At the least height, within a row of the designed list.
        QVERIFY(qAbs(s.results->height() - twipsToPixels(&s.w, 2460)) <
                s.results->visualRect(s.results->model()->index(0, 0)).height());
        // Every height within a row above the least: the list rounds down,
        // never past the window's bottom edge.
        const int row = s.results->visualRect(s.results->model()->index(0, 0)).height();
        // Every extra height from 1 pixel up to one row's height is tried. The list must round
        // down to whole rows.
        for (int extra = 1; extra <= row; ++extra) {
            s.w.resize(width, minHeight + extra);
            QTRY_COMPARE(s.w.height(), minHeight + extra);
            verifyWholeRows();
            // geometry().bottom() is y + height − 1, so staying below the central widget's height
            // keeps the last pixel row inside it.
            QVERIFY2(s.results->geometry().bottom() < s.w.centralWidget()->height(),
                     qPrintable(QString::number(extra)));
        }
        // A narrower request is also ignored, while the extra height lets the list grow past its
        // designed size.
        s.w.resize(width - 100, minHeight + 150);
        QTRY_COMPARE(s.w.height(), minHeight + 150);
        QCOMPARE(s.w.width(), width);
        verifyWholeRows();
        QVERIFY(s.results->height() > twipsToPixels(&s.w, 2460));
    }

    void copyPutsTheLineOnTheClipboard()
    {
        ShownWindow s;
        s.enter("12");
        QGuiApplication::clipboard()->setText("untouched");
        // With no line selected, Ctrl+E leaves the clipboard as set just before.
        s.key(Qt::Key_E, Qt::ControlModifier);  // nothing selected yet
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
        s.select(1);
        s.key(Qt::Key_E, Qt::ControlModifier);
        // Row 1 of the list for 12 is "2 x 6". Copying does not remove it, so the count stays at
        // 9.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2 x 6"));
        QCOMPARE(s.w.list().count(), 9u);
    }

    void deleteRemovesTheSelectedLine()
    {
        ShownWindow s;
        s.enter("12");
        s.select(1);
        QString prompt;
        s.watch.pressButton("Yes", &prompt);
        s.key(Qt::Key_D, Qt::ControlModifier);
        // The prompt holds the question, a newline, then the entry itself.
        QCOMPARE(prompt, QStringLiteral("Confirm delete the following entry?\n2 x 6"));
        QCOMPARE(s.rows(), 8);
        // After deleting, the old row 2 moves up to row 1.
        QCOMPARE(s.line(1), QStringLiteral("3 x 4"));
        // Nothing selected now: asks nothing, deletes nothing.
        s.key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(s.rows(), 8);
        QVERIFY(s.watch.unexpected().isEmpty());
    }

    void copyAndDeleteActOnTheHighlightedLineOnly_data()
    {
        // Each row reaches the list a different way. Tab alone only gives focus. The first Down
        // highlights row 0. A click highlights the third line. A Ctrl+click on that same line
        // removes the highlight again.
        QTest::addColumn<QString>("entry");  // empty: no line is highlighted
        QTest::newRow("tab") << "";
        QTest::newRow("down") << "1 x 12";  // the first Down highlights the first line
        QTest::newRow("click") << "3 x 4";
        QTest::newRow("ctrl+click") << "";  // takes the highlight off again
    }
    void copyAndDeleteActOnTheHighlightedLineOnly()
    {
        QFETCH(QString, entry);
        // The data tag itself selects which steps below run.
        const QByteArray how = QTest::currentDataTag();
        ShownWindow s;
        s.enter("12");
        QTest::keyClick(s.input, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.results));
        // The point is computed before any click, at the centre of row 2, which is "3 x 4" for 12.
        const QPoint thirdLine = s.results->visualRect(s.results->model()->index(2, 0)).center();
        if (how == "down")
            QTest::keyClick(s.results, Qt::Key_Down);
        if (how == "click" || how == "ctrl+click")
            QTest::mouseClick(s.results->viewport(), Qt::LeftButton, {}, thirdLine);
        if (how == "ctrl+click")
            QTest::mouseClick(s.results->viewport(), Qt::LeftButton, Qt::ControlModifier, thirdLine);

        // Ctrl+C is the item view's own copy, which would take the current
        // line whether it is highlighted or not.
        QGuiApplication::clipboard()->setText("untouched");
        QTest::keyClick(s.results, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), entry.isEmpty() ? QStringLiteral("untouched") : entry);
        // The clipboard is reset so that a Ctrl+E that copies nothing is visible in the next
        // comparison.
        QGuiApplication::clipboard()->setText("untouched");
        QString prompt;
        // A box is expected only when a line is highlighted. Answering "No" keeps the line, so the
        // count stays 9.
        if (!entry.isEmpty())
            s.watch.pressButton("No", &prompt);
        // Both keys go to the list widget, proving that the window's shortcuts work while the list
        // has focus.
        QTest::keyClick(s.results, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(s.results, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), entry.isEmpty() ? QStringLiteral("untouched") : entry);
        QCOMPARE(prompt, entry.isEmpty() ? QString() : "Confirm delete the following entry?\n" + entry);
        QVERIFY(s.clean());
        QCOMPARE(s.w.list().count(), 9u);
    }

    void minimizeAndExit()
    {
        ShownWindow s;
        // Ctrl+M minimizes the window. showNormal then restores it so that F1 can open the about
        // window on screen.
        s.key(Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(s.w.windowState() & Qt::WindowMinimized);
        s.w.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&s.w));
        s.key(Qt::Key_F1);
        QTRY_VERIFY(s.w.aboutWindow() && s.w.aboutWindow()->isVisible());
        // The QPointer becomes null once the about window is deleted, which the final check waits
        // for.
        QPointer<QWidget> about = s.w.aboutWindow();
        // Ctrl+T exits: the main window hides and the about window is destroyed with it.
        s.key(Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(!s.w.isVisible());
        QTRY_VERIFY(!about);  // closed, and gone with it
    }

    // A larger desktop font grows the controls, and the window around them.
    void everyControlInsideTheWindowAtALargerFont()
    {
        // The application font is saved here and restored after the inner block, so the
        // ShownWindow is destroyed before the font goes back.
        const QFont before = QApplication::font();
        QFont larger = before;
        larger.setPointSizeF(11);
        QApplication::setFont(larger);
        {
            ShownWindow s;
            QWidget* client = s.w.centralWidget();
            for (QWidget* control : {static_cast<QWidget*>(s.modeLabel), static_cast<QWidget*>(s.input),
                                     s.w.findChild<QWidget*>(names::kOk), static_cast<QWidget*>(s.results)}) {
                // Each control's rectangle is mapped into client coordinates and must lie wholly
                // inside the client area. The client area in turn must lie inside the window.
                const QRect at(control->mapTo(client, QPoint()), control->size());
                QVERIFY2(client->rect().contains(at), qPrintable(control->objectName()));
            }
            QVERIFY(s.w.rect().contains(QRect(client->mapTo(&s.w, QPoint()), client->size())));
        }
        QApplication::setFont(before);
    }
};

TAVREL_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
