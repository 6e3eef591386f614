// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <optional>
#include <vector>

#include "gui/command_line.h"
#include "gui/common/desktop_contrast_followed.h"
#include "gui/common/focus_marks.h"
#include "gui/common/unsent_events_unlogged.h"
#include "gui/main_window/main_window.h"
#include "tavrel/version.h"

using namespace tavrel;

int main(int argc, char* argv[])
{
    // Before QApplication: --help and --version must answer without a display.
    if (const auto status = handleCommandLine(argc, argv))
        return *status;
    // The platform goes to Qt as an argument, not in QT_QPA_PLATFORM, so that
    // programs started from here (the browser) choose their own.
    std::vector<char*> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char xcb[] = "xcb";
    QStringList given;
    for (const char* argument : arguments)
        given << QString::fromLocal8Bit(argument);
    if (prefersXWayland(given))
        arguments.insert(arguments.begin() + 1, {platformOption, xcb});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    leaveOutUnsentEventWarnings();
    std::optional<DisplayFailureAsError> opening(std::in_place, argv[0]);
    QApplication app(count, arguments.data());
    opening.reset();
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Tavrel"));
    markFocus();
    DesktopContrastFollowed contrast;
    MainWindow window;
    window.show();
    return QApplication::exec();
}
