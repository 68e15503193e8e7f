// The book's own tables and work lists: the descendants of the ancestor
// collected into a queue, copied with their spouses, the spouses' parents and
// every family involved, numbered, and sorted by generation.
#pragma once

#include "gedcom/tables.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace potomnik {

class BookTables {
public:
    // Persons and families of the book. Element 0 of BookPersons is the
    // ancestor; the last element of each table is an empty spare.
    std::vector<PersonRecord> BookPersons;
    std::vector<FamilyRecord> BookFamilies;
    // One entry per occurrence of a descendant; element 0 is an empty entry.
    // After sortByGeneration it is ordered by generation, and CollectedQueue
    // keeps the order of collection.
    std::vector<BookQueueEntry> BookQueue;
    std::vector<BookQueueEntry> CollectedQueue;
    // The last book number given.
    qint32 OstatniNumer = 0;
    // The ancestor's surname.
    QString NazwiskoP;

    BookTables();

    // Every table and queue back to its single empty element.
    void reset();

    // ZnajdzO, ZnajdzD and ZnajdzR over the loaded genealogy (Oryginalny yes)
    // and these tables (Oryginalny no).
    Lookups lookups(Genealogy &genealogy);

    // Collects the person with this id (generation 1) and its descendants into
    // BookQueue, in depth-first order: a person, then its first child and all of
    // that child's descendants, then the second child, through all of the
    // person's families. A person's descendants are collected once, below its
    // first occurrence at the smallest generation at which it occurs; a later
    // occurrence is an entry of its own but collects nothing below it. So the
    // queue grows with the links between parents and children, not with the
    // lines of descent, and a person recorded as his own descendant ends the
    // collection there. Returns the cycles of descent met, each as the ids
    // along it (the first id repeated at the end).
    std::vector<QStringList> ZbierzPotomkow(const Lookups &lookups, const QString &id,
                                            bool Oryginalny);

    // Copies the person of the entry into BookPersons unless a person with the
    // entry's id is there already (an empty id always is). With numbered, the
    // person gets the next book number; a person who is there without a number
    // gets one then. Returns true when the person was there already (and
    // nothing changed), false when it was added or numbered now. An entry whose
    // person is not in Persons adds nobody.
    bool DodajOsobe(const std::vector<PersonRecord> &Persons, const BookQueueEntry &E,
                    bool numbered);
    // Copies the family at the entry's ChildFamilyIndex into BookFamilies
    // unless the index is -1 or a family with the same id is there already.
    void DodajRodzine(const std::vector<FamilyRecord> &Families, const BookQueueEntry &E);

    // Copies the collected descendants generation by generation, each with its
    // child family, its own families, their husbands and wives (and the
    // parents and child family of a spouse new to the book) and their
    // children. Reports the fraction done after each entry.
    void copyDescendants(Genealogy &genealogy, const std::function<void(float)> &progress);

    // Numbers the entries generation by generation (Position), keeps the
    // collected order in CollectedQueue and sorts BookQueue by generation.
    void sortByGeneration();

    // Q: the entries without element 0; G: the deepest generation (1 when the
    // ancestor has no children).
    qint32 Q() const { return qint32(BookQueue.size()) - 1; }
    qint32 G() const;

    // The first place in the sorted BookQueue (from element 0) and in
    // CollectedQueue (from element 1) of an entry with this id; -1 when none.
    qint32 firstQueuePlace(const QString &id) const;
    qint32 firstCollectedPlace(const QString &id) const;

    // The distinct descendants by generation (element g: generation g), each
    // counted once, at the smallest generation at which it occurs.
    const std::vector<qint32> &distinctByGeneration() const { return m_distinct; }
    // The distinct persons of the queue, the ancestor included.
    qint32 distinctPersons() const { return m_distinctTotal; }

    // Whether the last collection met a person recorded as its own descendant.
    bool hasCycles() const { return m_hasCycles; }

    // ZnajdzR and ZnajdzD over the book tables, answered for the book's
    // persons from lists made once when the queue is sorted (the tables do not
    // change after that).
    QList<qint32> ownFamilies(const QString &id) const;
    qint32 childFamily(const QString &id) const;

    // The book person with this id; the empty spare when there is none.
    qint32 personIndex(const QString &id) const;
    const PersonRecord &person(const QString &id) const;

    // The spouse's id in a family of the person with this id and sex.
    static QString spouseIn(const FamilyRecord &f, const QString &id, const QString &sex);

private:
    mutable TableIndex m_index;
    // The key of each book person (surname and first name) with the index of
    // the last person that has it, and every key with its label.
    QHash<QString, qint32> m_lastWithKey;
    QSet<QString> m_keyLabels;
    QSet<QString> m_familyIds;
    QHash<QString, qint32> m_firstInQueue;
    QHash<QString, qint32> m_firstCollected;
    std::vector<qint32> m_distinct;
    qint32 m_distinctTotal = 0;
    bool m_hasCycles = false;
    // Per book person (by index): its own families and the family it is a
    // child of.
    std::vector<QList<qint32>> m_ownFamilies;
    std::vector<qint32> m_childFamily;
};

} // namespace potomnik
