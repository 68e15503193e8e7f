// The person list lstKrewni as a model: one row per listed person, already in
// alphabetical order, each carrying its person's index.
#pragma once

#include "gedcom/personlist.h"

#include <QAbstractListModel>

#include <vector>

namespace potomnik {

class PersonListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The role under which a row gives its person's index.
    static constexpr int PersonIndexRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    void setEntries(std::vector<PersonListEntry> entries);
    void clear() { setEntries({}); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    qint32 personAt(int row) const;
    // The row that carries the person's index; -1 when none.
    int rowOf(qint32 personIndex) const;
    const std::vector<PersonListEntry> &entries() const { return m_entries; }

private:
    std::vector<PersonListEntry> m_entries;
};

} // namespace potomnik
