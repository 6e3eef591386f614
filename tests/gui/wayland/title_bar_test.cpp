// SPDX-License-Identifier: GPL-3.0-or-later
// Runs as a client of weston, where Qt draws the title bars itself. Their
// maximise button asks the window's QWindow for Qt::WindowMaximized, as the
// test does; a window that then answered the compositor with its fixed size
// would end the program with a protocol error.
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

#include "gui/support/shown_window.h"
#include "modes/mode_table.h"
#include "gui/support/test_main.h"

using tavrel::testing::ShownWindow;

namespace {

// Maximised as the button does it: put back to normal once the compositor has
// answered, and held to its designed size again once it has let go.
void maximise(QWidget* window)
{
    // As a user meets it: a window just shown has no title bar to press yet.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize designed = window->size();
    const QSize maximum = window->maximumSize();
    QSignalSpy states(window->windowHandle(), &QWindow::windowStateChanged);
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(states.size() >= 2 && states.last().first().value<Qt::WindowState>() == Qt::WindowNoState);
    QTRY_COMPARE(window->maximumSize(), maximum);
    QTRY_COMPARE(window->size(), designed);
    QTest::qWait(200);  // for a protocol error to arrive, were there one
}

}  // namespace

class TitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))); }

    void maximiseKeepsTheDesignedSize_data()
    {
        // The command that opens the window; none: the main window itself.
        // Commands, not their keys: Wayland hands a window the keyboard only
        // when the compositor has a seat to give.
        QTest::addColumn<QString>("command");
        QTest::newRow("main window") << QString();
        QTest::newRow("about window") << QString(tavrel::names::kHelp);
        QTest::newRow("message box") << QString(tavrel::kModeTable[1].actionName);  // asks whether to change the mode
    }
    void maximiseKeepsTheDesignedSize()
    {
        QFETCH(QString, command);
        ShownWindow s;
        if (command.isEmpty()) {
            maximise(&s.w);
        } else if (command == QLatin1String(tavrel::names::kHelp)) {
            s.w.findChild<QAction*>(command)->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(s.w.aboutWindow()));
            maximise(s.w.aboutWindow());
            s.w.aboutWindow()->close();
        } else {
            bool answered = false;
            s.watch.expect([&answered](QWidget* box) {
                maximise(box);
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
                answered = true;
            });
            s.w.findChild<QAction*>(command)->trigger();
            QTRY_VERIFY(answered);
        }
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(s.clean());
    }
};

TAVREL_TEST_MAIN(TitleBarTest)
#include "title_bar_test.moc"
