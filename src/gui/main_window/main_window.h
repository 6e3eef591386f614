// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "about/about_values.h"
#include "app/mode_switching.h"
#include "app/startup.h"
#include "gui/common/progress_delay.h"
#include "modes/mode_table.h"
#include "state/results_list.h"
#include "state/settings.h"
#include "state/command_context.h"

class QAction;
class QLineEdit;
class QPushButton;

namespace tavrel {

class Announcer;
class Clipboard;
class LineEditInputBox;
class ModeLabel;
class Printer;
class ResultsListModel;
class ResultsView;
class SaveDialog;
class TextFileStore;

// The platform parts a caller may hand the main window. Any left empty is
// the real one: Qt's message boxes, file dialog and default printer. The
// clipboard and the file store are always the real ones.
struct MainWindowServices {
    Dialogs* dialogs = nullptr;
    SaveDialog* saveDialog = nullptr;
    Printer* printer = nullptr;
    // How long a save runs before its progress shows; a test that looks at
    // the progress of a short save shows it at once.
    int saveProgressDelayMs = kProgressDelayMs;
};

// The main window: the input box, the OK button, the mode label, the results
// list and the menus, each handing its command to the core. It lays its
// controls out at the designed places, grown with the desktop's font, and has
// the announcer tell a screen reader what each command changed.
class MainWindow : public QMainWindow, private ModeIndicator {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    Settings& settings() { return settings_; }
    ResultsList& list() { return list_; }
    // The about window the Help command opened last, while it is open; the
    // tests reach it here, the program through Help.
    QWidget* aboutWindow() const { return about_; }

public slots:
    void onEnter();
    void onOk();
    void putRandomNumber();
    void minimize();
    void exit();
    void showHelp();
    void onChooseMode(tavrel::Mode mode);
    void onCopySelectedEntry();
    void onDeleteSelectedEntry();
    void onClearList();
    void onDefineRanges();
    void onSetMultiples();
    void onSaveList();
    void onPrintList();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void showMode(Mode mode) override;
    // How much the designed geometry and fonts grow for the desktop's font.
    qreal designGrowth() const;
    // What the window manager's frame and title bar add to the window's
    // size; the menu bar is the window's own.
    QSize frameExtent() const;
    void layOutControls();
    void applySizing();
    void fixSize();
    // Runs a calculation under the busy cursor and announces what it listed.
    template <class Run>
    void runBusy(Run run);
    // Runs `command` and tells whether it changed the list.
    template <class Command>
    bool changesList(Command command);
    void announce(std::string_view text);

    ResultsList list_;
    Settings settings_;
    // What the about window shows; set at start-up and kept for the whole run.
    AboutValues aboutValues_ = startupAboutValues();

    // The real platform parts, for the services not handed in.
    std::unique_ptr<Dialogs> ownDialogs_;
    std::unique_ptr<SaveDialog> ownSaveDialog_;
    std::unique_ptr<Printer> ownPrinter_;
    std::unique_ptr<Clipboard> clipboard_;
    std::unique_ptr<TextFileStore> files_;
    MainWindowServices services_;

    ModeLabel* modeLabel_ = nullptr;
    QLineEdit* input_ = nullptr;
    QPushButton* okButton_ = nullptr;
    ResultsView* results_ = nullptr;
    Announcer* announcer_ = nullptr;
    // Declared after list_, so that it stops observing the list before the
    // list is destroyed.
    std::unique_ptr<ResultsListModel> model_;
    std::array<QAction*, kModeTable.size()> modeActions_{};  // in menu order
    QAction* exitAction_ = nullptr;                          // the about window offers it too
    std::unique_ptr<LineEditInputBox> inputText_;            // input_'s text, for the commands
    std::unique_ptr<CommandContext> context_;
    QPointer<QWidget> about_;
    qreal growth_ = 1.0;  // what designGrowth() said last
};

}  // namespace tavrel
