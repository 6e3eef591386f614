// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window/results_view.h"

#include "appearance/focus_mark.h"
#include "gui/common/focus_marks.h"
#include "gui/main_window/accessible_results_view.h"
#include "gui/main_window/results_list_model.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace tavrel {

ResultsView::ResultsView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    useAccessibleResultsView();
}

int ResultsView::rowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int ResultsView::topRow() const { return verticalScrollBar()->value(); }

int ResultsView::fullRowsShown() const { return std::max(1, viewport()->height() / rowHeight_); }

int ResultsView::rowAt(int y) const
{
    if (y < 0)
        return -1;
    const qint64 row = qint64{topRow()} + y / rowHeight_;
    return static_cast<int>(std::min<qint64>(row, rowCount()));
}

int ResultsView::lineHeight() const
{
    // As the delegate measures a row of text: the style's margins included.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("0");
    return std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this).height());
}

int ResultsView::wholeRowsHeight(int height, bool notAbove) const
{
    const int frame = this->height() - maximumViewportSize().height();
    const int row = lineHeight();
    const int space = std::max(row, height - frame);
    const int rows = notAbove ? space / row : (space + row / 2) / row;
    return frame + std::max(1, rows) * row;
}

void ResultsView::measureRows()
{
    rowHeight_ = std::max(1, fontMetrics().height());
    contentWidth_ = 0;
    const int rows = rowCount();
    if (rows == 0)
        return;
    // Every row is as high as the first. As wide as the widest: the model
    // names texts that are, so that two billion rows need not be measured.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = model()->index(0, modelColumn(), rootIndex());
    rowHeight_ = std::max(1, itemDelegateForIndex(first)->sizeHint(option, first).height());
    QStringList samples = first.data(ResultsListModel::WidthSamplesRole).toStringList();
    if (samples.isEmpty())
        samples << first.data().toString() << model()->index(rows - 1, modelColumn(), rootIndex()).data().toString();
    // Each sample is measured the way the delegate measures a row, margins
    // and rounding included: a width pieced together from rounded parts can
    // come out a pixel short, and the widest line is then elided.
    option.features |= QStyleOptionViewItem::HasDisplay;
    for (const QString& sample : std::as_const(samples)) {
        option.text = sample;
        contentWidth_ = std::max(contentWidth_,
                                 style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this).width());
    }
}

void ResultsView::doItemsLayout()
{
    // QListView's own layout walks every row; the width samples are enough here.
    measureRows();
    QAbstractItemView::doItemsLayout();
}

void ResultsView::setModel(QAbstractItemModel* model)
{
    if (model == this->model())
        return;
    for (const QMetaObject::Connection& connection : std::as_const(modelConnections_))
        disconnect(connection);
    modelConnections_.clear();
    QListView::setModel(model);
    if (!model)
        return;
    // Qt lays out a view after a change only once the event loop runs again;
    // here that costs nothing, and keys pressed meanwhile must find the
    // scroll range and the rows' places already right.
    auto layOut = [this] { doItemsLayout(); };
    modelConnections_ = {connect(model, &QAbstractItemModel::modelReset, this,
                                 [this, layOut] {
                                     resumeRow_ = -1;
                                     layOut();
                                 }),
                         connect(model, &QAbstractItemModel::rowsInserted, this, layOut),
                         connect(model, &QAbstractItemModel::rowsRemoved, this, layOut)};
    doItemsLayout();
}

void ResultsView::updateGeometries()
{
    const int shown = fullRowsShown();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setSingleStep(1);
    vertical->setPageStep(shown);
    vertical->setRange(0, std::max(0, rowCount() - shown));
    QScrollBar* horizontal = horizontalScrollBar();
    // An arrow of the scroll bar moves two characters: one at a time, the
    // widest lines (some fifty characters) would take fifty clicks to cross.
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    horizontal->setPageStep(viewport()->width());
    horizontal->setRange(0, std::max(0, contentWidth_ - viewport()->width()));
    QAbstractItemView::updateGeometries();
}

QSize ResultsView::viewportSizeHint() const { return QAbstractItemView::viewportSizeHint(); }

int ResultsView::horizontalOffset() const { return horizontalScrollBar()->value(); }

// Rows are placed relative to the top row, so no offset in pixels is needed:
// two billion rows would not fit in one.
int ResultsView::verticalOffset() const { return 0; }

QRect ResultsView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    // Far from the screen, a row keeps its side of it without overflowing.
    const qint64 y = (qint64{index.row()} - topRow()) * rowHeight_;
    const int top = static_cast<int>(std::clamp<qint64>(y, -(1 << 28), 1 << 28));
    return QRect(-horizontalOffset(), top, std::max(contentWidth_, viewport()->width()), rowHeight_);
}

QModelIndex ResultsView::indexAt(const QPoint& point) const
{
    const int row = rowAt(point.y());
    if (row < 0 || row >= rowCount() || point.x() < 0 || point.x() >= std::max(contentWidth_, viewport()->width()))
        return {};
    return model()->index(row, modelColumn(), rootIndex());
}

void ResultsView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int shown = fullRowsShown();
    int top = topRow();
    switch (hint) {
    case EnsureVisible:
        if (row < top)
            top = row;
        else if (row >= top + shown)
            top = row - shown + 1;
        break;
    case PositionAtTop: top = row; break;
    case PositionAtBottom: top = row - shown + 1; break;
    case PositionAtCenter: top = row - shown / 2; break;
    }
    verticalScrollBar()->setValue(top);  // the scroll bar keeps it within range
}

void ResultsView::scrollContentsBy(int, int) { viewport()->update(); }

QModelIndex ResultsView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    // Nothing highlighted yet: the first key goes to an end, or on from
    // where a deleted line stood.
    if (!current.isValid() && (resumeRow_ < 0 || action == MoveHome || action == MoveEnd))
        return model()->index(action == MoveEnd ? rows - 1 : 0, modelColumn(), rootIndex());
    const int page = std::max(1, fullRowsShown() - 1);
    qint64 row = current.isValid() ? current.row() : resumeRow_;
    switch (action) {
    case MoveUp:
    case MovePrevious: --row; break;
    case MoveDown:
    case MoveNext: ++row; break;
    case MovePageUp: row -= page; break;
    case MovePageDown: row += page; break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = rows - 1; break;
    case MoveLeft:
    case MoveRight: break;
    }
    return model()->index(static_cast<int>(std::clamp<qint64>(row, 0, rows - 1)), modelColumn(), rootIndex());
}

void ResultsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized();
    const int first = std::max(0, rowAt(area.top()));
    const int last = std::min(rowCount() - 1, rowAt(area.bottom()));
    QItemSelection selection;
    if (first <= last && area.left() < std::max(contentWidth_, viewport()->width()) && area.right() >= 0)
        selection.select(model()->index(first, modelColumn(), rootIndex()),
                         model()->index(last, modelColumn(), rootIndex()));
    selectionModel()->select(selection, command);
}

QRegion ResultsView::visualRegionForSelection(const QItemSelection& selection) const
{
    // Only the part of each range that is on screen: a range may span
    // millions of rows.
    const int top = topRow();
    const int bottom = top + fullRowsShown();
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.left() > modelColumn() || range.right() < modelColumn())
            continue;
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first <= last)
            region += visualRect(model()->index(first, modelColumn(), rootIndex()))
                          .united(visualRect(model()->index(last, modelColumn(), rootIndex())));
    }
    return region;
}

void ResultsView::paintEvent(QPaintEvent* event)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover = viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos()))
                                                       : QModelIndex();
    const QStyle::State state = option.state;
    const QRect area = event->rect();
    const int first = std::max(0, rowAt(area.top()));
    const int last = std::min(rowCount() - 1, rowAt(area.bottom()));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        if (index == hover)
            option.state |= QStyle::State_MouseOver;
        option.palette.setCurrentColorGroup(isEnabled() ? QPalette::Normal : QPalette::Disabled);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    // The styles mark a focused list only by its current line, and some not
    // even that: a ring inside the frame shows where the keys go.
    if (hasFocus())
        drawFocusRing(&painter, QRectF(viewport()->rect()).adjusted(1, 1, -1, -1),
                      focusMarkColour(palette(), QPalette::Base, QPalette::Text, kFocusMarkContrast));
}

void ResultsView::keyPressEvent(QKeyEvent* event)
{
    // The item view would copy its current row, highlighted or not.
    if (event == QKeySequence::Copy) {
        emit copyRequested();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ResultsView::focusInEvent(QFocusEvent* event)
{
    // The item view makes the first line current, unhighlighted, as the
    // list takes the focus; the first Down would then highlight the second
    // line and the first would never be heard. With no current line the
    // first key highlights line 1 (End the last).
    const bool hadCurrent = currentIndex().isValid();
    enteringFocus_ = !hadCurrent;
    QListView::focusInEvent(event);
    enteringFocus_ = false;
    if (!hadCurrent && currentIndex().isValid() && !selectionModel()->hasSelection())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ResultsView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The item view would make the next line current and highlight it: a
    // screen reader would name it as the user's place, and the user would
    // find a line highlighted that no one chose. No line is current after a
    // removal; the arrow keys go on from where the removed line stood.
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() >= start && current.row() <= end) {
        // The line leaves the list, and its highlight with it: a screen
        // reader told it was deselected would ask about a line already gone.
        removingSelected_ = true;
        selectionModel()->clear();
        removingSelected_ = false;
        resumeRow_ = start;
    }
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

// Type-ahead search would read every row that does not match: two billion
// of them freeze the window.
void ResultsView::keyboardSearch(const QString&) {}

// QListView numbers the rows for screen readers from its own layout, which
// this view never builds: row numbers are the accessible child numbers here.
void ResultsView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // A line made current only for the moment the list takes the focus is
    // not announced: it is no line the user chose.
    if (current.isValid() && !enteringFocus_)
        resumeRow_ = -1;
    if (QAccessible::isActive() && current.isValid() && hasFocus() && !enteringFocus_) {
        QAccessibleEvent focusEvent(this, QAccessible::Focus);
        focusEvent.setChild(current.row());
        QAccessible::updateAccessibility(&focusEvent);
    }
    QAbstractItemView::currentChanged(current, previous);
}

void ResultsView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (QAccessible::isActive()) {
        for (auto [range, kind] :
             {std::pair{selected, QAccessible::SelectionAdd}, std::pair{deselected, QAccessible::SelectionRemove}}) {
            if (range.isEmpty() || range.first().top() < 0 ||
                (kind == QAccessible::SelectionRemove && removingSelected_))
                continue;
            QAccessibleEvent selectionEvent(this, kind);
            selectionEvent.setChild(range.first().top());
            QAccessible::updateAccessibility(&selectionEvent);
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace tavrel
