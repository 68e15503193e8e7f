/*
 * Holds a flat list of entries that views read through rowCount and data; setEntries swaps the
 * whole list inside a model reset, and personAt and rowOf map between rows and person indices,
 * both giving -1 when the row or index is not there.
 */
#include "window/personlistmodel.h"

namespace potomnik {

void PersonListModel::setEntries(std::vector<PersonListEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int PersonListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would mean a child of a row, and rows have none, so only the root reports
    // rows.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PersonListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= m_entries.size())
        return {};
    const PersonListEntry &e = m_entries[size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return e.text;
    if (role == PersonIndexRole)
        return e.index;
    return {};
}

qint32 PersonListModel::personAt(int row) const
{
    if (row < 0 || size_t(row) >= m_entries.size())
        return -1;
    return m_entries[size_t(row)].index;
}

int PersonListModel::rowOf(qint32 personIndex) const
{
    for (size_t row = 0; row < m_entries.size(); ++row) {
        // A linear scan, so with a duplicate index the first row wins.
        if (m_entries[row].index == personIndex)
            return int(row);
    }
    return -1;
}

} // namespace potomnik
