// The person list: one entry per person with an id, in Polish alphabetical
// order ignoring letter case; each entry carries its person's index.
#pragma once

#include "gedcom/records.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace potomnik {

struct PersonListEntry {
    QString text;
    qint32 index = 0;
};

// "Nowak (Kowalska) Anna", "Nowak Anna", "<nieznany> Anna" or "<nieznany>".
QString personListText(const PersonRecord &p);

// The order in which the texts stand in Polish alphabetical order, letter case
// ignored: positions into texts; equal texts keep their order.
std::vector<qsizetype> polishOrder(const QStringList &texts);

// Every person from index 0 up whose Id is not empty, sorted by entry text
// (persons of equal text stay in index order).
std::vector<PersonListEntry> sortedPersonList(const std::vector<PersonRecord> &persons);

} // namespace potomnik
