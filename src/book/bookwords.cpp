#include "book/bookwords.h"

#include "gedcom/lines.h"
#include "language/ages.h"
#include "language/dates_pl.h"
#include "language/languageerror.h"
#include "language/namephrase.h"

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// A qualifier that makes the date uncertain in a way an age cannot bridge.
bool beforeOrAfter(const QString &qualifier)
{
    const QStringView q = trimSpaces(qualifier);
    return q == u"przed"_s || q == u"po"_s;
}

} // namespace

BookWords::BookWords(const BookTables &tables, const std::vector<PersonRecord> &Persons,
                     const NameDictionaries &dictionaries, QDate today, BookWarnings &warnings)
    : m_tables(tables), m_persons(Persons), m_dictionaries(dictionaries), m_today(today),
      m_warnings(warnings)
{
}

// --- Names --------------------------------------------------------------------------

QString BookWords::name(qint32 index, qint16 mode, const QString &przypadek) const
{
    // A person is named in the same few ways throughout the book (as an
    // entry's head, a spouse, a parent, an ancestor), so each phrase is made
    // once.
    const int caseCode = przypadek == u"D"_s ? 1 : przypadek == u"B"_s ? 2 : 0;
    const qint64 key = (qint64(index) << 20) | (qint64(quint16(mode)) << 2) | caseCode;
    const auto it = m_names.constFind(key);
    if (it != m_names.cend())
        return *it;
    BookQueueEntry entry;
    entry.PersonIndex = index;
    const QString phrase = PersonNamePhrase(entry, mode, przypadek, false,
                                            NamePhraseTables{&m_persons, &m_tables.BookPersons},
                                            m_dictionaries);
    m_names.insert(key, phrase);
    return phrase;
}

QString BookWords::name(const QString &id, qint16 mode, const QString &przypadek) const
{
    return name(m_tables.personIndex(id), mode, przypadek);
}

QString BookWords::owner(const PersonRecord &p)
{
    return u"osoba "_s + p.Id + u" ("_s
        + trimSpaces(QString(p.FirstName + u' ' + p.Surname)).toString() + u')';
}

QString BookWords::indexLabel(const PersonRecord &p)
{
    return p.HasNamesake ? p.IndexLabel : p.IndexKey;
}

// --- Dates --------------------------------------------------------------------------

QString BookWords::date(const QString &whose, const QString &text, int typ,
                        const QString &qualifier)
{
    try {
        return dataPL(text, 1, typ, qualifier);
    } catch (const LanguageError &) {
        m_warnings.add(u"Data „"_s + text + u"” ("_s + whose
                       + u") nie jest datą; zapisano ją bez zmian."_s);
        return qualifier + text;
    }
}

// --- Ages ---------------------------------------------------------------------------

QString BookWords::age(const QString &whose, const QString &from, const QString &to,
                       bool nominative)
{
    try {
        return WiekSlownie(from, to, nominative);
    } catch (const LanguageError &) {
        m_warnings.add(u"Nie można obliczyć wieku ("_s + whose + u"): daty „"_s + from
                       + u"” i „"_s + to + u"”."_s);
        return {};
    }
}

QString BookWords::ageToToday(const QString &whose, const QString &from)
{
    try {
        return WiekSlownie(from, m_today, true);
    } catch (const LanguageError &) {
        m_warnings.add(u"Nie można obliczyć wieku ("_s + whose + u"): data „"_s + from
                       + u"”."_s);
        return {};
    }
}

QString BookWords::ageAtDeath(const PersonRecord &p)
{
    const QString A = age(owner(p), p.BirthDate, p.DeathDate, false);
    if (beforeOrAfter(p.BirthDateQualifier) || beforeOrAfter(p.DeathDateQualifier))
        return {};
    return A;
}

// --- Places -------------------------------------------------------------------------

QString BookWords::place(const QString &, const QString &text) const
{
    return text;
}

QString BookWords::inPlace(const QString &, const QString &text) const
{
    return u"w miejscowości "_s + text;
}

} // namespace potomnik
