// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>
#include <utility>

namespace tavrel {

// A closed window is deleted only once a screen reader has taken in its
// closing. Qt tells the screen reader that a window was hidden and lost the
// focus as it closes, and the screen reader asks about the window afterwards,
// as it handles those events; a window deleted at once answers nothing, and
// Qt's AT-SPI bridge writes a warning for every question it cannot answer
// (hundreds for each box, as Orca 48 asks). So the window is hidden now and
// deleted a few seconds later (sooner, if its parent goes first); a window
// without a parent needs an owner that deletes it should the program end
// first.
void deleteOnceHeard(QWidget* window);

// The same as the deleter of a box shown over a window. A box without a
// window (only tests make one) is deleted at once.
struct DeleteOnceHeard {
    void operator()(QWidget* box) const;
};

template <class Box>
using BoxOnceHeard = std::unique_ptr<Box, DeleteOnceHeard>;

// A new box, made from `args` (its window among them), deleted once heard.
template <class Box, class... Args>
BoxOnceHeard<Box> makeBoxOnceHeard(Args&&... args)
{
    return BoxOnceHeard<Box>(new Box(std::forward<Args>(args)...));
}

}  // namespace tavrel
