// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's controls go and how the window grows with the
// desktop's font and holds to its screen: the designed geometry in twips,
// the growth, the list's whole rows and the window's fixed width.
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "app/sizing_rule.h"
#include "gui/common/current_desktop.h"
#include "gui/common/design_growth.h"
#include "gui/common/designed_font.h"
#include "gui/common/twips.h"
#include "gui/common/window_frame.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/main_window_design.h"
#include "gui/main_window/mode_label.h"
#include "gui/main_window/results_view.h"
#include "modes/mode_table.h"

namespace tavrel {
namespace {

using namespace mainWindowDesign;

// KWin offers to maximise any window that can be resized, whatever the
// window asks, and maximised this one could only stretch: under KDE its
// height is held as well as its width.
bool maximisesAnyResizableWindow() { return desktopIs("KDE"); }

// The input box's and the list's font, grown with the desktop's.
QFont listFont(qreal growth) { return designedFont("Arial", QFont::AnyStyle, kListFontPoints, growth, true); }

}  // namespace

qreal MainWindow::designGrowth() const
{
    qreal growth = fontGrowth(modeLabel_->font());
    // Every mode's caption shows whole in the label, and OK in its button,
    // whatever the face: the label keeps the desktop's font, and a wide face
    // needs more room than its size says.
    const int labelWidth = twipsToPixels(this, kLabelTwips.width());
    for (const ModeRow& row : kModeTable) {
        const QString caption = QString::fromUtf8(row.caption);
        growth = std::max(growth, growthToShow(modeLabel_->font(), caption, 0, labelWidth));
    }
    const int buttonPadding = okButton_->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, okButton_) +
                              2 * okButton_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, okButton_);
    growth = std::max(growth, growthToShow(okButton_->font(), okButton_->text().remove(QLatin1Char('&')), buttonPadding,
                                           twipsToPixels(this, kOkTwips.width())));
    // No larger than the screen, though: a window that cannot be seen whole
    // is worse than a caption cut short.
    const QSize room = screen()->availableGeometry().size() - frameExtent() - QSize(0, menuBar()->sizeHint().height());
    const QSize designed(twipsToPixels(this, kClientWidth), twipsToPixels(this, kClientHeight));
    return std::min(growth, growthThatFits(designed, room));
}

QSize MainWindow::frameExtent() const
{
    // The window manager's, known once it has decorated the window; until
    // then, the designed one less the menu bar it counts.
    if (isVisible() && frameGeometry() != geometry()) {
        const QMargins frame = frameMargins(*this);
        return {frame.left() + frame.right(), frame.top() + frame.bottom()};
    }
    return {twipsToPixels(this, kFrameWidth),
            std::max(0, twipsToPixels(this, kFrameHeight) - menuBar()->sizeHint().height())};
}

void MainWindow::layOutControls()
{
    growth_ = designGrowth();
    centralWidget()->setFixedWidth(twipsToPixels(this, kClientWidth, growth_));
    placeInTwips(modeLabel_, kLabelTwips, growth_);
    placeInTwips(input_, kInputTwips, growth_);
    placeInTwips(okButton_, kOkTwips, growth_);
    placeInTwips(results_, kListTwips, growth_);  // until applySizing() gives it the window's height
    input_->setFont(listFont(growth_));
    results_->setFont(listFont(growth_));
}

void MainWindow::applySizing()
{
    if (isMinimized())
        return;
    QWidget* client = centralWidget();
    const int outerTwips = pixelsToTwips(this, client->height(), growth_) + kFrameHeight;
    // Whole rows, no more than the rule gives but for a pixel of rounding:
    // the window's least height already holds whole rows.
    const int ruledList = twipsToPixels(this, listHeightForOuterHeight(outerTwips), growth_);
    results_->resize(results_->width(), results_->wholeRowsHeight(ruledList + 1, true));
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    applySizing();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fixSize();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A desktop font or style of its own may come after the window is shown;
    // the menu bar is measured again once every widget has taken it.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                fixSize();
        });
    // Sizing waits while the window is minimised; GNOME Shell 48 reports a
    // window it is still mapping as minimised for a moment, and the list
    // would keep its designed height, cutting its last row.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        applySizing();
}

void MainWindow::fixSize()
{
    layOutControls();
    // The designed client size, grown with the font, is the smallest the
    // window may get, taller or shorter by what makes the list's designed
    // height hold whole rows.
    const int menuHeight = menuBar()->sizeHint().height();
    const int designedList = twipsToPixels(this, kListTwips.height(), growth_);
    const int wholeRows = results_->wholeRowsHeight(designedList, false) - designedList;
    setMinimumHeight(menuHeight + twipsToPixels(this, kClientHeight, growth_) + wholeRows);
    if (maximisesAnyResizableWindow())
        setMaximumHeight(minimumHeight());
    // The width is fixed: the designed one, or, when the desktop font's face
    // needs it, just wide enough for every menu title to show. Qt would
    // otherwise hide the last titles behind an extension button nobody finds.
    // Never wider than the screen, where titles hidden are the lesser evil.
    const int clientWidth = twipsToPixels(this, kClientWidth, growth_);
    setFixedWidth(std::min(std::max(clientWidth, menuBar()->sizeHint().width()),
                           std::max(clientWidth, screen()->availableGeometry().width() - frameExtent().width())));
    applySizing();
}

}  // namespace tavrel
