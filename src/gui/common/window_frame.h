// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace tavrel {

// What the window manager's frame adds on each side of a top-level window.
// Only a window that has been shown and decorated has one: Qt reports no
// frame before that.
inline QMargins frameMargins(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// `frame` moved up and left just enough to lie within `available`, and not
// at all when it already does. A frame larger than `available` keeps its top
// and left edges inside, so that its title bar can still be reached.
inline QRect keptWithin(const QRect& frame, const QRect& available)
{
    QRect kept = frame;
    kept.moveRight(std::min(kept.right(), available.right()));
    kept.moveBottom(std::min(kept.bottom(), available.bottom()));
    kept.moveLeft(std::max(kept.left(), available.left()));
    kept.moveTop(std::max(kept.top(), available.top()));
    return kept;
}

}  // namespace tavrel
