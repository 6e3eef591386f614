// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

namespace tavrel {

// Speaks through the screen reader without moving the focus and without
// anything to see. Screen readers speak an object whose role is notification
// as it comes into view, so each announcement hides this empty, transparent
// widget and shows it again with the new text as its name. Neither Qt 6.4
// nor Orca 43 has a way to announce that works better.
//
// A screen reader busy announcing a window as it becomes active (after a
// message box, at start-up) drops anything said meanwhile, so what is
// announced waits until the announcer's window is active, joined to anything
// else still waiting. Once heard, the announcer hides again, so that a
// screen reader's review of the window does not read a stale line.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // The text last spoken: the name screen readers read.
    QString text() const { return text_; }
    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speakOnceActive();
    void speakWaiting();

    QString text_;
    QString waiting_;
    QTimer hideTimer_;
};

}  // namespace tavrel
