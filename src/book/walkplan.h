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
    // at its first entry only, unless Powtorz is set.
    EntryKind entryKind(qint32 j) const { return m_kinds[size_t(j)]; }
    // Whether the walk tells the person at place j (even with no entry, when it
    // has no children): from then on it counts as told.
    bool tellsAt(qint32 j) const { return m_tells[size_t(j)]; }

    ChildKind childKind(const PersonRecord &child) const;
    // Whether some family of the person's own has children.
    bool hasChildren(const QString &id) const;

    // The generation page on which the person is told; 0 when none.
    qint16 DajPokolenie(const QString &id) const;

    // Works out on which generation page each person gets an anchor.
    void planPlaces();
    // Where a link to the person leads.
    PersonLink linkTo(const QString &id) const;

private:
    void planEntries();
    // The anchors a children list or a marriage description writes.
    void planMarriages(const QString &id, qint32 page);
    void planChildren(const QString &childIds, qint32 page);
    void anchor(const QString &id, qint32 page);

    const BookTables &m_tables;
    const Lookups &m_lookups;
    const AppSettings &m_settings;
    const LivingPersons &m_living;
    const BookWords &m_words;
    // By place in the sorted queue.
    std::vector<EntryKind> m_kinds;
    std::vector<bool> m_tells;
    // Pages with an anchor of each person, in the order written.
    QHash<QString, QList<qint32>> m_anchors;
    bool m_planned = false;
    qint32 m_lastPage = 1;
};

} // namespace potomnik
