// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/about_window/about_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <climits>

#include "about/about_load.h"
#include "about/help_file.h"
#include "about/online_help.h"
#include "gui/about_window/about_window_design.h"
#include "gui/common/deleted_once_heard.h"
#include "gui/common/design_growth.h"
#include "gui/common/designed_font.h"
#include "gui/common/icons.h"
#include "gui/common/named_widget.h"
#include "gui/common/twips.h"
#include "gui/common/widget_names.h"
#include "gui/common/unmaximised_on_wayland.h"
#include "gui/common/window_frame.h"

namespace tavrel {
namespace {

using namespace aboutWindowDesign;

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// How long a closed about window waits for the main window to be activated:
// a window manager takes some tens of milliseconds.
constexpr int kHandBackWait = 500;

}  // namespace

AboutWindow::AboutWindow(const AboutValues& values, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      values_(values)
{
    setObjectName(QLatin1String(names::kAboutWindow));
    // Gone once closed (the next Help makes a new one), but only once a
    // screen reader has taken in the closing; the main window takes along
    // one that waits.
    connect(this, &QDialog::finished, this, [this] { deleteOnceHeard(this); });
    new UnmaximisedOnWayland(this);
    setWindowIcon(infoSignIcon());
    buildControls();
    layOutControls();

    const AboutContent content = loadAbout(values_);
    setWindowTitle(fromStd(content.caption));
    setAccessibleName(windowTitle());
    baseUrl_ = content.baseUrl;
    heading_->setText(fromStd(content.heading));
    version_->setText(fromStd(content.version));
    releaseDate_->setText(fromStd(content.releaseDate));
    // Screen readers read a window's loose labels as it opens, but Orca
    // leaves out those of fewer than three words and those the title holds:
    // neither "Tavrel" nor "Version: 6.2" would be heard. The version label
    // names the program too.
    version_->setAccessibleName(fromStd(values_.name) + QStringLiteral(", ") + version_->text());
    // The file is 8-bit text: one character per byte.
    text_->setPlainText(QString::fromLatin1(content.text));
}

void AboutWindow::buildControls()
{
    icon_ = named(new QLabel(this), names::kAboutIcon, tr("Information"));
    icon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    heading_ = named(new QLabel(this), names::kAboutHeading);
    version_ = named(new QLabel(this), names::kAboutVersion);
    creator_ = named(new QLabel(QStringLiteral("Created by: quillo"), this), names::kAboutCreator);
    releaseDate_ = named(new QLabel(this), names::kAboutReleaseDate);

    websiteButton_ = named(new QPushButton(QStringLiteral("quillo"), this), names::kWebsiteButton,
                           tr("quillo website"));
    websiteButton_->setToolTip(QStringLiteral("Click here to go to quillo website!"));
    connect(websiteButton_, &QPushButton::clicked, this, &AboutWindow::openWebsite);

    helpButton_ = named(new QPushButton(QStringLiteral("Online &Help"), this), names::kOnlineHelpButton);
    helpButton_->setToolTip(QStringLiteral("Click here to go to online help!"));
    connect(helpButton_, &QPushButton::clicked, this, &AboutWindow::openOnlineHelp);

    text_ = named(new QPlainTextEdit(this), names::kGettingStarted, tr("Getting started"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void AboutWindow::layOutControls()
{
    const QSize available = available_.isEmpty() ? screen()->availableGeometry().size() : available_;
    // As large as the desktop font asks, every font with it, but never wider
    // than the screen: the height can give, the width cannot.
    const qreal growth = std::min(fontGrowth(font()), growthThatFits(QSize(twipsToPixels(this, kAboutClientWidth), 1),
                                                                     QSize(available.width(), INT_MAX)));
    const auto place = [growth](QWidget* control, const Caption& caption) {
        placeInTwips(control, caption.twips, growth);
        control->setFont(designedFont("MS Sans Serif", QFont::SansSerif, caption.points, growth, caption.bold));
    };
    placeInTwips(icon_, kIconTwips, growth);
    icon_->setPixmap(infoSignIcon().pixmap(QSize(kIconPixels, kIconPixels) * growth));
    place(heading_, kHeadingLine);
    place(version_, kVersionLine);
    place(creator_, kCreatorLine);
    place(releaseDate_, kReleaseDateLine);
    place(websiteButton_, kWebsiteButton);
    place(helpButton_, kHelpButton);

    const QFont mono = designedFont("Courier New", QFont::TypeWriter, kTextPoints, growth, false);
    text_->setFont(mono);
    text_->setTabStopDistance(QFontMetricsF(mono).horizontalAdvance(QLatin1Char(' ')) * kTabCharacters);

    // The text scrolls, so on a screen too low for the whole window the text
    // gives up the height it lacks, down to a few lines.
    QRect text = twipsRect(this, kTextTwips, growth);
    const int designedHeight = twipsToPixels(this, kAboutClientHeight, growth);
    const int lacking = std::max(0, designedHeight - available.height());
    const int fewLines = kFewestTextLines * QFontMetrics(mono).lineSpacing() + 2 * text_->frameWidth();
    const int textHeight = std::max(std::min(fewLines, text.height()), text.height() - lacking);
    const int height = designedHeight - (text.height() - textHeight);
    text.setHeight(textHeight);
    text_->setGeometry(text);
    setFixedSize(twipsToPixels(this, kAboutClientWidth, growth), height);
}

void AboutWindow::fitWithin(const QSize& available)
{
    available_ = available;
    layOutControls();
}

void AboutWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layOutControls();
}

void AboutWindow::handKeyboardBackTo(QWidget* window) { handBackTo_ = window; }

void AboutWindow::closeNow()
{
    closing_ = true;
    close();
    deleteLater();
}

void AboutWindow::done(int result)
{
    const bool canHandBack = handBackTo_ && handBackTo_->isVisible() && !handBackTo_->isMinimized() &&
                             QGuiApplication::platformName() == QLatin1String("xcb");
    if (closing_ || !canHandBack) {
        QDialog::done(result);
        return;
    }
    closing_ = true;
    handBackTo_->installEventFilter(this);
    handBackTo_->activateWindow();
    // A window manager that refuses to activate it leaves the choice to itself.
    QTimer::singleShot(kHandBackWait, this, &AboutWindow::close);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == handBackTo_ && event->type() == QEvent::WindowActivate) {
        handBackTo_->removeEventFilter(this);
        QTimer::singleShot(0, this, &AboutWindow::close);
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::openWebsite() { tavrel::openWebsite(shell_, baseUrl_); }

void AboutWindow::openOnlineHelp() { tavrel::openOnlineHelp(shell_, baseUrl_, values_.helpId); }

AboutWindow* showHelpBeside(QWidget& main, AboutValues& values, const std::string& workDir, QWidget* openAbout)
{
    if (auto* open = qobject_cast<AboutWindow*>(openAbout))
        open->closeNow();
    values.readPath = writeHelpFile(workDir).value_or(std::string());

    // Positions of top-level windows are those of their frames.
    const QRect screen = main.screen()->availableGeometry();
    main.move(screen.left(), main.y());
    auto* about = new AboutWindow(values);
    about->handKeyboardBackTo(&main);
    // Not yet shown, the about window knows no frame of its own; the window
    // manager gives it about the one the main window has.
    const QMargins frame = frameMargins(main);
    about->fitWithin(screen.size().shrunkBy(frame));
    const QRect designed(QPoint(screen.left() + main.frameGeometry().width(), main.frameGeometry().top()),
                         about->size().grownBy(frame));
    about->move(keptWithin(designed, screen).topLeft());
    about->show();
    // Help is asked for to be read: the keyboard goes with it, or Alt+F4
    // would close the main window instead.
    about->raise();
    about->activateWindow();
    return about;
}

}  // namespace tavrel
