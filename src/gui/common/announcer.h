// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace tavrel {

// Speaks through the screen reader without moving the focus and without
// anything to see. Screen readers speak an object whose role is notification
// as it comes into view, so each announcement hides this empty, transparent
// widget and shows it again with the new text as its name. Neither Qt 6.4
// nor Orca 43 has a way to announce that works better.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // The text last announced: the name screen readers read.
    QString text() const { return text_; }
    void announce(const QString& text);

private:
    QString text_;
};

}  // namespace tavrel
