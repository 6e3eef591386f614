// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tavrel {

// The mode label. A double-click asks for a random number; so does its
// accessible action, which screen readers offer, since the label takes no
// focus and a screen reader cannot double-click.
class ModeLabel : public QLabel {
    Q_OBJECT
public:
    explicit ModeLabel(QWidget* parent = nullptr);

signals:
    void randomNumberAsked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace tavrel
