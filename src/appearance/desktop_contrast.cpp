// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/desktop_contrast.h"

namespace tavrel {
namespace {

// The theme is split at its first colon. Without a colon the whole text is the name and the
// variant is empty. "HighContrast:dark" gives HighInverse, "HighContrast" gives High, and any
// other name is Ordinary whatever its variant.
DesktopContrast contrastOfTheme(std::string_view theme)
{
    const auto colon = theme.find(':');
    const std::string_view name = theme.substr(0, colon);
    const std::string_view variant = colon == std::string_view::npos ? std::string_view{} : theme.substr(colon + 1);
    if (name == "HighContrastInverse")
        return DesktopContrast::HighInverse;
    if (name == "HighContrast")
        return variant == "dark" ? DesktopContrast::HighInverse : DesktopContrast::High;
    return DesktopContrast::Ordinary;
}

}  // namespace

DesktopContrast desktopContrast(std::optional<std::string_view> gtkThemeVariable,
                                std::optional<std::string_view> publishedThemeName)
{
    // An empty GTK_THEME counts as unset, so the published name decides. With neither given, the
    // desktop is Ordinary.
    if (gtkThemeVariable && !gtkThemeVariable->empty())
        return contrastOfTheme(*gtkThemeVariable);
    return publishedThemeName ? contrastOfTheme(*publishedThemeName) : DesktopContrast::Ordinary;
}

}  // namespace tavrel
