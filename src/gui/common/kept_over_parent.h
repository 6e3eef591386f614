// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <array>

#include "gui/common/unmaximised_on_wayland.h"
#include "gui/common/window_frame.h"

namespace tavrel {

// Keeps a box or progress dialog over the window that opened it, where Qt
// places it. A window manager may put a new window elsewhere: metacity moves
// a box away from a window whose last key it never saw (the desktop's file
// chooser had them), and puts a progress dialog shown in the middle of a long
// save wherever it finds room; and on a busy machine Qt may place a box over
// where its parent was before the window manager moved the parent. For the
// first seconds after showing, a box whose centre lies outside its parent is
// centred over it again; a move by the user later is left alone.
class KeptOverParent : public QObject {
public:
    // How long after showing a box is put back over its window.
    static constexpr qint64 kSettleMs = 3000;

    explicit KeptOverParent(QWidget* box) : QObject(box), box_(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::Show) {
            shown_.start();
            for (int ms : kChecksAfterMs)
                QTimer::singleShot(ms, this, [this] { keepOverParent(); });
        } else if (watched == box_ && event->type() == QEvent::Move) {
            keepOverParent();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void keepOverParent()
    {
        if (!shown_.isValid() || shown_.elapsed() > kSettleMs || !box_->isVisible() || !box_->parentWidget())
            return;
        const QRect parent = box_->parentWidget()->window()->frameGeometry();
        const QRect box = box_->frameGeometry();
        if (parent.contains(box.center()))
            return;
        // Centred over the window that asked, as Qt places it, from where that
        // window is now: on a busy machine Qt may have placed the box before
        // it heard where the window manager had put its parent.
        QRect target(QPoint(0, 0), box.size());
        target.moveCenter(parent.center());
        if (const QScreen* screen = box_->parentWidget()->window()->screen())
            target = keptWithin(target, screen->availableGeometry());
        box_->move(target.topLeft());
    }

    // A window manager places a new window within a few hundred
    // milliseconds, a busy one within seconds: the box is looked at early and
    // then more rarely, the last time just before kSettleMs.
    static constexpr std::array kChecksAfterMs = {100, 500, 1500, 2900};
    QWidget* box_;
    QElapsedTimer shown_;
};

// What every box and progress dialog takes: kept over its window, and never
// maximised by the title bar Qt draws under Wayland. Owned by the box.
inline void keepAsBox(QWidget* box)
{
    new KeptOverParent(box);
    new UnmaximisedOnWayland(box);
}

}  // namespace tavrel
