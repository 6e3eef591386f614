// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tavrel {

// The GTK theme name the desktop's settings manager publishes on X11
// (XSETTINGS' Net/ThemeName), or nothing off X11 or with no manager.
std::optional<std::string> publishedThemeName();

// Whether an X11 event says the published settings changed. Watching starts
// with the first publishedThemeName() that finds a manager.
bool publishedSettingsChanged(const void* xcbEvent);

}  // namespace tavrel
