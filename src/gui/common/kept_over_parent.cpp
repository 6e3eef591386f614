// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/kept_over_parent.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "gui/common/unmaximised_on_wayland.h"
#include "gui/common/window_frame.h"

namespace tavrel {

KeptOverParent::KeptOverParent(QWidget* box) : QObject(box), box_(box) { box->installEventFilter(this); }

bool KeptOverParent::eventFilter(QObject* watched, QEvent* event)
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

void KeptOverParent::keepOverParent()
{
    if (!shown_.isValid() || shown_.elapsed() > kSettleMs || !box_->isVisible() || !box_->parentWidget())
        return;
    const QRect parent = box_->parentWidget()->window()->frameGeometry();
    const QRect box = box_->frameGeometry();
    if (parent.contains(box.center()))
        return;
    // Centred over the window that asked, as Qt places it, from where that
    // window is now: on a busy machine Qt may have placed the box before it
    // heard where the window manager had put its parent.
    QRect target(QPoint(0, 0), box.size());
    target.moveCenter(parent.center());
    if (const QScreen* screen = box_->parentWidget()->window()->screen())
        target = keptWithin(target, screen->availableGeometry());
    box_->move(target.topLeft());
}

void keepAsBox(QWidget* box)
{
    new KeptOverParent(box);
    new UnmaximisedOnWayland(box);
}

}  // namespace tavrel
