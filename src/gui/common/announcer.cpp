// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <utility>

#include "gui/common/accessible_interface.h"
#include "gui/common/widget_names.h"

namespace tavrel {
namespace {

// How long an announcement waits for its window to become active again
// before it is made anyway: long enough for a window manager to answer,
// and with no window manager activation may never come.
constexpr int kActivationWaitMs = 1000;

// How long a spoken announcement stays in view: Orca asks for the name
// within a tenth of a second of the announcer showing, even on a busy machine.
constexpr int kShownMs = 3000;

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    useAccessibleInterface<Announcer, AccessibleAnnouncer>();
    setObjectName(QLatin1String(names::kAnnouncer));
    // One pixel in the corner, painting nothing, under every other control
    // and never in the mouse's or the keyboard's way.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower();
    hide();
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kShownMs);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    window()->installEventFilter(this);
}

void Announcer::announce(const QString& text, Urgency urgency)
{
    // Said once the command that said it has finished, so that all it said
    // is heard together: a second announcement cuts the first one short.
    if (waiting_.isEmpty() || urgency == Urgency::Assertive)
        waitingUrgency_ = urgency;
    waiting_ = waiting_.isEmpty() ? text : waiting_ + QStringLiteral(". ") + text;
    QTimer::singleShot(0, this, &Announcer::speakOnceActive);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && window()->isActiveWindow())
        QTimer::singleShot(0, this, &Announcer::speakOnceActive);
    return QWidget::eventFilter(watched, event);
}

void Announcer::speakOnceActive()
{
    if (waiting_.isEmpty())
        return;
    if (window()->isActiveWindow())
        speakWaiting();
    else  // with no window manager to hand it back, activation may never come
        QTimer::singleShot(kActivationWaitMs, this, &Announcer::speakWaiting);
}

void Announcer::speakWaiting()
{
    if (waiting_.isEmpty())
        return;
    text_ = std::exchange(waiting_, QString());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Sent from the window, which lives as long as the program: a screen
    // reader that asks about the sender afterwards always finds it.
    QAccessibleAnnouncementEvent event(window(), text_);
    event.setPoliteness(waitingUrgency_ == Urgency::Assertive ? QAccessible::AnnouncementPoliteness::Assertive
                                                              : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    hide();
    show();
    hideTimer_.start();
#endif
}

}  // namespace tavrel
