// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include "appearance/desktop_contrast.h"

namespace tavrel {

// Draws every window of the program in high contrast while the desktop asks
// for it, as Qt from 6.5 does under GNOME by reading the GTK theme's colours
// and Qt 6.4 does not: the application palette is the desktop's, moved to
// 7:1 where it falls short (the highlighted line included). The desktop is
// read at start and again whenever its theme or its published settings
// change; under ordinary contrast the palette is left to Qt.
class DesktopContrastFollowed : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DesktopContrastFollowed(QObject* parent = nullptr);
    ~DesktopContrastFollowed() override;

    DesktopContrast applied() const { return applied_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followSoon();
    void follow();

    DesktopContrast applied_ = DesktopContrast::Ordinary;
    bool pending_ = false;
};

}  // namespace tavrel
