// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on a real X11 display (Xvfb), where the X11 key scheme lets a line
// edit claim some keys for itself: the offscreen platform's scheme hides that.
#include <QSignalSpy>

#include "gui/support/shown_window.h"
#include "modes/mode_table.h"
#include "gui/support/test_main.h"

using namespace tavrel;

class MenuShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void everyShortcutWorksFromTheInputBox_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("answers");  // the dialogs the command shows, in order
        QTest::newRow("Ctrl+E") << names::kCopySelectedEntry << QStringList{};
        QTest::newRow("Ctrl+D") << names::kDeleteSelectedEntry << QStringList{"No"};
        QTest::newRow("Ctrl+L") << names::kClearList << QStringList{"No"};
        QTest::newRow("Ctrl+M") << names::kMinimize << QStringList{};
        QTest::newRow("Ctrl+T") << names::kExit << QStringList{};
        QTest::newRow("F1") << names::kHelp << QStringList{};
        QTest::newRow("F2") << kModeTable[0].actionName << QStringList{};  // already the mode
        QTest::newRow("F3") << kModeTable[1].actionName << QStringList{"No"};
        QTest::newRow("F4") << kModeTable[2].actionName << QStringList{"No"};
        QTest::newRow("F6") << kModeTable[4].actionName << QStringList{"No"};
        QTest::newRow("Shift+F1") << names::kDefineRanges << QStringList{"Cancel"};
        QTest::newRow("Shift+F2") << names::kSetMultiples << QStringList{"=1000", "=1"};
    }
    void everyShortcutWorksFromTheInputBox()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, answers);
        testing::ShownWindow s;  // no window manager gives it the focus: it activates itself
        QVERIFY(QTest::qWaitForWindowActive(&s.w));
        s.enter("12");
        s.w.list().setSelectedIndex(1);
        s.input->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.input));

        for (const QString& answer : answers)
            answer.startsWith('=') ? s.watch.typeText(answer.mid(1)) : s.watch.pressButton(answer);
        QSignalSpy triggered(s.action(qPrintable(action)), &QAction::triggered);
        const QKeyCombination keys = QKeySequence(QTest::currentDataTag())[0];
        QTest::keyClick(s.input, keys.key(), keys.keyboardModifiers());
        QCOMPARE(triggered.count(), 1);
        QVERIFY(s.clean());
        if (s.w.aboutWindow())
            s.w.aboutWindow()->close();
    }
};

TAVREL_TEST_MAIN(MenuShortcutsTest)
#include "menu_shortcuts_test.moc"
