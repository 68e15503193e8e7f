// The prose of the family book, put together from its layers: the plan of the
// walk (what each entry becomes, who is living, where each person is told),
// the words (names, dates, ages, places), the line of ancestors, the
// introduction, and the sentences of a person's life, marriages and children.
// Every piece of markup and every escape comes from the format.
#pragma once

#include "book/ancestorline.h"
#include "book/bookformat.h"
#include "book/booktables.h"
#include "book/bookwarnings.h"
#include "book/bookwords.h"
#include "book/childrenlist.h"
#include "book/introduction.h"
#include "book/livingpersons.h"
#include "book/marriages.h"
#include "book/persondescription.h"
#include "book/walkplan.h"
#include "language/declension.h"

#include <QDate>
#include <QString>

namespace potomnik {

class BookNarrative {
public:
    // The tables are collected and sorted already; what each entry becomes
    // and who is living are worked out here, before anything is written.
    BookNarrative(BookTables &tables, const Lookups &lookups,
                  const std::vector<PersonRecord> &Persons,
                  const NameDictionaries &dictionaries, const AppSettings &settings,
                  BookFormat &format, QDate today, BookWarnings &warnings);

    QString DajWstep(const BookQueueEntry &R, qint32 photographs)
    {
        return m_introduction.DajWstep(R, photographs);
    }
    QString OpisOsobyRTF(const QString &ID, bool Pelne)
    {
        return m_person.OpisOsobyRTF(ID, Pelne);
    }
    QString OpisMalzRTF(const QString &ID, bool Pelne)
    {
        return m_marriages.OpisMalzRTF(ID, Pelne);
    }
    QString DajDzieci(const QString &DzieciNum) { return m_children.DajDzieci(DzieciNum); }
    QString Przodkowie(const QString &id) const { return m_line.Przodkowie(id); }
    qint16 DajPokolenie(const QString &id) const { return m_plan.DajPokolenie(id); }

    // What the entry at place j of the sorted queue becomes.
    EntryKind entryKind(qint32 j) const { return m_plan.entryKind(j); }
    // Marks the person of place j as told (Described) when the walk tells it
    // there.
    void markTold(qint32 j);
    // The whole text of a full entry (head, description, marriages).
    QString fullEntry(qint32 j);

    // Works out, before anything is written, the pages of the generations
    // (cut into parts where the limits say) and on which of them each person
    // gets an anchor, so that every link of an HTML book leads to a page and
    // an anchor that are written.
    void planPlaces(PageLimits limits = {}) { m_plan.planPlaces(limits); }
    // Where a link to the person leads.
    PersonLink linkTo(const QString &id) const { return m_plan.linkTo(id); }
    // The pages worked out, and whether the entry at place j begins a further
    // part of its generation.
    const std::vector<BookPage> &pages() const { return m_plan.pages(); }
    bool startsPart(qint32 j) const { return m_plan.startsPart(j); }

    // A book person's name phrase (book table).
    QString name(qint32 index, qint16 mode, const QString &przypadek) const
    {
        return m_words.name(index, mode, przypadek);
    }

private:
    BookTables &m_tables;
    BookFormat &m_format;
    BookWords m_words;
    LivingPersons m_living;
    WalkPlan m_plan;
    AncestorLine m_line;
    Introduction m_introduction;
    PersonDescription m_person;
    // The marriages and the children lists tell each other: an inline child
    // is told with its marriages, and each marriage with its children.
    MarriageDescription m_marriages;
    ChildrenList m_children;
};

} // namespace potomnik
