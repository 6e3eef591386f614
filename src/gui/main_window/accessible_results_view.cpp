// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window/accessible_results_view.h"

#include "gui/main_window/results_view.h"

#include <QAccessible>

namespace tavrel {
namespace {

// Qt's list interface is private, so this one holds it and passes every
// question on but the help text. Qt's own is made by asking Qt while this
// factory stands aside: Qt caches both for the view and finds the newer one,
// this; rows and events reach Qt's through `interface_cast`, and Qt deletes
// both with the view.
class HelpFreeList : public QAccessibleInterface {
public:
    explicit HelpFreeList(QAccessibleInterface* qts) : qts_(qts) {}

    bool isValid() const override { return qts_->isValid(); }
    QObject* object() const override { return qts_->object(); }
    QWindow* window() const override { return qts_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return qts_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qts_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return qts_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return qts_->parent(); }
    QAccessibleInterface* child(int index) const override { return qts_->child(index); }
    int childCount() const override { return qts_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return qts_->indexOfChild(child); }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Help ? QString() : qts_->text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override { qts_->setText(kind, text); }
    QRect rect() const override { return qts_->rect(); }
    QAccessible::Role role() const override { return qts_->role(); }
    QAccessible::State state() const override { return qts_->state(); }
    QColor foregroundColor() const override { return qts_->foregroundColor(); }
    QColor backgroundColor() const override { return qts_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return qts_->interface_cast(type); }
    void virtual_hook(int id, void* data) override { qts_->virtual_hook(id, data); }

private:
    QAccessibleInterface* qts_;  // owned by Qt's cache, like this
};

bool askingQt = false;

QAccessibleInterface* helpFreeList(const QString& className, QObject* object)
{
    if (askingQt || className != QLatin1String(ResultsView::staticMetaObject.className()))
        return nullptr;
    askingQt = true;
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    return qts ? new HelpFreeList(qts) : nullptr;
}

}  // namespace

void useAccessibleResultsView()
{
    static const bool installed = (QAccessible::installFactory(helpFreeList), true);
    static_cast<void>(installed);
}

}  // namespace tavrel
