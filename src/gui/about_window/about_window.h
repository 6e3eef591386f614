// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <string>

#include "about/about_values.h"
#include "gui/platform/qt_shell.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavrel {

// The about window: name, version and date, the getting-started
// text and two buttons into the maker's website. It never blocks the main
// window and is discarded once closed; the values it shows live on in the
// main window. A dialog, not a bare widget, so that screen readers announce it
// as a window and Escape closes it; it is shown without modality.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // Runs the load sequence: the captions from `values`, then the help file
    // at values.readPath read into the viewer and deleted. The window is
    // left for the caller to place and show.
    explicit AboutWindow(const AboutValues& values, QWidget* parent = nullptr);

    // Keeps the window, frame left out, within `available`: the text viewer
    // gives up height, the desktop font's growth gives up width.
    void fitWithin(const QSize& available);

    // Closing gives the keyboard back to `window` first, and the about
    // window hides once `window` has it (or after a moment): a window manager
    // left to choose, seeing a window hide, may hand the keyboard to no
    // window, and a screen reader still counting the about window active
    // asks it hundreds of questions. Only on X11, where a program may
    // activate its own window.
    void handKeyboardBackTo(QWidget* window);
    // Closes and goes at once: the program is ending, or Help opens a new one.
    void closeNow();

public slots:
    void openWebsite();
    void openOnlineHelp();

protected:
    void changeEvent(QEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Places and sizes every control from its designed twips, grown for the
    // desktop font, and the window around them.
    void layOutControls();

    AboutValues values_;
    std::string baseUrl_;
    QtShell shell_;
    QSize available_;  // what fitWithin() was given; empty: the screen
    QPointer<QWidget> handBackTo_;
    bool closing_ = false;  // the keyboard is handed back, or need not be

    QLabel* icon_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* creator_ = nullptr;
    QLabel* releaseDate_ = nullptr;
    QPushButton* websiteButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

// The Help command: closes `openAbout` if there is one, writes the help
// file for the about window, moves `main` to the left edge of its screen and
// shows a new about window beside it, level with its top, or as near to that
// as the screen allows. The new window becomes the active one. Returns it;
// the caller keeps it so that Exit can close it.
AboutWindow* showHelpBeside(QWidget& main, AboutValues& values, const std::string& workDir, QWidget* openAbout);

}  // namespace tavrel
