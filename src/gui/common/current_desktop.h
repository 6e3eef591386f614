// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// Whether the session's desktop is `name` ("GNOME", "KDE"): one of the
// colon-separated entries of XDG_CURRENT_DESKTOP, in any case, as sessions
// spell them differently.
bool desktopIs(const char* name);

}  // namespace tavrel
