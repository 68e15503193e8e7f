// The prose of the family book: the introduction, each person's life, the
// marriages with their children, the line of ancestors, and where in the book
// each person is told. Every name, date and age comes from the language
// services; every piece of markup and every escape from the format.
#pragma once

#include "book/bookformat.h"
#include "book/booktables.h"
#include "language/declension.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace potomnik {

// The problems a run goes past, each named once, in the order met.
class BookWarnings {
public:
    void add(const QString &text);
    const QStringList &list() const { return m_list; }

private:
    QStringList m_list;
    QSet<QString> m_seen;
};

// What a queue entry of the walk becomes.
enum class EntryKind {
    None,    // already told, no family of its own, or no children: no entry
    Private, // the number and "Dane prywatne"
    Full,    // the whole entry
};

class BookNarrative {
public:
    BookNarrative(BookTables &tables, const Lookups &lookups, const std::vector<PersonRecord> &Persons,
                  const NameDictionaries &dictionaries, const AppSettings &settings,
                  BookFormat &format, QDate today, BookWarnings &warnings);

    // The introduction with the statistics of the book, in the format.
    // photographs: how many of the book's persons have a photograph that goes
    // into it.
    QString DajWstep(const BookQueueEntry &R, qint32 photographs);

    // A person's life (full: its own entry, else a spouse after its name in
    // the accusative), in the format; in RTF it closes the two groups its
    // caller opened.
    QString OpisOsobyRTF(const QString &ID, bool Pelne);
    // The person's marriages, each with its children (full: its own entry,
    // else a child told in a children list).
    QString OpisMalzRTF(const QString &ID, bool Pelne);
    // The children list of one family.
    QString DajDzieci(const QString &DzieciNum);
    // The line of the person's ancestors back to the chosen one, with its
    // occupation: "(rolnik, potomek Anny Kowalskiej, Piotra, Józefa) ", as
    // plain text; empty when there is nothing to say.
    QString Przodkowie(const QString &id);
    // The generation page on which the person is told; 0 when none.
    qint16 DajPokolenie(const QString &id) const;

    // What the entry at place j of the sorted queue becomes. With mark, the
    // person counts as told from now on (once told, it is told again only when
    // Powtorz is set).
    EntryKind entryKind(qint32 j, bool mark);
    // The whole text of a full entry (head, description, marriages).
    QString fullEntry(qint32 j);

    // Works out, before anything is written, on which generation page each
    // person gets an anchor, so that every link of an HTML book leads to a
    // page and an anchor that are written.
    void planPlaces();
    // Where a link to the person leads.
    PersonLink linkTo(const QString &id) const;

    // A book person's name phrase (book table).
    QString name(qint32 index, qint16 mode, const QString &przypadek) const;
    QString name(const QString &id, qint16 mode, const QString &przypadek) const;

    // Whether the person counts as living: no death or burial recorded, and
    // not born more than 110 years before today, as its birth or christening
    // tells, or its children's births and its weddings (a parent is at least
    // 15 years older than its child and than its wedding).
    bool isLiving(const PersonRecord &p) const;

private:
    // The date in words, or, for a text that is no date, the text as it
    // stands with a warning naming whose it is.
    QString date(const QString &owner, const QString &text, int typ, const QString &qualifier);
    QString age(const QString &owner, const QString &from, const QString &to, bool nominative);
    QString ageToToday(const QString &owner, const QString &from);
    QString owner(const PersonRecord &p) const;
    // The last day the person's birth (or christening) date can mean; nothing
    // without one, or when it only says the birth came after it.
    std::optional<QDate> ownBirth(const PersonRecord &p) const;
    // The whole years from the day to today; -1 without a day.
    qint32 fullYearsSince(const std::optional<QDate> &day) const;
    void estimateBirths();

    bool hasChildren(const QString &id) const;
    // The parent through whom the person descends: of the parents in the book,
    // the one collected first; empty when none.
    QString parentInBook(const QString &id) const;
    // A parent's name in the line of ancestors: given names alone when the
    // surname is the ancestor's.
    QString ancestorPhrase(const QString &parentId) const;
    // The names of the line, nearest first, joined by ", ".
    QString ancestorNames(const QString &id);
    QString indexLabelOf(const PersonRecord &p) const;
    // The spouse's id in a family of the person.
    static QString spouseIn(const FamilyRecord &f, const QString &id, const QString &sex);
    // Whether the person is told in a children list as a private entry, a
    // cross reference or inline.
    enum class ChildKind { Private, CrossReference, Inline };
    ChildKind childKind(const PersonRecord &child) const;
    // The anchors a children list or a marriage description writes.
    void planMarriages(const QString &id, qint32 page);
    void planChildren(const QString &childIds, qint32 page);
    void anchor(const QString &id, qint32 page);

    BookTables &m_tables;
    const Lookups &m_lookups;
    const std::vector<PersonRecord> &m_persons;
    const NameDictionaries &m_dictionaries;
    const AppSettings &m_settings;
    BookFormat &m_format;
    QDate m_today;
    BookWarnings &m_warnings;
    // Pages with an anchor of each person, in the order written.
    QHash<QString, QList<qint32>> m_anchors;
    bool m_planned = false;
    // The name phrases made so far, by person, mode and case.
    mutable QHash<qint64, QString> m_names;
    // At least how many years ago each book person was born; -1 unknown.
    std::vector<qint32> m_bornYearsAgo;
    // The line of ancestors of each person asked for (data without cycles).
    QHash<QString, QString> m_lines;
    qint32 m_lastPage = 1;
};

} // namespace potomnik
