// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window/main_window.h"

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTime>
#include <utility>

#include "app/announcements.h"
#include "app/input_dispatch.h"
#include "app/random_number.h"
#include "app/sizing_rule.h"
#include "app/startup.h"
#include "commands/list_commands.h"
#include "commands/print_list.h"
#include "commands/save_list.h"
#include "commands/settings_commands.h"
#include "modes/mode_table.h"
#include "gui/about_window/about_window.h"
#include "gui/common/accessible_line_edit.h"
#include "gui/common/announcer.h"
#include "gui/common/icons.h"
#include "gui/common/named_widget.h"
#include "gui/common/widget_names.h"
#include "gui/common/unmaximised_on_wayland.h"
#include "gui/main_window/alt_shortcut_not_menu_key.h"
#include "gui/main_window/menu_shortcuts_first.h"
#include "gui/main_window/mode_label.h"
#include "gui/main_window/results_list_model.h"
#include "gui/main_window/results_view.h"
#include "gui/platform/line_edit_input_box.h"
#include "gui/platform/qt_clipboard.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/platform/qt_file_store.h"
#include "gui/platform/qt_printer.h"
#include "gui/platform/qt_save_dialog.h"

namespace tavrel {
namespace {

// What is typed or pasted must arrive whole, so that it is read (or
// refused) as the user gave it: a line edit would otherwise cut it at 32767
// characters without a sign. A thousand times that is beyond any number a
// user pastes on purpose.
constexpr int kInputMaxLength = 32767 * 1024;

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      settings_(startupSettings(QDir::currentPath().toStdString())),
      clipboard_(std::make_unique<QtClipboard>()),
      files_(std::make_unique<QtFileStore>(this, services.saveProgressDelayMs)),
      services_(services)
{
    readLineEditsWhole();
    if (!services_.dialogs)
        services_.dialogs = (ownDialogs_ = std::make_unique<QtDialogs>(this)).get();
    if (!services_.saveDialog)
        services_.saveDialog = (ownSaveDialog_ = std::make_unique<QtSaveDialog>(this)).get();
    if (!services_.printer)
        services_.printer = (ownPrinter_ = std::make_unique<QtPrinter>(this)).get();
    setObjectName(QLatin1String(names::kMainWindow));
    // No maximising: the width is fixed, and a window manager that maximises
    // anyway (metacity does) would stretch the frame around the fixed-width
    // controls.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new UnmaximisedOnWayland(this);
    setWindowTitle(QStringLiteral("Tavrel VI"));
    setWindowIcon(tavrelIcon());
    setAccessibleName(QStringLiteral("Tavrel VI"));
    buildControls();
    buildMenus();
    inputText_ = std::make_unique<LineEditInputBox>(input_);
    context_ = std::make_unique<CommandContext>(CommandContext{list_, *inputText_, settings_, *services_.dialogs});
    showMode(settings_.mode);
    layOutControls();
    input_->setFocus();
    // The mode is heard as the mode label is seen, once the window is up.
    announce(modeCaption(settings_.mode));
}

MainWindow::~MainWindow()
{
    // The view outlives this body (Qt deletes children later); the model
    // must go first, while the list it observes still exists.
    results_->setModel(nullptr);
    model_.reset();
    // A closed about window waits a moment for screen readers before it
    // goes, and has no parent to take it along.
    delete about_.data();
}

void MainWindow::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QLatin1String(names::kClient));
    setCentralWidget(client);

    modeLabel_ = named(new ModeLabel(client), names::kModeLabel);
    modeLabel_->setToolTip(QStringLiteral("Double-click here to generate random number (or press Ctrl+R)"));
    connect(modeLabel_, &ModeLabel::randomNumberAsked, this, &MainWindow::putRandomNumber);

    input_ = named(new QLineEdit(client), names::kInput, tr("Input"));
    input_->setToolTip(QStringLiteral("Input"));
    input_->setMaxLength(kInputMaxLength);
    connect(input_, &QLineEdit::returnPressed, this, &MainWindow::onEnter);

    okButton_ = named(new QPushButton(QStringLiteral("&OK"), client), names::kOk);
    // Return and Enter press the button while it has the focus. It is never
    // the window's default button: Enter typed in the input box is the input
    // box's alone (a main window, unlike a dialog, passes it to no button).
    okButton_->setAutoDefault(true);
    okButton_->setDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &MainWindow::onOk);

    results_ = named(new ResultsView(client), names::kResults, tr("Results"));
    model_ = std::make_unique<ResultsListModel>(list_);
    results_->setModel(model_.get());
    connect(results_, &ResultsView::copyRequested, this, &MainWindow::onCopySelectedEntry);
    // The selected entry is the highlighted line. The view's current line is
    // not enough: tabbing into the list makes the first line current without
    // highlighting it, and Ctrl+click takes the highlight off a line.
    connect(results_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = results_->selectionModel()->selectedRows();
        list_.setSelectedIndex(rows.isEmpty() ? -1 : rows.first().row());
    });
    // A list made anew has no line highlighted; the view itself takes the
    // highlight off a line as it is removed.
    connect(model_.get(), &QAbstractItemModel::modelReset, this, [this] {
        results_->selectionModel()->clear();
        list_.setSelectedIndex(-1);
    });
    results_->raise();
    announcer_ = new Announcer(client);

    setTabOrder(input_, results_);
    setTabOrder(results_, okButton_);
    auto* shortcutsFirst = new MenuShortcutsFirst(this);
    for (QWidget* control : std::initializer_list<QWidget*>{input_, results_, okButton_})
        shortcutsFirst->watch(control);
    modeLabel_->setFocusPolicy(Qt::NoFocus);
    new AltShortcutNotMenuKey(this);
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QLatin1String(names::kMenuBar));
    bar->setAccessibleName(tr("Menu bar"));
    // objectNames are the names automation finds the menus and commands by.
    auto command = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                          void (MainWindow::*run)()) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        menu->addAction(a);
        if (run)
            connect(a, &QAction::triggered, this, run);
        return a;
    };
    auto menu = [bar](const char* name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };

    QMenu* windowMenu = menu(names::kWindowMenu, QStringLiteral("&Window"));
    command(windowMenu, names::kMinimize, QStringLiteral("&Minimize"), QKeySequence(Qt::CTRL | Qt::Key_M),
            &MainWindow::minimize);
    exitAction_ = command(windowMenu, names::kExit, QStringLiteral("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_T),
                          &MainWindow::exit);
    command(windowMenu, names::kHelp, QStringLiteral("&Help"), QKeySequence(Qt::Key_F1), &MainWindow::showHelp);

    QMenu* modeMenu = menu(names::kModeMenu, QStringLiteral("&Mode"));
    for (std::size_t position = 0; position < kModeTable.size(); ++position) {
        const ModeRow& row = kModeTable[position];
        QAction* a = command(modeMenu, "", QString::fromUtf8(row.caption),
                             QKeySequence(Qt::Key_F1 + (row.functionKey - 1)), nullptr);
        a->setObjectName(QLatin1String(row.actionName));
        a->setCheckable(true);
        a->setEnabled(isSelectable(row.mode));
        connect(a, &QAction::triggered, this, [this, mode = row.mode] { onChooseMode(mode); });
        modeActions_[position] = a;
    }

    QMenu* listMenu = menu(names::kListMenu, QStringLiteral("&List"));
    command(listMenu, names::kCopySelectedEntry, QStringLiteral("Copy selected &entry"),
            QKeySequence(Qt::CTRL | Qt::Key_E), &MainWindow::onCopySelectedEntry);
    command(listMenu, names::kDeleteSelectedEntry, QStringLiteral("&Delete selected entry"),
            QKeySequence(Qt::CTRL | Qt::Key_D), &MainWindow::onDeleteSelectedEntry);
    command(listMenu, names::kClearList, QStringLiteral("Clear &list"), QKeySequence(Qt::CTRL | Qt::Key_L),
            &MainWindow::onClearList);

    // Save and Print are commands on the bar itself.
    auto barCommand = [this, bar](const char* name, const QString& caption, void (MainWindow::*run)()) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        bar->addAction(a);
        connect(a, &QAction::triggered, this, run);
    };
    barCommand(names::kSaveList, QStringLiteral("&Save"), &MainWindow::onSaveList);
    barCommand(names::kPrintList, QStringLiteral("&Print"), &MainWindow::onPrintList);

    // The random number's key: the mode label it belongs to takes no focus.
    auto* random = new QAction(this);
    random->setObjectName(QLatin1String(names::kRandomNumber));
    random->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    random->setShortcutContext(Qt::WindowShortcut);
    addAction(random);
    connect(random, &QAction::triggered, this, &MainWindow::putRandomNumber);

    QMenu* settingsMenu = menu(names::kSettingsMenu, QStringLiteral("Se&ttings"));
    command(settingsMenu, names::kDefineRanges, QStringLiteral("Define &Ranges"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
            &MainWindow::onDefineRanges);
    command(settingsMenu, names::kSetMultiples, QStringLiteral("&Multiples"), QKeySequence(Qt::SHIFT | Qt::Key_F2),
            &MainWindow::onSetMultiples);
}

void MainWindow::showMode(Mode mode)
{
    for (std::size_t position = 0; position < kModeTable.size(); ++position)
        modeActions_[position]->setChecked(kModeTable[position].mode == mode);
    const std::string_view caption = modeCaption(mode);
    modeLabel_->setText(QString::fromUtf8(caption));
}

template <class Command>
bool MainWindow::changesList(Command command)
{
    const std::uint64_t before = list_.changes();
    command();
    return list_.changes() != before;
}

template <class Run>
void MainWindow::runBusy(Run run)
{
    // The window cannot respond while a run lasts; the cursor says why.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    RunReport report;
    const bool changed = changesList([&report, &run] { report = run(); });
    QGuiApplication::restoreOverrideCursor();
    // What a sighted user sees at a glance is heard too. A run that leaves
    // the list as it was has nothing new to say; its message box, if any,
    // speaks for itself.
    if (!changed)
        return;
    // An error is heard at once, whatever the screen reader was saying.
    announcer_->announce(QString::fromUtf8(runAnnouncement(list_, settings_.mode, report)),
                         report.failed ? Announcer::Urgency::Assertive : Announcer::Urgency::Polite);
}

void MainWindow::announce(std::string_view text) { announcer_->announce(QString::fromUtf8(text)); }

void MainWindow::onEnter()
{
    runBusy([this] { return pressEnter(*context_); });
}

void MainWindow::onOk()
{
    runBusy([this] { return pressOk(*context_); });
}

void MainWindow::putRandomNumber()
{
    const double seconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    const std::int32_t number = randomNumber(seconds);
    input_->setText(QString::number(number));
    // A screen reader reads the box as it takes the focus; one that has it
    // already is heard to change only through an announcement.
    if (input_->hasFocus())
        announce(randomNumberAnnouncement(number));
    input_->setFocus();
}

void MainWindow::minimize() { showMinimized(); }

void MainWindow::exit()
{
    if (auto* about = qobject_cast<AboutWindow*>(about_.data()))
        about->closeNow();
    close();
}

void MainWindow::showHelp()
{
    AboutWindow* about = showHelpBeside(*this, aboutValues_, settings_.workDir, about_);
    about_ = about;
    // The about window's text tells the user to exit with Ctrl+T.
    about->addAction(exitAction_);
    // Escape, the close box or Alt+F4: the keyboard returns to the control
    // that had it here. Left alone, the window manager may hand it to any
    // window, or to none.
    connect(about, &QDialog::finished, this, [this] {
        // Qt has already cleared the active window as the about window hid.
        if (isVisible() && !QApplication::activeWindow())
            activateWindow();
    });
}

void MainWindow::onChooseMode(Mode mode)
{
    const Mode before = settings_.mode;
    const std::size_t linesBefore = list_.count();
    chooseMode(*context_, *this, mode);
    showMode(settings_.mode);  // a refused change puts the tick back
    if (settings_.mode != before)
        announce(modeCaption(settings_.mode));
    if (linesBefore > 0 && list_.count() == 0)
        announce(kEmptyListAnnouncement);
}

void MainWindow::onCopySelectedEntry()
{
    if (!list_.hasSelectedLine()) {
        announce(kNoLineHighlighted);
        return;
    }
    copySelectedEntry(list_, *clipboard_);
    announce(copyAnnouncement(list_.selectedLine()));
}

void MainWindow::onDeleteSelectedEntry()
{
    if (!list_.hasSelectedLine()) {
        announce(kNoLineHighlighted);
        return;
    }
    const std::string line = list_.selectedLine();
    if (changesList([this] { deleteSelectedEntry(*context_); }))
        announce(deleteAnnouncement(line, list_.count()));
}

void MainWindow::onClearList()
{
    if (changesList([this] { clearList(*context_); }))
        announce(kEmptyListAnnouncement);
}

void MainWindow::onDefineRanges() { defineRanges(*context_); }
void MainWindow::onSetMultiples() { setMultiples(*context_); }
void MainWindow::onSaveList() { saveList(*context_, *services_.saveDialog, *files_); }
void MainWindow::onPrintList() { printList(*context_, *services_.printer); }

}  // namespace tavrel
