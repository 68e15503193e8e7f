#include "gedcom/personlist.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace potomnik {

QString personListText(const PersonRecord &p)
{
    if (p.Surname.isEmpty() && p.FirstName.isEmpty())
        return u"<nieznany>"_s;
    if (!p.SecondSurname.isEmpty() && !p.Surname.isEmpty())
        return p.Surname + u" ("_s + p.SecondSurname + u") "_s + p.FirstName;
    if (!p.Surname.isEmpty())
        return p.Surname + u' ' + p.FirstName;
    return u"<nieznany> "_s + p.FirstName;
}

std::vector<PersonListEntry> sortedPersonList(const std::vector<PersonRecord> &persons)
{
    std::vector<PersonListEntry> entries;
    for (size_t i = 0; i < persons.size(); ++i) {
        if (!persons[i].Id.isEmpty())
            entries.push_back({personListText(persons[i]), qint32(i)});
    }

    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(entries.size());
    for (const PersonListEntry &e : entries)
        keys.push_back(collator.sortKey(e.text));

    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });

    std::vector<PersonListEntry> sorted;
    sorted.reserve(entries.size());
    for (size_t i : order)
        sorted.push_back(std::move(entries[i]));
    return sorted;
}

} // namespace potomnik
