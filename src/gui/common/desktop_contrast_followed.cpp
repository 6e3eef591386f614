// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/desktop_contrast_followed.h"

#include "appearance/high_contrast_colours.h"
#include "gui/common/published_theme_name.h"
#include "gui/common/rgb_colour.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

namespace tavrel {
namespace {

// Each palette role paired with its member of Colours, so one table drives both the reading into
// Colours and the writing back; a role not listed keeps the colour it was given.
constexpr std::pair<QPalette::ColorRole, Rgb Colours::*> kRoles[] = {
    {QPalette::Window, &Colours::window},
    {QPalette::WindowText, &Colours::windowText},
    {QPalette::Base, &Colours::base},
    {QPalette::AlternateBase, &Colours::alternateBase},
    {QPalette::Text, &Colours::text},
    {QPalette::PlaceholderText, &Colours::placeholderText},
    {QPalette::Link, &Colours::link},
    {QPalette::Button, &Colours::button},
    {QPalette::ButtonText, &Colours::buttonText},
    {QPalette::ToolTipBase, &Colours::toolTipBase},
    {QPalette::ToolTipText, &Colours::toolTipText},
    {QPalette::Highlight, &Colours::highlight},
    {QPalette::HighlightedText, &Colours::highlightedText},
};

QPalette inHighContrast(const QPalette& given, DesktopContrast contrast)
{
    QPalette out = given;
    // Each of the three colour groups is moved on its own, the Disabled group marked as such for
    // the colour rules.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Colours colours;
        for (const auto& [role, member] : kRoles)
            colours.*member = rgbOf(given.color(group, role));
        const Colours moved = tavrel::inHighContrast(colours, contrast, group == QPalette::Disabled);
        for (const auto& [role, member] : kRoles)
            out.setColor(group, role, qColorOf(moved.*member));
    }
    return out;
}

std::optional<std::string_view> gtkThemeVariable()
{
    // Read once and kept for the program's life, so the view returned never dangles; no value at
    // all when the variable is unset, as against set but empty.
    static const QByteArray value = qgetenv("GTK_THEME");
    return qEnvironmentVariableIsSet("GTK_THEME") ? std::optional<std::string_view>(value.constData()) : std::nullopt;
}

}  // namespace

DesktopContrastFollowed::DesktopContrastFollowed(QObject* parent) : QObject(parent)
{
    // Needs the application object already made; the desktop is followed once straight away.
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
    follow();
}

DesktopContrastFollowed::~DesktopContrastFollowed() { qApp->removeNativeEventFilter(this); }

bool DesktopContrastFollowed::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Only X11 events are looked at; whether one announces changed settings is left to
    // publishedSettingsChanged.
    if (eventType == "xcb_generic_event_t" && publishedSettingsChanged(message))
        followSoon();
    // Never consumes the event: Qt still handles it.
    return false;
}

bool DesktopContrastFollowed::eventFilter(QObject* watched, QEvent* event)
{
    // Qt's platform theme tells every window when the desktop's theme changed.
    if (event->type() == QEvent::ThemeChange)
        followSoon();
    return QObject::eventFilter(watched, event);
}

void DesktopContrastFollowed::followSoon()
{
    // One change reaches every window at once: follow it once.
    if (pending_)
        return;
    // Further requests before the queued follow runs are dropped, and the flag clears before
    // following, so a change that arrives during it is seen.
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        follow();
    });
}

void DesktopContrastFollowed::follow()
{
    const auto published = publishedThemeName();
    const DesktopContrast wanted = desktopContrast(gtkThemeVariable(), published
                                                                           ? std::optional<std::string_view>(*published)
                                                                           : std::nullopt);
    // Ordinary contrast wanted and none applied: Qt's palette is not touched at all.
    if (wanted == DesktopContrast::Ordinary && applied_ == DesktopContrast::Ordinary)
        return;
    // Back to the desktop's own palette first: the theme may have changed it.
    QApplication::setPalette(QPalette());
    if (wanted != DesktopContrast::Ordinary)
        QApplication::setPalette(inHighContrast(QApplication::palette(), wanted));
    // Remembered, so that leaving high contrast resets the palette exactly once.
    applied_ = wanted;
}

}  // namespace tavrel
