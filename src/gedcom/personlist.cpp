/*
 * Builds one display text per person and orders the list by Polish collation. sortedPersonList
 * keeps only persons with an Id and labels each with personListText. polishOrder supplies the
 * sorted positions, and the entries are moved into that order.
 */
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
    // With both names empty the placeholder stands alone, whatever the second surname or other
    // fields hold.
    if (p.Surname.isEmpty() && p.FirstName.isEmpty())
        return u"<nieznany>"_s;
    // The second surname shows only beside a surname; with the surname empty it is dropped and the
    // last case applies.
    if (!p.SecondSurname.isEmpty() && !p.Surname.isEmpty())
        return p.Surname + u" ("_s + p.SecondSurname + u") "_s + p.FirstName;
    if (!p.Surname.isEmpty())
        return p.Surname + u' ' + p.FirstName;
    return u"<nieznany> "_s + p.FirstName;
}

std::vector<qsizetype> polishOrder(const QStringList &texts)
{
    // Each text's sort key is built once, so the n·log n comparisons reuse keys instead of
    // collating strings again.
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(texts.size()));
    for (const QString &text : texts)
        keys.push_back(collator.sortKey(text));

    std::vector<qsizetype> order(size_t(texts.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // A stable sort keeps texts with equal keys in their input order.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
    });
    return order;
}

std::vector<PersonListEntry> sortedPersonList(const std::vector<PersonRecord> &persons)
{
    std::vector<PersonListEntry> entries;
    QStringList texts;
    for (size_t i = 0; i < persons.size(); ++i) {
        if (!persons[i].Id.isEmpty()) {
            // The index is the person's position in persons, so gaps remain where persons without
            // an Id were skipped.
            entries.push_back({personListText(persons[i]), qint32(i)});
            texts.append(entries.back().text);
        }
    }

    std::vector<PersonListEntry> sorted;
    sorted.reserve(entries.size());
    // Positions into texts are also positions into entries, since both were appended together.
    for (qsizetype i : polishOrder(texts))
        sorted.push_back(std::move(entries[size_t(i)]));
    return sorted;
}

} // namespace potomnik
