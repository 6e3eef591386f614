// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrel {

// The main window's geometry in twips (1440 to the inch). The outer size
// counts the frame, the title bar and the menu bar; the width is fixed, the
// height has a minimum, and the results list follows the height.
inline constexpr int kOuterWidth = 4590;
inline constexpr int kMinOuterHeight = 3525;
inline constexpr int kClientWidth = 4470;
inline constexpr int kClientHeight = 2835;
inline constexpr int kListHeight = 2460;  // at the least outer height
// What lies around the client area: the frame, and in height the title bar
// and the menu bar as well.
inline constexpr int kFrameWidth = kOuterWidth - kClientWidth;
inline constexpr int kFrameHeight = kMinOuterHeight - kClientHeight;
// What the window's height holds besides the list.
inline constexpr int kListHeightAllowance = kMinOuterHeight - kListHeight;

// The list's height after any change of the window's outer height: what the
// window has below the list stays, and an outer height below the least one
// counts as the least. The window holds its fixed width and its least height
// itself, in pixels grown with the desktop's font.
constexpr int listHeightForOuterHeight(int outerHeight)
{
    return (outerHeight < kMinOuterHeight ? kMinOuterHeight : outerHeight) - kListHeightAllowance;
}

}  // namespace tavrel
