// SPDX-License-Identifier: GPL-3.0-or-later
// Runs as a Wayland client of weston, where Qt draws the title bars itself,
// and of mutter (GNOME Shell) and KWin. A maximise button or a compositor's
// key asks the window's QWindow for Qt::WindowMaximized, as the test does
// (Qt sends it as the xdg-toplevel request); a window that then answered the
// compositor with its fixed size would end the program with a protocol
// error, and every window and the list with it.
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

#include "gui/common/current_desktop.h"
#include "gui/support/shown_window.h"
#include "modes/mode_table.h"
#include "gui/support/test_main.h"

using tavrel::testing::ShownWindow;

namespace {

// GNOME Shell maximises the window itself, unasked, as it may right after it
// has let the window go from full screen.
bool maximisedByShell(const QString& title)
{
    const QString script = QStringLiteral("global.get_window_actors().map(a => a.meta_window)"
                                          ".filter(w => w.get_title() === '%1')"
                                          ".forEach(w => w.maximize(Meta.MaximizeFlags.BOTH)); 'done'")
                               .arg(title);
    QProcess gdbus;
    gdbus.start(QStringLiteral("gdbus"),
                {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                 QStringLiteral("org.gnome.Shell"), QStringLiteral("--object-path"), QStringLiteral("/org/gnome/Shell"),
                 QStringLiteral("--method"), QStringLiteral("org.gnome.Shell.Eval"), script});
    return gdbus.waitForFinished(5000) && gdbus.readAllStandardOutput().startsWith("(true,");
}

// The state the window is asked for; Qt::WindowActive stands for GNOME
// Shell maximising it unasked.
constexpr Qt::WindowState kMaximisedByShell = Qt::WindowActive;

// Maximised (or made to fill the screen) as the button does it: put back to
// normal once the compositor has answered, and held to its designed size
// again once it has let go.
void maximise(QWidget* window, Qt::WindowState state)
{
    // As a user meets it: a window just shown has no title bar to press yet.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize designed = window->size();
    const QSize maximum = window->maximumSize();
    QSignalSpy states(window->windowHandle(), &QWindow::windowStateChanged);
    if (state == kMaximisedByShell)
        QVERIFY(maximisedByShell(window->windowTitle()));
    else
        window->windowHandle()->setWindowStates(state);
    // A compositor slowed by the sanitizers and a busy machine has been seen
    // to take over 5 s to answer; what it answered is told on failure.
    const auto seen = [&states] {
        QStringList names;
        for (const QList<QVariant>& args : states)
            names << QString::number(int(args.first().value<Qt::WindowState>()));
        return names.join(QLatin1Char(' ')).toLatin1();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(states.size() >= 2 && states.last().first().value<Qt::WindowState>() == Qt::WindowNoState,
                              "states seen: " + seen(), 20000);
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
        QTest::addColumn<Qt::WindowState>("state");
        const QString help(tavrel::names::kHelp);
        const QString modeChange(tavrel::kModeTable[1].actionName);  // asks whether to change the mode
        for (const auto& [state, name] :
             {std::pair{Qt::WindowMaximized, "maximised"}, std::pair{Qt::WindowFullScreen, "full screen"}}) {
            QTest::addRow("main window %s", name) << QString() << state;
            QTest::addRow("about window %s", name) << help << state;
            QTest::addRow("message box %s", name) << modeChange << state;
        }
        if (tavrel::desktopIs("GNOME")) {
            QTest::addRow("main window maximised by GNOME Shell") << QString() << kMaximisedByShell;
            QTest::addRow("message box maximised by GNOME Shell") << modeChange << kMaximisedByShell;
        }
    }
    void maximiseKeepsTheDesignedSize()
    {
        QFETCH(QString, command);
        QFETCH(Qt::WindowState, state);
        ShownWindow s;
        // OK, not Enter: a key sent to a Wayland window of Qt 6.4 with no seat crashes it.
        s.input->setText("36");
        s.ok();
        const std::size_t listed = s.w.list().count();
        if (command.isEmpty()) {
            maximise(&s.w, state);
        } else if (command == QLatin1String(tavrel::names::kHelp)) {
            s.w.findChild<QAction*>(command)->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(s.w.aboutWindow()));
            maximise(s.w.aboutWindow(), state);
            s.w.aboutWindow()->close();
        } else {
            bool answered = false;
            s.watch.expect([&answered, state](QWidget* box) {
                maximise(box, state);
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
                answered = true;
            });
            s.w.findChild<QAction*>(command)->trigger();
            QTRY_VERIFY(answered);
        }
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(s.clean());
        // Still connected, with the list as it was.
        QTest::qWait(200);
        QCOMPARE(s.w.list().count(), listed);
        QCOMPARE(listed, std::size_t{11});
        QVERIFY(s.w.isVisible());
    }
};

TAVREL_TEST_MAIN(TitleBarTest)
#include "title_bar_test.moc"
