// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/unmaximised_on_wayland.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tavrel {

UnmaximisedOnWayland::UnmaximisedOnWayland(QWidget* window) : QObject(window), window_(window)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window->installEventFilter(this);
}

bool UnmaximisedOnWayland::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != handle_) {
        // The button asks the QWindow directly, and only the QWindow hears
        // every answer of the compositor: the widget is not told of a state
        // it already believes in.
        if (handle_)
            handle_->removeEventFilter(this);
        handle_ = window_->windowHandle();
        handle_->installEventFilter(this);
        connect(handle_, &QWindow::windowStateChanged, this, &UnmaximisedOnWayland::onStateChanged);
    } else if (watched == window_ && event->type() == QEvent::LayoutRequest && limitsLifted_) {
        // A box fixes its size again whenever it lays itself out, as one just
        // shown may still do: held back until the limits return.
        layoutHeld_ = true;
        return true;
    } else if (watched == handle_ && event->type() == QEvent::WindowStateChange) {
        // The compositor's word: QWindow::setWindowStates() sends no event.
        // It may fill the screen with the window unasked (mutter 43 has once
        // maximised a box just after letting it go from full screen), and
        // then this event comes before the signal that would lift the limits.
        if (handle_->windowStates() & kScreenFilling) {
            liftLimits();
            // Asked of the QWindow, not the widget: QWidget::showNormal()
            // shows the widget again, and a box then fixes its size at once,
            // before the compositor has let it go.
            QTimer::singleShot(0, handle_, [handle = handle_] {
                if (handle)
                    handle->setWindowStates(handle->windowStates() & ~kScreenFilling);
            });
        } else if (limitsLifted_) {
            putBackToNormal();
        }
    }
    return QObject::eventFilter(watched, event);
}

void UnmaximisedOnWayland::onStateChanged(Qt::WindowState state)
{
    // Before the compositor's answer arrives: the window must be free to take
    // the size it is given.
    if (kScreenFilling & state)
        liftLimits();
}

void UnmaximisedOnWayland::liftLimits()
{
    if (limitsLifted_)
        return;
    limitsLifted_ = true;
    normal_ = window_->size();
    minimum_ = window_->minimumSize();
    maximum_ = window_->maximumSize();
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void UnmaximisedOnWayland::putBackToNormal()
{
    // The widget has yet to hear of the normal size the compositor left the
    // window; the limits, put back, would hold it to the whole screen's
    // height.
    limitsLifted_ = false;
    window_->setMinimumSize(minimum_);
    window_->setMaximumSize(maximum_);
    window_->resize(normal_);
    if (std::exchange(layoutHeld_, false))
        QCoreApplication::postEvent(window_, new QEvent(QEvent::LayoutRequest));
}

}  // namespace tavrel
