// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <array>

class QWidget;

namespace tavrel {

// Keeps a box or progress dialog over the window that opened it, where Qt
// places it. A window manager may put a new window elsewhere: metacity moves
// a box away from a window whose last key it did not see (as when the
// desktop's file chooser had the keyboard), and puts a progress dialog shown
// in the middle of a long save wherever it finds room; and on a busy machine
// Qt may place a box over where its parent was before the window manager
// moved the parent. For the first seconds after showing, a box whose centre
// lies outside its parent is centred over it again; a move by the user later
// is left alone.
class KeptOverParent : public QObject {
public:
    // How long after showing a box is put back over its window.
    static constexpr qint64 kSettleMs = 3000;

    explicit KeptOverParent(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOverParent();

    // A window manager places a new window within a few hundred
    // milliseconds, a busy one within seconds: the box is looked at early and
    // then more rarely, the last time just before kSettleMs.
    static constexpr std::array kChecksAfterMs = {100, 500, 1500, 2900};
    QWidget* box_;
    QElapsedTimer shown_;
};

// What every box and progress dialog takes: kept over its window, and never
// maximised by the title bar Qt draws under Wayland. Owned by the box.
void keepAsBox(QWidget* box);

}  // namespace tavrel
