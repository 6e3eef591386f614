// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace tavrel {

// What the desktop asks of the program's colours.
enum class DesktopContrast {
    Ordinary,
    High,         // dark text on light ground
    HighInverse,  // light text on dark ground
};

// From the GTK theme in force: `GTK_THEME` ("name" or "name:variant") where
// it is set, GTK's own override, else the theme name the desktop publishes
// (XSETTINGS' Net/ThemeName), which GNOME's high-contrast switch sets to
// HighContrast.
DesktopContrast desktopContrast(std::optional<std::string_view> gtkThemeVariable,
                                std::optional<std::string_view> publishedThemeName);

}  // namespace tavrel
