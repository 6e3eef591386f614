// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

namespace tavrel {

// A line of the results list as screen readers see it. While the line is in
// the list, Qt's own item answers every question. Qt deletes its item the
// moment the line is deleted or the list cleared, but a screen reader still
// has events about it queued (Orca 48 reads them some hundred milliseconds
// later, after the message box's) and asks about it again afterwards; each
// question about an object Qt no longer knows is an error and a warning. So
// this outlives Qt's item and, once the line is gone, answers as a line no
// longer shown: its last text, hidden, with no place in the list.
class AccessibleResultLine : public QAccessibleInterface {
public:
    AccessibleResultLine(QAccessibleInterface* qts, QAccessibleInterface* list);

    // Qt's item, or nullptr once the line is gone.
    QAccessibleInterface* qts() const { return qts_; }
    // Called before Qt deletes its item.
    void lineRemoved() { qts_ = nullptr; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

private:
    QAccessibleInterface* qts_;
    QAccessibleInterface* list_;
    mutable QString name_;  // as last told, for when the line is gone
};

}  // namespace tavrel
