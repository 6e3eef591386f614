// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on a virtual X11 display under a real window manager, which is what
// hands out focus, decorates and places windows and decides what a window may
// do. ctest runs it under openbox and metacity, with the GTK platform theme,
// at a scale factor of 2, and under no window manager, where nobody but the
// program itself moves the keyboard from window to window; and in headless
// sessions of GNOME Shell and KWin, through Xwayland and as a Wayland client.
#include <QAccessible>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QThread>
#include <QToolButton>

#include "app/sizing_rule.h"
#include "gui/about_window/about_window.h"
#include "gui/common/design_growth.h"
#include "gui/common/kept_over_parent.h"
#include "gui/common/progress_dialog.h"
#include "gui/common/twips.h"
#include "gui/main_window/main_window_design.h"
#include "gui/support/shown_window.h"
#include "gui/support/test_main.h"
#include "modes/mode_table.h"

using namespace tavrel;
using tavrel::testing::ShownWindow;

namespace {

// What the window manager has put on a window, as xprop shows it.
QString windowProperty(const QWidget* window, const char* property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(property)});
    xprop.waitForFinished();
    return QString::fromLatin1(xprop.readAllStandardOutput());
}

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Where the window manager put a window: a Wayland client is not told.
#define SKIP_WITHOUT_PLACES()                                                                                          \
    if (onWayland())                                                                                                   \
    QSKIP("a Wayland client knows neither its place nor what the compositor allows")

bool underKde() { return qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("KDE"); }

// The platform plugin a running program has loaded: "xcb", "wayland", or
// nothing yet.
QString platformOf(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(maps.readAll());
    for (const QString& platform : {QStringLiteral("xcb"), QStringLiteral("wayland")})
        if (text.contains(QStringLiteral("/platforms/libq") + platform))
            return platform;
    return {};
}

bool windowManagerRuns()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    xprop.waitForFinished();
    return xprop.readAllStandardOutput().contains("window id");
}

// A key as the keyboard delivers it: to the control that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    QStringList urls_;

public slots:
    void recordUrl(const QUrl& url) { urls_ << url.toString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb") || onWayland());
        // The about window's buttons must not start a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "recordUrl");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    void cleanup() { QApplication::setFont(QFont()); }

    void startsOnThePlatformTheDesktopWants_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("chosen");  // QT_QPA_PLATFORM
        QTest::addColumn<QString>("platform");
        // GNOME draws and places the windows of its own only through Xwayland.
        const bool gnome = qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME");
        QTest::newRow("as the desktop starts it") << QStringList() << QString() << (gnome ? "xcb" : "wayland");
        QTest::newRow("-platform wayland") << QStringList{"-platform", "wayland"} << QString() << "wayland";
        QTest::newRow("QT_QPA_PLATFORM=xcb") << QStringList() << "xcb"
                                             << "xcb";
    }
    void startsOnThePlatformTheDesktopWants()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, chosen);
        QFETCH(QString, platform);
        if (qgetenv("XDG_SESSION_TYPE") != "wayland")
            QSKIP("the platform is chosen in a Wayland session");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!chosen.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), chosen);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TAVREL_PROGRAM), arguments);
        QVERIFY(program.waitForStarted());
        QString loaded;
        QTRY_VERIFY_WITH_TIMEOUT(!(loaded = platformOf(program.processId())).isEmpty(), 10000);
        program.kill();
        program.waitForFinished();
        QCOMPARE(loaded, platform);
    }

    void everyCaptionShowsAtAnyTextSize_data()
    {
        QTest::addColumn<qreal>("points");  // the desktop font; 0: Qt's own font for the platform
        QTest::newRow("platform font") << 0.0;
        QTest::newRow("10 pt") << 10.0;
        QTest::newRow("11 pt") << 11.0;
        QTest::newRow("14 pt") << 14.0;
        QTest::newRow("16 pt") << 16.0;
        QTest::newRow("24 pt") << 24.0;
    }
    void everyCaptionShowsAtAnyTextSize()
    {
        QFETCH(qreal, points);
        if (points > 0) {
            QFont font = QApplication::font();
            font.setPointSizeF(points);
            QApplication::setFont(font);
        }
        ShownWindow s;
        QMenuBar* bar = s.w.menuBar();
        QTest::qWait(50);  // the window measures itself again after a font change
        // The width stays fixed, and the controls keep the designed proportions.
        QCOMPARE(s.w.minimumWidth(), s.w.maximumWidth());
        QCOMPARE(s.w.centralWidget()->pos().x(), 0);
        const qreal grown = qreal(s.results->width()) / twipsToPixels(s.results, mainWindowDesign::kListTwips.width());
        QVERIFY(qAbs(s.input->x() - grown * twipsToPixels(s.input, mainWindowDesign::kInputTwips.x())) <= 2);

        // Each caption shows whole in its control. A button's caption needs
        // its frame too: two pixels a side in the styles here.
        constexpr int kButtonFrame = 4;
        const auto showsWhole = [](const QWidget* control, const QString& text, int padding = 0) {
            const int needed = QFontMetrics(control->font()).horizontalAdvance(text) + padding;
            return needed <= control->width() ? QString()
                                              : QStringLiteral("\"%1\" needs %2 pixels, %3 has %4")
                                                    .arg(text)
                                                    .arg(needed)
                                                    .arg(control->objectName())
                                                    .arg(control->width());
        };
        const auto verifyShown = [](const QString& fault) { QVERIFY2(fault.isEmpty(), qPrintable(fault)); };
        // Where the screen cannot hold the window grown as far as the font
        // asks (24 pt at a scale factor of 2 is 48 pt on a 1280x1024 screen),
        // it grows only as far as the screen allows, and captions and menu
        // titles may be cut.
        const QRect screen = s.w.screen()->availableGeometry();
        const qreal asked = std::max(1.0, points / kDesignedPoints);  // as much larger as the font is than the design's
        if (screen.height() >= asked * twipsToPixels(&s.w, kMinOuterHeight)) {
            for (QAction* title : bar->actions())
                QVERIFY2(bar->rect().contains(bar->actionGeometry(title)), qPrintable(title->text()));
            const auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
            QVERIFY(!extension || !extension->isVisible());
            for (const ModeRow& row : kModeTable)
                verifyShown(showsWhole(s.modeLabel, QString::fromUtf8(row.caption)));
            verifyShown(showsWhole(s.w.findChild<QPushButton*>(names::kOk), QStringLiteral("OK"), kButtonFrame));
            // The list's font grows at least with the desktop's.
            QVERIFY2(s.results->font().pointSizeF() >= mainWindowDesign::kListFontPoints * asked - 0.01,
                     qPrintable(QString::number(s.results->font().pointSizeF())));
        }
        // The list's font grows as the list does.
        QVERIFY(qAbs(s.results->font().pointSizeF() / mainWindowDesign::kListFontPoints - grown) < 0.05);
        QCOMPARE(s.input->font(), s.results->font());
        // It shows whole rows, within a row of its designed height: none is
        // cut at the bottom edge while the scroll bar hides the rest.
        s.enter(QStringLiteral("36"));
        const int row = s.results->visualRect(s.results->model()->index(0, 0)).height();
        QVERIFY2(s.results->viewport()->height() % row == 0 &&
                     qAbs(s.results->height() - grown * twipsToPixels(s.results, 2460)) < row,
                 qPrintable(QStringLiteral("%1 pixels high, rows of %2").arg(s.results->height()).arg(row)));

        // Every window lies on the screen, the about window's captions show
        // whole, and a long Save's progress opens over the main window.
        const auto onScreen = [&screen](const QWidget* window) {
            if (onWayland())
                return QString();  // the compositor places it, and does not say where
            const QRect frame = window->frameGeometry();
            return screen.contains(frame) ? QString()
                                          : QStringLiteral("%1 at %2,%3 %4x%5 beyond the screen")
                                                .arg(window->objectName())
                                                .arg(frame.x())
                                                .arg(frame.y())
                                                .arg(frame.width())
                                                .arg(frame.height());
        };
        QTRY_VERIFY2(onScreen(&s.w).isEmpty(), qPrintable(onScreen(&s.w)));
        s.action(names::kHelp)->trigger();
        QWidget* about = s.w.aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::qWait(200);  // placed by the window manager
        QTRY_VERIFY2(onScreen(about).isEmpty(), qPrintable(onScreen(about)));
        for (const char* name :
             {names::kAboutHeading, names::kAboutVersion, names::kAboutCreator, names::kAboutReleaseDate}) {
            const auto* label = about->findChild<QLabel*>(name);
            verifyShown(showsWhole(label, label->text()));
        }
        for (const char* name : {names::kWebsiteButton, names::kOnlineHelpButton}) {
            const auto* button = about->findChild<QPushButton*>(name);
            verifyShown(showsWhole(button, button->text().remove(QLatin1Char('&')), kButtonFrame));
        }
        about->close();
        const auto progress = makeProgressDialog(&s.w, QString(names::kSaveProgress), QStringLiteral("Save"),
                                                 QStringLiteral("Saving..."), 100, 0);
        // As a Save shows it: in the middle of the work, the events handled
        // a tenth of a second at a time.
        progress->show();
        QElapsedTimer working;
        working.start();
        for (int step = 0; working.elapsed() < 700; ++step) {
            QThread::msleep(20);
            progress->setValue(step % 100);
            if (step % 5 == 0)
                QCoreApplication::processEvents();
        }
        QTRY_VERIFY2(s.w.frameGeometry().contains(progress->frameGeometry().center()),
                     qPrintable(QStringLiteral("centred at %1,%2")
                                    .arg(progress->frameGeometry().center().x())
                                    .arg(progress->frameGeometry().center().y())));
        verifyShown(onScreen(progress.get()));
    }

    void helpTakesTheKeyboardAndGivesItBack_data()
    {
        QTest::addColumn<QString>("control");  // that has the focus when Help is asked for
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("input box, Escape") << names::kInput << "Escape";
        QTest::newRow("list, Escape") << names::kResults << "Escape";
        QTest::newRow("OK, Escape") << names::kOk << "Escape";
        QTest::newRow("list, close box") << names::kResults << "close";
    }
    void helpTakesTheKeyboardAndGivesItBack()
    {
        QFETCH(QString, control);
        QFETCH(QString, closeBy);
        ShownWindow s;
        auto* had = s.w.findChild<QWidget*>(control);
        had->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), had);

        press(Qt::Key_F1);
        QPointer<QWidget> about = s.w.aboutWindow();
        QVERIFY(about);
        QTRY_COMPARE(QApplication::activeWindow(), about.data());
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == about);

        closeBy == "Escape" ? press(Qt::Key_Escape) : void(about->close());
        QTRY_VERIFY(!about || !about->isVisible());  // deleted a moment later
        QTRY_COMPARE(QApplication::activeWindow(), &s.w);
        QTRY_COMPARE(QApplication::focusWidget(), had);
    }

    void aboutWindowKeysAndKind_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("mainStays");
        QTest::newRow("Escape closes it") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl+T ends the program") << int(Qt::Key_T) << int(Qt::ControlModifier) << false;
    }
    void aboutWindowKeysAndKind()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, mainStays);
        SKIP_WITHOUT_PLACES();
        ShownWindow s;
        press(Qt::Key_F1);
        QPointer<QWidget> about = s.w.aboutWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));

        // A window to a screen reader, kept out of the task bar, blocking nothing.
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(about)->role();
        // Task bars leave out utility windows; some window managers say so outright.
        QVERIFY(windowProperty(about, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_UTILITY") ||
                windowProperty(about, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
        QVERIFY(!QApplication::activeModalWidget());

        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!about || !about->isVisible());
        QCOMPARE(s.w.isVisible(), mainStays);
        QVERIFY2(role == QAccessible::Dialog || role == QAccessible::Window, qPrintable(QString::number(role)));
    }

    void aboutWindowStaysOnTheScreen_data()
    {
        QTest::addColumn<qreal>("height");  // where the main window's top is: a share of the free height
        QTest::newRow("main window high") << 0.05;
        QTest::newRow("main window halfway") << 0.5;
        QTest::newRow("main window at the bottom") << 1.0;
    }
    void aboutWindowStaysOnTheScreen()
    {
        QFETCH(qreal, height);
        SKIP_WITHOUT_PLACES();
        if (!windowManagerRuns())
            QSKIP("frames come from a window manager");
        ShownWindow s;
        const QRect screen = s.w.screen()->availableGeometry();
        QTRY_VERIFY(s.w.frameGeometry() != s.w.geometry());  // decorated
        const int top = screen.top() + int(height * (screen.height() - s.w.frameGeometry().height()));
        s.w.move(screen.left(), top);
        QTRY_COMPARE(s.w.frameGeometry().top(), top);

        press(Qt::Key_F1);
        QWidget* about = s.w.aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTRY_VERIFY(about->frameGeometry() != about->geometry());
        const QRect frame = about->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 beyond the screen")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
        // Beside the main window and level with its top, or moved no further than needed.
        const QPoint designed(screen.left() + s.w.frameGeometry().width(), top);
        const QPoint expected(std::min(designed.x(), screen.right() + 1 - frame.width()),
                              std::min(designed.y(), screen.bottom() + 1 - frame.height()));
        QVERIFY2((frame.topLeft() - expected).manhattanLength() <= 4, qPrintable(QStringLiteral("at %1,%2, not %3,%4")
                                                                                     .arg(frame.x())
                                                                                     .arg(frame.y())
                                                                                     .arg(expected.x())
                                                                                     .arg(expected.y())));
        about->close();
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<bool>("inAbout");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("okClicks");  // how often OK runs
        QTest::addColumn<QStringList>("urls");
        const QStringList none;
        QTest::newRow("OK, Return") << false << names::kOk << int(Qt::Key_Return) << 1 << none;
        QTest::newRow("OK, keypad Enter") << false << names::kOk << int(Qt::Key_Enter) << 1 << none;
        QTest::newRow("input box, Return") << false << names::kInput << int(Qt::Key_Return) << 0 << none;
        QTest::newRow("input box, keypad Enter") << false << names::kInput << int(Qt::Key_Enter) << 0 << none;
        QTest::newRow("quillo, Return") << true << names::kWebsiteButton << int(Qt::Key_Return) << 0 << QStringList{""};
        QTest::newRow("Online Help, keypad Enter")
            << true << names::kOnlineHelpButton << int(Qt::Key_Enter) << 0 << QStringList{"help/tavrel/"};
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(bool, inAbout);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, okClicks);
        QFETCH(QStringList, urls);
        ShownWindow s;
        s.input->setText(QStringLiteral("12"));
        QSignalSpy ok(s.w.findChild<QPushButton*>(names::kOk), &QPushButton::clicked);
        QWidget* window = &s.w;
        if (inAbout) {
            press(Qt::Key_F1);
            window = s.w.aboutWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        auto* focused = window->findChild<QWidget*>(control);
        focused->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        urls_.clear();

        press(Qt::Key(key));
        QCOMPARE(ok.count(), okClicks);
        QCOMPARE(urls_.size(), urls.size());
        for (int i = 0; i < urls.size(); ++i)
            QVERIFY2(urls_.at(i).endsWith(QStringLiteral("/") + urls.at(i)), qPrintable(urls_.at(i)));
        if (!inAbout && control == names::kInput)
            QCOMPARE(s.line(0), QStringLiteral("1 x 12"));  // the input box's own Enter ran
        if (inAbout)
            window->close();
    }

    void saveDialogHasATitle()
    {
        ShownWindow s;
        QString title;
        s.watch.expect([&title](QWidget* dialog) {
            title = dialog->windowTitle();
            qobject_cast<QDialog*>(dialog)->reject();
        });
        s.watch.pressButton("OK");  // a cancelled save says it failed
        s.action(names::kSaveList)->trigger();
        QTRY_VERIFY(s.clean());
        QCOMPARE(title, QStringLiteral("Save As"));
    }

    void dialogsOpenOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("dialogs");  // how many it shows, the save dialog left out
        QTest::addColumn<int>("lines");    // listed first, and saved till the progress shows
        // Under metacity a box shown while the desktop's chooser is still
        // going away may land far from the main window: it is a race, so
        // several tries.
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("message box after the save dialog, %d", i) << names::kSaveList << 1 << 0;
        // The chooser is still on the screen as the save starts, and metacity
        // puts the progress wherever the chooser leaves room.
        QTest::newRow("progress of a save") << names::kSaveList << 2 << 3'000'000;
        QTest::newRow("input boxes") << names::kSetMultiples << 2 << 0;
    }
    void dialogsOpenOverTheMainWindow()
    {
        QFETCH(QString, command);
        QFETCH(int, dialogs);
        QFETCH(int, lines);
        SKIP_WITHOUT_PLACES();
        MainWindowServices services;
        services.saveProgressDelayMs = 0;
        ShownWindow s(services);
        if (lines > 0) {
            s.chooseMode(Qt::Key_F3, false);
            s.w.settings().multiples.count = lines;
            s.enter(QStringLiteral("7"));
        }
        QTRY_VERIFY(s.w.frameGeometry().isValid());
        if (command == names::kSaveList)
            s.watch.saveAs(s.workDir.path(), lines > 0 ? QStringLiteral("long.txt") : QString());
        QList<QPoint> centres;
        const auto placed = [&centres, &s](QWidget* dialog) {
            const bool shown = QTest::qWaitForWindowExposed(dialog);
            QTest::qWait(200);  // placed by the window manager
            // On a busy machine the window manager may place a box only now,
            // and the program put it back over its window a little later.
            static_cast<void>(
                QTest::qWaitFor([&] { return s.w.frameGeometry().contains(dialog->frameGeometry().center()); },
                                KeptOverParent::kSettleMs));
            centres << (shown ? dialog->frameGeometry().center() : QPoint(-1, -1));
        };
        if (lines > 0)
            s.watch.expectProgress([placed](QProgressDialog* progress) {
                placed(progress);
                progress->cancel();
            });
        for (int i = lines > 0 ? 1 : 0; i < dialogs; ++i)
            s.watch.expect([placed](QWidget* dialog) {
                placed(dialog);
                if (auto* input = qobject_cast<QInputDialog*>(dialog))
                    input->accept();  // the value offered stands
                else
                    qobject_cast<QDialog*>(dialog)->reject();
            });
        s.action(qPrintable(command))->trigger();
        QTRY_VERIFY(s.clean());
        QCOMPARE(centres.size(), dialogs);
        for (const QPoint& centre : centres)
            QVERIFY2(s.w.frameGeometry().contains(centre),
                     qPrintable(QStringLiteral("centred at %1,%2; main window at %3,%4 %5x%6")
                                    .arg(centre.x())
                                    .arg(centre.y())
                                    .arg(s.w.frameGeometry().x())
                                    .arg(s.w.frameGeometry().y())
                                    .arg(s.w.frameGeometry().width())
                                    .arg(s.w.frameGeometry().height())));
    }

    void neverStretchedByMaximising_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("main window") << false;
        QTest::newRow("about window") << true;
    }
    void neverStretchedByMaximising()
    {
        QFETCH(bool, about);
        SKIP_WITHOUT_PLACES();
        if (!windowManagerRuns())
            QSKIP("maximising is up to a window manager");
        ShownWindow s;
        QWidget* window = &s.w;
        if (about) {
            press(Qt::Key_F1);
            window = s.w.aboutWindow();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        QTRY_VERIFY(windowProperty(window, "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION_MOVE"));
        // KWin offers to maximise any window that can be resized; there the
        // main window's height is held too, and nothing is offered.
        if (underKde())
            QVERIFY2(!windowProperty(window, "_NET_WM_ALLOWED_ACTIONS").contains("MAXIMIZE"),
                     qPrintable(windowProperty(window, "_NET_WM_ALLOWED_ACTIONS")));
        const int width = window->width();
        // What Alt+F10 or a double-click on the title bar asks the window manager for.
        window->showMaximized();
        QTest::qWait(500);
        QCOMPARE(window->width(), width);
        if (about)
            window->close();
    }

    // Alt+O as a keyboard sends it (Alt down, O down, O up, Alt up), through
    // the X server: the box OK opens closes with the keyboard back in the
    // input box, not on the menu bar, every time.
    void accessKeyGivesTheKeyboardBack()
    {
        if (!windowManagerRuns())
            QSKIP("the keyboard is handed back by a window manager");
        ShownWindow s;
        s.chooseMode(Qt::Key_F4, true);
        s.enter("12");
        for (int press = 0; press < 10; ++press) {
            s.watch.expect([](QWidget* box) {
                // Answered as a person answers it: once it has had the
                // keyboard for a moment. Qt hands a focus event that reaches
                // the main window while the box is up on to the box; a box
                // gone within that millisecond leaves the keyboard with the
                // main window and Qt believing no window has it.
                static_cast<void>(QTest::qWaitForWindowActive(box));
                QTest::qWait(200);
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            });
            // A compositor may drop a key sent as its focus settles; what is
            // checked is where the keyboard is once the box has come and gone.
            for (int attempt = 0; attempt < 3 && !s.watch.allHandled(); ++attempt) {
                s.activate();
                // The event loop runs meanwhile, as it does for a user.
                QProcess xdotool;
                xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+o")});
                QTRY_COMPARE(xdotool.state(), QProcess::NotRunning);
                QCOMPARE(xdotool.exitCode(), 0);
                static_cast<void>(QTest::qWaitFor([&s] { return s.watch.allHandled(); }, 2000));
            }
            QVERIFY(s.watch.allHandled());
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.input));
            QTest::qWait(100);  // a late key release has come by now
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.input));
            QVERIFY(!s.w.menuBar()->activeAction());
        }
        QVERIFY(s.clean());
    }
};

TAVREL_TEST_MAIN(DesktopTest)
#include "desktop_test.moc"
