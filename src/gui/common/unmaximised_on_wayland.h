// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace tavrel {

// Takes a window back to its own size when a Wayland title bar maximises it
// or makes it fill the screen. The title bars Qt draws itself there offer a
// maximise button whatever the window's flags say, and the compositor then
// asks for the whole screen. A window whose size is fixed cannot grow to it,
// and the compositor ends the program for answering with the size it had. So,
// as the button asks for the screen, the window's size limits are lifted
// until the compositor has answered, the window is asked back to normal at
// once, and its size and limits return only once the compositor has let it
// go: a window that took its own size back sooner (Qt 6.8 lays a box out
// again as it is put back) would answer the last, maximised request with it.
// Elsewhere the window manager honours the flags, and nothing is done. Owned
// by the window: `new UnmaximisedOnWayland(window)` is all it takes.
class UnmaximisedOnWayland : public QObject {
public:
    explicit UnmaximisedOnWayland(QWidget* window) : QObject(window), window_(window)
    {
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != handle_) {
            // The button asks the QWindow directly, and only the QWindow
            // hears every answer of the compositor: the widget is not told
            // of a state it already believes in.
            if (handle_)
                handle_->removeEventFilter(this);
            handle_ = window_->windowHandle();
            handle_->installEventFilter(this);
            connect(handle_, &QWindow::windowStateChanged, this, &UnmaximisedOnWayland::onStateChanged);
        } else if (watched == window_ && event->type() == QEvent::LayoutRequest && limitsLifted_) {
            // A box fixes its size again whenever it lays itself out, as one
            // just shown may still do: held back until the limits return.
            layoutHeld_ = true;
            return true;
        } else if (watched == handle_ && event->type() == QEvent::WindowStateChange && limitsLifted_) {
            // The compositor's answer: QWindow::setWindowStates() sends no
            // event.
            if (handle_->windowStates() & kScreenFilling) {
                // Asked of the QWindow, not the widget: QWidget::showNormal()
                // shows the widget again, and a box then fixes its size at
                // once, before the compositor has let it go.
                QTimer::singleShot(0, handle_, [handle = handle_] {
                    if (handle)
                        handle->setWindowStates(handle->windowStates() & ~kScreenFilling);
                });
            } else {
                // The widget has yet to hear of the normal size the
                // compositor left the window; the limits, put back, would
                // hold it to the whole screen's height.
                limitsLifted_ = false;
                window_->setMinimumSize(minimum_);
                window_->setMaximumSize(maximum_);
                window_->resize(normal_);
                if (std::exchange(layoutHeld_, false))
                    QCoreApplication::postEvent(window_, new QEvent(QEvent::LayoutRequest));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr Qt::WindowStates kScreenFilling = Qt::WindowMaximized | Qt::WindowFullScreen;

    void onStateChanged(Qt::WindowState state)
    {
        if (!(kScreenFilling & state) || limitsLifted_)
            return;
        // Before the compositor's answer arrives: the window must be free to
        // take the size it is given.
        limitsLifted_ = true;
        normal_ = window_->size();
        minimum_ = window_->minimumSize();
        maximum_ = window_->maximumSize();
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    bool limitsLifted_ = false;
    bool layoutHeld_ = false;
    QSize normal_;
    QSize minimum_;
    QSize maximum_;
};

}  // namespace tavrel
