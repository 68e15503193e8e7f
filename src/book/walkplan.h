// The plan of the book's walk, made before anything is written: what each
// entry of the sorted queue becomes, how each child is told in its parents'
// children list, and on which generation page each person is told, so that
// every link leads to a page and an anchor that are written. Once made, the
// plan only answers questions.
#pragma once

#include "book/bookformat.h"
#include "book/booktables.h"
#include "book/bookwords.h"
#include "book/livingpersons.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace potomnik {

// What a queue entry of the walk becomes.
enum class EntryKind {
    None,    // already told, no family of its own, or no children: no entry
    Private, // the number and "Dane prywatne"
    Full,    // the whole entry
};

// How a child is told in a children list.
enum class ChildKind {
    Private,        // living, and the living are hidden
    CrossReference, // told in an entry of its own: its number and a summary
    Inline,         // told right there, with its marriages
};

class WalkPlan {
public:
    WalkPlan(const BookTables &tables, const Lookups &lookups, const AppSettings &settings,
             const LivingPersons &living, const BookWords &words);

    // What the entry at place j of the sorted queue becomes. A person is told
    // at its first entry only, unless Powtorz is set; a person whose name
    // stands for data kept private has a private entry.
    EntryKind entryKind(qint32 j) const { return m_kinds[size_t(j)]; }
    // Whether the walk tells the person at place j (even with no entry, when it
    // has no children): from then on it counts as told.
    bool tellsAt(qint32 j) const { return m_tells[size_t(j)]; }

    ChildKind childKind(const PersonRecord &child) const;
    // The book person (its index) in whose entry the children of the family
    // are listed: the first told of its spouses; -1 when none is told or the
    // family has no children. The other spouse's entry only says where.
    qint32 childrenListedBy(qint32 family) const { return m_childrenListedBy[size_t(family)]; }
    // Whether some family of the person's own has children.
    bool hasChildren(const QString &id) const;

    // The generation page on which the person is told; 0 when none.
    qint16 DajPokolenie(const QString &id) const;

    // Works out the pages of the generations (a generation cut into parts
    // where the limits say) and on which of them each person gets an anchor.
    void planPlaces(PageLimits limits = {});
    // Where a link to the person leads.
    PersonLink linkTo(const QString &id) const;
    // The pages, in the order written: one per generation with entries, and
    // the further parts of those cut by the limits.
    const std::vector<BookPage> &pages() const { return m_pages; }
    // Whether the entry at place j begins a further part of its generation.
    bool startsPart(qint32 j) const { return !m_partStarts.empty() && m_partStarts[size_t(j)]; }

private:
    void planEntries();
    // The persons a marriage description or a children list tells, with an
    // anchor (inline children, spouses) or without (the other children).
    void planMarriages(const QString &id);
    bool familyHasChildren(qint32 family) const;
    void planChildren(const QString &childIds);
    void anchor(const QString &id, qint32 page);

    const BookTables &m_tables;
    const Lookups &m_lookups;
    const AppSettings &m_settings;
    const LivingPersons &m_living;
    const BookWords &m_words;
    // By place in the sorted queue.
    std::vector<EntryKind> m_kinds;
    std::vector<bool> m_tells;
    // By family.
    std::vector<qint32> m_childrenListedBy;
    // Pages (places in m_pages) with an anchor of each person, in the order
    // written.
    QHash<QString, QList<qint32>> m_anchors;
    bool m_planned = false;
    qint32 m_lastPage = 1;
    std::vector<BookPage> m_pages;
    std::vector<bool> m_partStarts;
    // The entry being planned: the persons it anchors, and how many it tells.
    QStringList m_entryAnchors;
    qint32 m_entryPersons = 0;
};

} // namespace potomnik
