// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWindow>

class QWidget;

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
    explicit UnmaximisedOnWayland(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr Qt::WindowStates kScreenFilling = Qt::WindowMaximized | Qt::WindowFullScreen;

    void onStateChanged(Qt::WindowState state);
    void liftLimits();
    void putBackToNormal();

    QWidget* window_;
    QPointer<QWindow> handle_;
    bool limitsLifted_ = false;
    bool layoutHeld_ = false;
    QSize normal_;
    QSize minimum_;
    QSize maximum_;
};

}  // namespace tavrel
