// SPDX-License-Identifier: GPL-3.0-or-later
// Journeys through the real main window, the way a user meets it: real
// widgets, real message and input boxes answered by pressing their buttons or
// typing into them. Any dialog a journey did not expect fails it.
#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenuBar>
#include <QProgressDialog>

#include "gui/platform/qt_printer.h"
#include "gui/support/files.h"
#include "gui/support/pdf_text.h"
#include "gui/support/shown_window.h"
#include "gui/support/test_main.h"

using namespace tavrel;
using Journey = tavrel::testing::ShownWindow;

#ifndef TAVREL_JOURNEY_LINES
// The build may define a smaller count to shorten the long journey.
#define TAVREL_JOURNEY_LINES 1000000
#endif
// How many multiples the long journey lists, saves and prints.
constexpr int kJourneyLines = TAVREL_JOURNEY_LINES;

// Most slots build their own Journey, a shown main window with a watcher that answers dialogs, and
// end by checking clean(). urls collects the links the help button opens.
class JourneysTest : public QObject {
    Q_OBJECT
    QStringList urls;
public slots:
    // This is registered as the https handler, so the help link is recorded instead of being
    // opened. It must be a slot, because QDesktopServices calls the handler by name.
    void recordUrl(const QUrl& url) { urls << url.toString(); }

private slots:
    // The GCD of 12, 18 and 30 is 6. After 12 is deleted, the GCD of 18 and 30 is still 6, so both
    // results read the same.
    void gcdCollectionDeleteAndErrorReport()
    {
        Journey j;
        j.chooseMode(Qt::Key_F4, true);  // Find GCD/HCF, on an empty list
        for (const char* n : {"12", "18", "30"})
            j.enter(n);
        QCOMPARE(j.lines(), (QStringList{"12", "18", "30"}));

        QString result;
        // The answer must be queued before Ok: the watcher presses OK on the result box and keeps
        // its text.
        j.watch.pressButton("OK", &result);
        j.ok();
        QCOMPARE(result, QStringLiteral("The GCD/HCF of all the numbers in the list is: 6"));
        QCOMPARE(j.input->text(), QStringLiteral("6"));

        j.select(0);
        // Yes answers the confirmation that Ctrl+D raises before it deletes the selected line.
        j.watch.pressButton("Yes");
        j.key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(j.lines(), (QStringList{"18", "30"}));
        j.watch.pressButton("OK", &result);
        j.ok();
        QCOMPARE(result, QStringLiteral("The GCD/HCF of all the numbers in the list is: 6"));

        j.enter("40000");  // collected as it stands; too big for the computation
        j.ok();
        QCOMPARE(j.lines(), (QStringList{"ERROR!", "Overflow"}));
        // After the overflow, the box holds Running... rather than a result.
        QCOMPARE(j.input->text(), QStringLiteral("Running..."));
        j.enter("9");  // Enter clears the error report before collecting
        QCOMPARE(j.lines(), (QStringList{"9"}));
        j.watch.pressButton("OK", &result);
        j.ok();
        QCOMPARE(j.input->text(), QStringLiteral("9"));
        QVERIFY(j.clean());
    }

    void settingsShapeTheMultiples()
    {
        Journey j;
        j.enter("36");
        j.chooseMode(Qt::Key_F3, false);  // Find Multiples, keeping the factors of 36
        QCOMPARE(j.lines().size(), 11);

        QString countDefault, ratioDefault;
        // The answers are queued in the order the two Shift+F2 prompts appear, and each one
        // captures the default the prompt offered.
        j.watch.typeText("20", false, &countDefault);
        j.watch.typeText("3", false, &ratioDefault);
        j.key(Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(countDefault, QStringLiteral("1000"));
        QCOMPARE(ratioDefault, QStringLiteral("1"));

        // Yes at the ranges question leads to two prompts, for the low and then the high end,
        // giving 50 to 100.
        j.watch.pressButton("Yes");
        j.watch.typeText("50");
        j.watch.typeText("100");
        j.key(Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(j.w.settings().range.low, 50);
        QCOMPARE(j.w.settings().range.high, 100);

        // Only products from 50 to 100 are listed, so 63 and 84 remain.
        j.enter("7");
        QCOMPARE(j.lines(), (QStringList{"9 x 7 = 63", "12 x 7 = 84"}));
        QCOMPARE(j.input->text(), QStringLiteral("7"));

        QString saved, notice;
        // Saving goes through a file dialog answered with this directory and name. Each line is
        // written with CRLF.
        j.watch.saveAs(j.workDir.path(), "multiples.txt");
        j.watch.pressButton("OK", &saved);
        j.key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(saved, QStringLiteral("File saved."));
        QCOMPARE(testing::readAll(j.workDir.filePath("multiples.txt")), QByteArray("9 x 7 = 63\r\n12 x 7 = 84\r\n"));

        // No at the ranges question clears the range, and a notice follows. Ok then uses the count
        // 20 and the 3 typed earlier: 20 lines ending at 60 x 7, every third multiple.
        j.watch.pressButton("No");  // clears the range
        j.watch.pressButton("OK", &notice);
        j.key(Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(notice, QStringLiteral("No ranges defined."));
        j.ok();
        QCOMPARE(j.lines().size(), 20);
        QCOMPARE(j.lines().last(), QStringLiteral("60 x 7 = 420"));
        QVERIFY(j.clean());
    }

    void squareRootCopyHelpAndExit()
    {
        urls.clear();
        // With the browser replaced by recordUrl, the help button's link is captured rather than
        // opened.
        QDesktopServices::setUrlHandler("https", this, "recordUrl");
        Journey j;
        j.chooseMode(Qt::Key_F6, true);
        j.enter("567");
        QCOMPARE(j.lines(), (QStringList{"Square root of 567 is:", "9 x Square root of 7"}));
        // Row 1 is the second line, so Ctrl+E copies the result without its heading.
        j.select(1);
        j.key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9 x Square root of 7"));

        j.key(Qt::Key_F1);
        QWidget* about = j.w.aboutWindow();
        QVERIFY(about);
        QTRY_VERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Tavrel"));
        // Opening the about window writes nothing to the working directory.
        QVERIFY(testing::entries(j.workDir.path()).isEmpty());
        QCOMPARE(j.w.x(), j.w.screen()->availableGeometry().x());
        QTest::mouseClick(about->findChild<QPushButton*>(names::kOnlineHelpButton), Qt::LeftButton);
        QCOMPARE(urls, QStringList{"https://quillo.example/help/tavrel/"});
        // The main window keeps working while the about window is open.
        j.enter("72");
        QCOMPARE(j.lines().last(), QStringLiteral("6 x Square root of 2"));

        j.key(Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(!j.w.isVisible());
        QVERIFY(!about->isVisible());
        // The handler is unset, so later tests do not send https links to this object.
        QDesktopServices::unsetUrlHandler("https");
        QVERIFY(j.clean());
    }

    // A million lines through every command that handles the whole list.
    void longListDeleteSavePrint()
    {
        // middle is a 0-based row, so deleting row n / 2 removes multiple n / 2 + 1, and the row
        // then holds n / 2 + 2. For n = 1000000, row 500000 goes, taking 500001 x 7, and the row
        // shows 500002 x 7.
        const int n = kJourneyLines;
        const int middle = n / 2;  // the line deleted: multiple middle + 1
        auto lineOf = [](qint64 k) { return QString("%1 x 7 = %2").arg(k).arg(k * 7); };
        QTemporaryDir dir;
        const QString pdf = dir.filePath("long.pdf");
        // Printed to a PDF, with progress shown at once.
        QtPrinter printer(nullptr, {pdf, 1000, 0});
        // Only the printer is supplied, so printing writes the PDF above instead of using a real
        // printer.
        Journey j({nullptr, nullptr, &printer});
        j.chooseMode(Qt::Key_F3, false);
        // The count is set straight in the settings, without the prompt, so entering 7 lists n
        // lines, the last being n x 7.
        j.w.settings().multiples.count = n;
        j.enter("7");
        QCOMPARE(j.rows(), n);
        QCOMPARE(j.line(n - 1), lineOf(n));

        j.select(middle);
        j.watch.pressButton("Yes");
        j.key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(j.rows(), n - 1);
        QCOMPARE(j.line(middle), lineOf(middle + 2));

        j.watch.saveAs(dir.path(), "long.txt");
        j.watch.pressButton("OK");
        j.key(Qt::Key_S, Qt::AltModifier);
        const QByteArray bytes = testing::readAll(dir.filePath("long.txt"));
        // One CRLF per remaining line gives n - 1. The leading newline in the absence check
        // anchors the deleted line to a line start.
        QCOMPARE(bytes.count("\r\n"), n - 1);
        QVERIFY(bytes.startsWith("1 x 7 = 7\r\n2 x 7 = 14\r\n"));
        QVERIFY(bytes.endsWith((lineOf(n - 1) + "\r\n" + lineOf(n) + "\r\n").toLatin1()));
        QVERIFY(!bytes.contains(("\n" + lineOf(middle + 1) + "\r\n").toLatin1()));

        // Print, cancelling the progress dialog half-way.
        j.watch.pressButton("Yes");  // Ready to print?
        // When the progress dialog appears, a 5 ms timer cancels it once its value reaches half
        // the maximum. The timer is the dialog's child, so it is destroyed with the dialog.
        j.watch.expectProgress([](QProgressDialog* progress) {
            auto* poll = new QTimer(progress);
            QObject::connect(poll, &QTimer::timeout, progress, [progress] {
                if (progress->value() >= progress->maximum() / 2)
                    progress->cancel();
            });
            poll->start(5);
        });
        QString cancelled;
        j.watch.pressButton("OK", &cancelled);
        j.action(names::kPrintList)->trigger();
        QVERIFY2(cancelled.startsWith("Printing was cancelled."), qPrintable(cancelled));

        // Lines from the start, in order, none twice, stopping at a page break
        // somewhere past the middle.
        qint64 expected = 1;
        // Each printed line must be the next expected multiple, with middle + 1 skipped, so any
        // gap, repeat or reordering fails at the first mismatch.
        for (const QString& line : testing::pdfLines(pdf)) {
            if (expected == middle + 1)
                ++expected;  // the deleted line
            QCOMPARE(line, lineOf(expected));
            ++expected;
        }
        // If every line had printed, expected would end at n + 1; below that proves the print
        // stopped early. The lower bound asks that at least two fifths were printed.
        QVERIFY2(expected > n * 2 / 5 && expected < n + 1, qPrintable(QString::number(expected)));
        QVERIFY(j.clean());
    }

    void switchingModesWithAnErrorReportInTheList()
    {
        Journey j;
        j.enter("-1");
        QCOMPARE(j.lines().first(), QStringLiteral("ERROR!"));
        j.chooseMode(Qt::Key_F6, false);
        QCOMPARE(j.lines().first(), QStringLiteral("ERROR!"));
        j.ok();  // Square Roots of the "Running..." left in the box: 0
        QCOMPARE(j.lines(), (QStringList{"Cannot do."}));
        QCOMPARE(j.input->text(), QStringLiteral("0"));
        j.chooseMode(Qt::Key_F4, false);
        j.ok();  // GCD over a line that is no number
        QCOMPARE(j.lines(), (QStringList{"ERROR!", "Type mismatch"}));
        QVERIFY(j.clean());
    }

    // The row tags are the actions' object names, which the test finds through currentDataTag.
    // Alt+ rows are menu-bar commands, checked by access key instead of a shortcut.
    void everyCommandHasAKey_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow(names::kMinimize) << "Ctrl+M";
        QTest::newRow(names::kExit) << "Ctrl+T";
        QTest::newRow(names::kHelp) << "F1";
        QTest::newRow(names::kCopySelectedEntry) << "Ctrl+E";
        QTest::newRow(names::kDeleteSelectedEntry) << "Ctrl+D";
        QTest::newRow(names::kClearList) << "Ctrl+L";
        QTest::newRow(names::kDefineRanges) << "Shift+F1";
        QTest::newRow(names::kSetMultiples) << "Shift+F2";
        QTest::newRow(names::kSaveList) << "Alt+S";
        QTest::newRow(names::kPrintList) << "Alt+P";
    }

    // A command with no shortcut of its own is reached through its access key
    // on the menu bar.
    void everyCommandHasAKey()
    {
        QFETCH(QString, keys);
        MainWindow w;
        auto* a = w.findChild<QAction*>(QTest::currentDataTag());
        QVERIFY(a);
        if (keys.startsWith("Alt+")) {
            QVERIFY(w.menuBar()->actions().contains(a));
            // The access key is the letter after & in the action's text: Alt+S needs &S.
            QVERIFY(a->text().contains(QLatin1Char('&') + keys.back()));
        } else {
            QCOMPARE(a->shortcut().toString(), keys);
        }
    }

    void accessKeysOpenTheMenus_data()
    {
        QTest::addColumn<QString>("menu");
        // Here the tags are the key sequences themselves, parsed in the test, and the values are
        // the object names of the popup menus they open.
        QTest::newRow("Alt+W") << names::kWindowMenu;
        QTest::newRow("Alt+M") << names::kModeMenu;
        QTest::newRow("Alt+L") << names::kListMenu;
        QTest::newRow("Alt+T") << names::kSettingsMenu;
    }
    void accessKeysOpenTheMenus()
    {
        QFETCH(QString, menu);
        Journey j;
        // Only the first key combination of the parsed sequence is pressed.
        const QKeyCombination keys = QKeySequence(QTest::currentDataTag())[0];
        j.key(keys.key(), keys.keyboardModifiers());
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
        // The popup is closed, so it does not stay open as the application's active popup after
        // the test.
        QApplication::activePopupWidget()->close();
    }

    // What a screen reader hears in both windows: every control has a name, a
    // label's and a button's name hold the text they show, and no
    // control that cannot be seen is offered.
    void accessibilityTreeNamesWhatIsShown()
    {
        Journey j;
        j.enter("12");
        QStringList faults;
        QStringList labels;
        // The depth cap of 12 stops the walk on a tree that nests too deep or loops back on
        // itself.
        std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
            if (!node || depth > 12)
                return;
            const QAccessible::Role role = node->role();
            const QString name = node->text(QAccessible::Name);
            QObject* object = node->object();
            const QString id = QStringLiteral("%1 (role %2)").arg(object ? object->objectName() : "?").arg(role);
            // Only these roles must be named and visible. Nodes with other roles are walked
            // through without checks.
            const bool control = role == QAccessible::EditableText || role == QAccessible::PushButton ||
                                 role == QAccessible::List || role == QAccessible::StaticText ||
                                 role == QAccessible::MenuItem || role == QAccessible::ListItem ||
                                 role == QAccessible::MenuBar;
            if (control && name.isEmpty())
                faults << id + " has no name";
            // Closed menus and spare scroll bars are hidden as Qt always hides them.
            if (auto* widget = qobject_cast<QWidget*>(object); control && widget && widget->visibleRegion().isEmpty())
                faults << id + " cannot be seen";
            // Labels with text are collected in walk order for the checks after the walks.
            if (auto* label = qobject_cast<QLabel*>(object); label && !label->text().isEmpty()) {
                labels << name;
                if (!name.contains(label->text()))
                    faults << id + " is named " + name + ", shows " + label->text();
            }
            if (auto* button = qobject_cast<QAbstractButton*>(object))
                if (!name.contains(QString(button->text()).remove(QLatin1Char('&'))))
                    faults << id + " is named " + name + ", shows " + button->text();
            // The children of scroll bars are not walked.
            if (role == QAccessible::ScrollBar)
                return;
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i), depth + 1);
        };
        walk(QAccessible::queryAccessibleInterface(&j.w), 0);
        // The second walk, after switching to Square Roots, adds that mode's label, so each mode
        // contributes exactly one label.
        j.chooseMode(Qt::Key_F6, false);
        walk(QAccessible::queryAccessibleInterface(&j.w), 0);
        QCOMPARE(labels, (QStringList{"Find Factors", "Square Roots"}));

        j.key(Qt::Key_F1);
        QTRY_VERIFY(j.w.aboutWindow() && j.w.aboutWindow()->isVisible());
        // The about window's labels are appended to the same list, so they are checked with
        // contains rather than as an exact list.
        walk(QAccessible::queryAccessibleInterface(j.w.aboutWindow()), 0);
        QVERIFY(labels.contains("Tavrel, Version: 6.2"));  // heard with the name it is the version of
        QVERIFY(labels.contains("Release Date: 20th December 2002"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QVERIFY(j.clean());
    }
};

TAVREL_TEST_MAIN(JourneysTest)
#include "journeys_test.moc"
