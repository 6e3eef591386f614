// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window/accessible_result_line.h"

#include <QRect>

namespace tavrel {

// The name is taken at once, so a line removed before anyone asks still has one.
AccessibleResultLine::AccessibleResultLine(QAccessibleInterface* qts, QAccessibleInterface* list)
    : qts_(qts), list_(list), name_(qts->text(QAccessible::Name))
{}

// A line that is gone stays valid, so a screen reader's late questions get answers instead of
// errors.
bool AccessibleResultLine::isValid() const { return !qts_ || qts_->isValid(); }

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleResultLine::relations(QAccessible::Relation match) const
{
    return qts_ ? qts_->relations(match) : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
}

QString AccessibleResultLine::text(QAccessible::Text kind) const
{
    // Once gone, only the name is answered; every other text is empty.
    if (!qts_)
        return kind == QAccessible::Name ? name_ : QString();
    QString text = qts_->text(kind);
    // Taken only while Qt's item is valid, so a dying item cannot overwrite the last good name.
    if (kind == QAccessible::Name && qts_->isValid())
        name_ = text;
    return text;
}

void AccessibleResultLine::setText(QAccessible::Text kind, const QString& text)
{
    if (qts_)
        qts_->setText(kind, text);
}

QRect AccessibleResultLine::rect() const { return qts_ ? qts_->rect() : QRect(); }

QAccessible::State AccessibleResultLine::state() const
{
    if (qts_)
        return qts_->state();
    // Invisible and offscreen together mark a line no longer shown.
    QAccessible::State gone;
    gone.invisible = true;
    gone.offscreen = true;
    return gone;
}

void* AccessibleResultLine::interface_cast(QAccessible::InterfaceType type)
{
    // Null for every interface type once gone, so no table cell or other interface is offered.
    return qts_ ? qts_->interface_cast(type) : nullptr;
}

}  // namespace tavrel
