// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

namespace tavrel {

// Speaks through the screen reader without moving the focus and without
// anything to see. From Qt 6.8 on, Qt's own announcement event carries the
// text, which its AT-SPI bridge sends as an announcement (Orca 45 and later
// speak it as it is). Older Qt has no such event: screen readers speak an
// object whose role is notification as it comes into view, so there each
// announcement hides this empty, transparent widget and shows it again with
// the new text as its name. Newer screen readers read such an object by a
// name they cached, so the stand-in serves only where Qt has nothing better.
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

    // How urgently a text is to be heard: an error interrupts whatever is
    // being said; anything else waits its turn.
    enum class Urgency { Polite, Assertive };

    // The text last spoken (with older Qt, the name screen readers read).
    QString text() const { return text_; }
    void announce(const QString& text, Urgency urgency = Urgency::Polite);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speakOnceActive();
    void speakWaiting();

    QString text_;
    QString waiting_;
    Urgency waitingUrgency_ = Urgency::Polite;
    QTimer hideTimer_;
};

}  // namespace tavrel
