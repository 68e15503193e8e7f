// The words of the family book about its persons: their names in a case, the
// dates, the ages and the places of their lives. Each is made here, in one
// function, and whatever cannot be said as the file holds it is said as it
// stands and named once among the run's warnings.
#pragma once

#include "book/booktables.h"
#include "book/bookwarnings.h"
#include "language/declension.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace potomnik {

class BookWords {
public:
    BookWords(const BookTables &tables, const std::vector<PersonRecord> &Persons,
              const NameDictionaries &dictionaries, QDate today, BookWarnings &warnings);

    // A book person's name phrase (book table): by its index in BookPersons,
    // or by its id. Words that stand for a name not known ("Unknown", "NN",
    // "?") or withheld ("Private", "Living") are left out; a person with no
    // name left is "N.N.", in every case. Runs of spaces count as one. The
    // spare (no person) has no name at all.
    QString name(qint32 index, qint16 mode, const QString &przypadek) const;
    QString name(const QString &id, qint16 mode, const QString &przypadek) const;
    // Whether the person has a name of its own to tell (not "N.N.").
    bool hasName(qint32 index) const;
    // Whether the person's name is a placeholder that a program wrote for a
    // person whose data it keeps private ("Private", "[Private]", "Living").
    static bool hasPrivateName(const PersonRecord &p);

    // Whom a warning is about: "osoba I12 (Jan Kowalski)".
    static QString owner(const PersonRecord &p);

    // The date in words (dataPL of the given type with its qualifier), or,
    // for a text that is no date, the text as it stands with a warning naming
    // whose it is.
    QString date(const QString &whose, const QString &text, int typ, const QString &qualifier);

    // The age between two dates in words; empty, with a warning, when the
    // dates give none.
    QString age(const QString &whose, const QString &from, const QString &to, bool nominative);
    // The age from a date to today, in the nominative.
    QString ageToToday(const QString &whose, const QString &from);
    // The age at death of the person, in the genitive ("74 lat"); empty when
    // its dates give none or only bound the birth or the death.
    QString ageAtDeath(const PersonRecord &p);

    // A place named on its own, as in "Chrzest: 5 maja 1900, Kraków".
    QString place(const QString &whose, const QString &text) const;
    // Where something happened, as a sentence goes on: "w miejscowości Kraków".
    QString inPlace(const QString &whose, const QString &text) const;

    // The label of the person's entry in the name index.
    static QString indexLabel(const PersonRecord &p);

private:
    const BookTables &m_tables;
    const std::vector<PersonRecord> &m_persons;
    const NameDictionaries &m_dictionaries;
    QDate m_today;
    BookWarnings &m_warnings;
    QString phrase(qint32 index, qint16 mode, const QString &przypadek) const;

    // The name phrases made so far, by person, mode and case.
    mutable QHash<qint64, QString> m_names;
};

} // namespace potomnik
