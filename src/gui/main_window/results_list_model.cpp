// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window/results_list_model.h"

namespace tavrel {

// rows_ starts at the list's count, and the model registers as the list's observer; the destructor
// unregisters it so the list does not call a destroyed model.
ResultsListModel::ResultsListModel(ResultsList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list), rows_(static_cast<int>(list.count()))
{
    list_.setObserver(this);
}

ResultsListModel::~ResultsListModel() { list_.setObserver(nullptr); }

// A flat list: only the invalid root index has rows.
int ResultsListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ResultsListModel::data(const QModelIndex& index, int role) const
{
    // Rows at or past rows_ answer nothing, since the list can already hold lines the view has not
    // been told of.
    if (!index.isValid() || index.row() >= rows_)
        return {};
    // Display, accessible text and tooltip all get the same line, converted from the list only
    // when asked.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
        const std::string line = list_.line(index.row());
        return QString::fromUtf8(line);
    }
    if (role == WidthSamplesRole) {
        QStringList samples;
        for (const std::string& sample : list_.widthSamples())
            samples << QString::fromStdString(sample);
        return samples;
    }
    return {};
}

void ResultsListModel::listReset()
{
    beginResetModel();
    rows_ = static_cast<int>(list_.count());
    endResetModel();
}

void ResultsListModel::linesAppended(std::size_t first, std::size_t last)
{
    // rows_ is updated between begin and end, so rowCount() already matches when endInsertRows()
    // tells the view.
    beginInsertRows({}, static_cast<int>(first), static_cast<int>(last));
    rows_ = static_cast<int>(list_.count());
    endInsertRows();
}

void ResultsListModel::lineAboutToBeRemoved(std::size_t index)
{
    // Removal spans two callbacks: it begins here while the line is still in the list, and
    // lineRemoved() ends it once the count has dropped.
    beginRemoveRows({}, static_cast<int>(index), static_cast<int>(index));
}

void ResultsListModel::lineRemoved(std::size_t)
{
    rows_ = static_cast<int>(list_.count());
    endRemoveRows();
}

}  // namespace tavrel
