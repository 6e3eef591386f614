// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window/accessible_results_view.h"

#include "gui/common/run_once.h"
#include "gui/main_window/accessible_result_line.h"
#include "gui/main_window/results_view.h"

#include <QAccessible>
#include <QHash>
#include <deque>

namespace tavrel {
namespace {

// How many deleted lines still answer a screen reader: enough for every
// event about them it can have queued, however fast the keys.
constexpr std::size_t kGoneLinesKept = 64;

// Qt's list interface is private, so this one holds it and passes every
// question on, with two differences. Its help text is empty. And its lines
// are AccessibleResultLine, which outlive Qt's items, so every question that
// names or returns a line is translated here, the table's and the
// selection's included. Qt's own is made by asking Qt while this factory
// stands aside: Qt caches both for the view and finds the newer one, this;
// events reach Qt's table through `modelChange`, and Qt deletes both with
// the view.
class AccessibleResultsList : public QAccessibleInterface,
                              public QAccessibleTableInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                              public QAccessibleSelectionInterface
#endif
{
public:
    explicit AccessibleResultsList(QAccessibleInterface* qts) : qts_(qts), qtsTable_(qts->tableInterface()) {}
    ~AccessibleResultsList() override
    {
        for (AccessibleResultLine* line : std::as_const(lines_))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(line));
        for (QAccessible::Id id : goneLines_)
            QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return qts_->isValid(); }
    QObject* object() const override { return qts_->object(); }
    QWindow* window() const override { return qts_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return qts_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return line(qts_->focusChild()); }
    QAccessibleInterface* childAt(int x, int y) const override { return line(qts_->childAt(x, y)); }
    QAccessibleInterface* parent() const override { return qts_->parent(); }
    QAccessibleInterface* child(int index) const override { return line(qts_->child(index)); }
    int childCount() const override { return qts_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QAccessibleInterface* item = qtsItem(child);
        return item ? qts_->indexOfChild(item) : -1;
    }
    // Qt's list answers its name to every question but its description, help
    // included, and from Qt 6.8 on the AT-SPI bridge answers help texts,
    // which Orca 48 reads after the name: "Results Results".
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
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return qtsTable_ ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        if (type == QAccessible::SelectionInterface)
            return qtsTable_ ? static_cast<QAccessibleSelectionInterface*>(this) : nullptr;
#endif
        return qts_->interface_cast(type);
    }
    void virtual_hook(int id, void* data) override { qts_->virtual_hook(id, data); }

    // The table, as Qt's with its lines translated.
    QAccessibleInterface* caption() const override { return qtsTable_->caption(); }
    QAccessibleInterface* summary() const override { return qtsTable_->summary(); }
    QAccessibleInterface* cellAt(int row, int column) const override { return line(qtsTable_->cellAt(row, column)); }
    int selectedCellCount() const override { return qtsTable_->selectedCellCount(); }
    QList<QAccessibleInterface*> selectedCells() const override { return lines(qtsTable_->selectedCells()); }
    QString columnDescription(int column) const override { return qtsTable_->columnDescription(column); }
    QString rowDescription(int row) const override { return qtsTable_->rowDescription(row); }
    int selectedColumnCount() const override { return qtsTable_->selectedColumnCount(); }
    int selectedRowCount() const override { return qtsTable_->selectedRowCount(); }
    int columnCount() const override { return qtsTable_->columnCount(); }
    int rowCount() const override { return qtsTable_->rowCount(); }
    QList<int> selectedColumns() const override { return qtsTable_->selectedColumns(); }
    QList<int> selectedRows() const override { return qtsTable_->selectedRows(); }
    bool isColumnSelected(int column) const override { return qtsTable_->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return qtsTable_->isRowSelected(row); }
    bool selectRow(int row) override { return qtsTable_->selectRow(row); }
    bool selectColumn(int column) override { return qtsTable_->selectColumn(column); }
    bool unselectRow(int row) override { return qtsTable_->unselectRow(row); }
    bool unselectColumn(int column) override { return qtsTable_->unselectColumn(column); }
    // Qt deletes the items of the lines a change took away: each line lets
    // go of its item first.
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        const bool reset = event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset;
        for (auto it = lines_.begin(); it != lines_.end();) {
            if (reset || !it.key()->isValid()) {
                lineGone(it.value());
                it = lines_.erase(it);
            } else {
                ++it;
            }
        }
        qtsTable_->modelChange(event);
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The selection, answered from the table: Qt's own asks whether a line's
    // parent is its table, and this one is.
    int selectedItemCount() const override { return selectedCellCount(); }
    QList<QAccessibleInterface*> selectedItems() const override { return selectedCells(); }
    bool isSelected(QAccessibleInterface* child) const override
    {
        const QAccessibleTableCellInterface* cell = tableCell(child);
        return cell && cell->isSelected();
    }
    bool select(QAccessibleInterface* child) override
    {
        const QAccessibleTableCellInterface* cell = tableCell(child);
        return cell && selectRow(cell->rowIndex());
    }
    bool unselect(QAccessibleInterface* child) override
    {
        const QAccessibleTableCellInterface* cell = tableCell(child);
        return cell && unselectRow(cell->rowIndex());
    }
    bool selectAll() override { return qtsSelection() && qtsSelection()->selectAll(); }
    bool clear() override { return qtsSelection() && qtsSelection()->clear(); }
#endif

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QAccessibleSelectionInterface* qtsSelection() const
    {
        return static_cast<QAccessibleSelectionInterface*>(qts_->interface_cast(QAccessible::SelectionInterface));
    }
#endif
    // The line standing for Qt's item, made the first time it is asked for.
    QAccessibleInterface* line(QAccessibleInterface* item) const
    {
        if (!item)
            return nullptr;
        AccessibleResultLine*& line = lines_[item];
        if (!line) {
            line = new AccessibleResultLine(item, const_cast<AccessibleResultsList*>(this));
            QAccessible::registerAccessibleInterface(line);
        }
        return line;
    }
    QList<QAccessibleInterface*> lines(const QList<QAccessibleInterface*>& items) const
    {
        QList<QAccessibleInterface*> result;
        result.reserve(items.size());
        for (QAccessibleInterface* item : items)
            result.append(line(item));
        return result;
    }
    // Qt's item behind one of this list's lines; nullptr for a line gone.
    static const QAccessibleInterface* qtsItem(const QAccessibleInterface* child)
    {
        const auto* line = dynamic_cast<const AccessibleResultLine*>(child);
        return line ? line->qts() : child;
    }
    QAccessibleTableCellInterface* tableCell(QAccessibleInterface* child) const
    {
        return child && child->parent() == this ? child->tableCellInterface() : nullptr;
    }
    // Kept for a while as a line no longer shown, then deleted.
    void lineGone(AccessibleResultLine* line)
    {
        line->lineRemoved();
        goneLines_.push_back(QAccessible::uniqueId(line));
        if (goneLines_.size() > kGoneLinesKept) {
            QAccessible::deleteAccessibleInterface(goneLines_.front());
            goneLines_.pop_front();
        }
    }

    QAccessibleInterface* qts_;  // owned by Qt's cache, like this
    QAccessibleTableInterface* qtsTable_;
    mutable QHash<QAccessibleInterface*, AccessibleResultLine*> lines_;  // by Qt's item
    std::deque<QAccessible::Id> goneLines_;
};

bool askingQt = false;

QAccessibleInterface* accessibleResultsList(const QString& className, QObject* object)
{
    if (askingQt || className != QLatin1String(ResultsView::staticMetaObject.className()))
        return nullptr;
    askingQt = true;
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    return qts ? new AccessibleResultsList(qts) : nullptr;
}

}  // namespace

void useAccessibleResultsView()
{
    runOnce([] { QAccessible::installFactory(accessibleResultsList); });
}

}  // namespace tavrel
