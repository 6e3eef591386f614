// SPDX-License-Identifier: GPL-3.0-or-later
// When the program asks Qt for XWayland instead of the platform it would
// pick: under GNOME's Wayland session only, and never over a platform the
// user named.
#include <QtTest>

#include "gui/command_line.h"
#include "gui/support/test_main.h"

using tavrel::prefersXWayland;

// Each row sets the four environment variables and an argument list, calls prefersXWayland and
// restores the environment before comparing.
class PrefersXWaylandTest : public QObject {
    Q_OBJECT
private slots:
    // The rows show GNOME matched regardless of case and as one part of a colon-separated list. A
    // platform named through QT_QPA_PLATFORM or "-platform" always wins. An X11 session, no
    // DISPLAY or another desktop gives false.
    void onlyUnderGnomesWaylandSessionUnlessTheUserChose_data()
    {
        QTest::addColumn<QString>("desktop");   // XDG_CURRENT_DESKTOP
        QTest::addColumn<QString>("session");   // XDG_SESSION_TYPE
        QTest::addColumn<bool>("xwayland");     // DISPLAY set: Xwayland runs
        QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM, "" unset
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("prefers");
        QTest::newRow("GNOME on Wayland") << "GNOME"
                                          << "wayland" << true << "" << QStringList{} << true;
        QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME"
                                        << "wayland" << true << "" << QStringList{} << true;
        QTest::newRow("lower case") << "gnome"
                                    << "wayland" << true << "" << QStringList{} << true;
        QTest::newRow("the user chose Wayland") << "GNOME"
                                                << "wayland" << true << "wayland" << QStringList{} << false;
        QTest::newRow("the user chose xcb") << "GNOME"
                                            << "wayland" << true << "xcb" << QStringList{} << false;
        QTest::newRow("-platform given") << "GNOME"
                                         << "wayland" << true << "" << QStringList{"-platform", "wayland"} << false;
        QTest::newRow("GNOME on X11") << "GNOME"
                                      << "x11" << true << "" << QStringList{} << false;
        QTest::newRow("no Xwayland") << "GNOME"
                                     << "wayland" << false << "" << QStringList{} << false;
        QTest::newRow("KDE on Wayland") << "KDE"
                                        << "wayland" << true << "" << QStringList{} << false;
    }
    void onlyUnderGnomesWaylandSessionUnlessTheUserChose()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, session);
        QFETCH(bool, xwayland);
        QFETCH(QString, platform);
        QFETCH(QStringList, arguments);
        QFETCH(bool, prefers);
        // qgetenv returns a null QByteArray for an unset variable, so the restore step can tell
        // unset from set-but-empty.
        const QByteArray saved[] = {qgetenv("XDG_CURRENT_DESKTOP"), qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY"),
                                    qgetenv("QT_QPA_PLATFORM")};
        qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
        qputenv("XDG_SESSION_TYPE", session.toUtf8());
        xwayland ? qputenv("DISPLAY", ":0") : qunsetenv("DISPLAY");
        // An empty platform column means the variable is removed, not set to "".
        platform.isEmpty() ? qunsetenv("QT_QPA_PLATFORM") : qputenv("QT_QPA_PLATFORM", platform.toUtf8());
        // "tavrel" is placed first as the program name, ahead of the row's arguments.
        const bool got = prefersXWayland(QStringList{"tavrel"} + arguments);
        const char* names[] = {"XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DISPLAY", "QT_QPA_PLATFORM"};
        // The environment is restored before QCOMPARE, because a failing QCOMPARE returns at once
        // and would leave the changed variables for the next row.
        for (int i = 0; i < 4; ++i)
            saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
        QCOMPARE(got, prefers);
    }
};

TAVREL_TEST_MAIN(PrefersXWaylandTest)
#include "prefers_xwayland_test.moc"
