#include "book/bookwords.h"

#include "gedcom/lines.h"
#include "language/ages.h"
#include "language/dates_pl.h"
#include "language/languageerror.h"
#include "language/namephrase.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// A name word folded for comparison: lower case, without brackets and dots.
QString folded(QStringView word)
{
    QString key;
    key.reserve(word.size());
    for (QChar c : word) {
        if (c != u'.' && c != u'[' && c != u']' && c != u'(' && c != u')' && c != u'<'
            && c != u'>')
            key += c.toLower();
    }
    return key;
}

// Words written in place of a name that is not known.
bool unknownWord(const QString &key)
{
    static const QSet<QString> words{
        u"unknown"_s, u"unk"_s, u"unkn"_s, u"unnamed"_s, u"nn"_s, u"?"_s, u"??"_s, u"???"_s,
        u"-"_s, u"--"_s, u"_"_s, u"nieznany"_s, u"nieznana"_s, u"nieznane"_s, u"nieznanego"_s,
        u"unbekannt"_s, u"inconnu"_s, u"inconnue"_s, u"onbekend"_s, u"ignoto"_s,
        u"sconosciuto"_s, u"desconocido"_s, u"desconocida"_s};
    return words.contains(key);
}

// Words that may stand beside such a word: "Issue Unknown", "Son unknown".
bool companionWord(const QString &key)
{
    static const QSet<QString> words{u"issue"_s, u"child"_s, u"son"_s, u"daughter"_s,
                                     u"infant"_s, u"baby"_s, u"name"_s, u"first"_s,
                                     u"given"_s, u"surname"_s, u"imię"_s, u"nazwisko"_s};
    return words.contains(key);
}

// Words that programs write in place of the name of a person whose data they
// keep private.
bool privateWord(const QString &key)
{
    static const QSet<QString> words{
        u"private"_s, u"privat"_s, u"privé"_s, u"prive"_s, u"living"_s, u"lebend"_s,
        u"vivant"_s, u"vivante"_s, u"prywatne"_s, u"prywatny"_s, u"prywatna"_s,
        u"żyjący"_s, u"żyjąca"_s, u"żyjące"_s, u"confidential"_s, u"poufne"_s};
    return words.contains(key);
}

// The words of a name part, split at spaces and underscores, folded.
QStringList nameWords(const QString &part)
{
    QStringList words;
    for (QStringView w : QStringView(part).tokenize(u' ', Qt::SkipEmptyParts)) {
        for (QStringView piece : w.tokenize(u'_', Qt::SkipEmptyParts))
            words.append(folded(piece));
    }
    return words;
}

// A name part that stands for no name: only words of a name not known or
// withheld (and their companions), at least one of them such a word.
bool standsForNoName(const QString &part)
{
    const QStringList words = nameWords(part);
    bool placeholder = false;
    for (const QString &w : words) {
        if (unknownWord(w) || privateWord(w))
            placeholder = true;
        else if (!companionWord(w))
            return false;
    }
    return placeholder;
}

bool hasPrivateWord(const QString &part)
{
    const QStringList words = nameWords(part);
    return std::any_of(words.cbegin(), words.cend(), privateWord);
}

// The name without the words that stand for no name; nothing when there are
// none.
std::optional<PersonRecord> withoutPlaceholders(const PersonRecord &p)
{
    const bool given = standsForNoName(p.FirstName + u' ' + p.OtherNames);
    const bool surname = standsForNoName(p.Surname);
    const bool second = standsForNoName(p.SecondSurname);
    if (!given && !surname && !second)
        return std::nullopt;
    PersonRecord copy = p;
    if (given) {
        copy.FirstName.clear();
        copy.OtherNames.clear();
    }
    if (surname)
        copy.Surname.clear();
    if (second)
        copy.SecondSurname.clear();
    return copy;
}

// Runs of spaces as one, none at the ends.
QString singleSpaced(const QString &s)
{
    if (!s.contains(u"  "_s) && !s.startsWith(u' ') && !s.endsWith(u' '))
        return s;
    return s.simplified();
}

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
    QString made = phrase(index, mode, przypadek);
    const bool person = index >= 0 && size_t(index) + 1 < m_tables.BookPersons.size();
    if (made.isEmpty() && person)
        made = u"N.N."_s;
    m_names.insert(key, made);
    return made;
}

QString BookWords::phrase(qint32 index, qint16 mode, const QString &przypadek) const
{
    BookQueueEntry entry;
    entry.PersonIndex = index;
    if (index >= 0 && size_t(index) < m_tables.BookPersons.size()) {
        const std::optional<PersonRecord> cleaned =
            withoutPlaceholders(m_tables.BookPersons[size_t(index)]);
        if (cleaned) {
            const std::vector<PersonRecord> one{*cleaned};
            entry.PersonIndex = 0;
            return singleSpaced(PersonNamePhrase(entry, mode, przypadek, false,
                                                 NamePhraseTables{nullptr, &one},
                                                 m_dictionaries));
        }
    }
    return singleSpaced(PersonNamePhrase(entry, mode, przypadek, false,
                                         NamePhraseTables{&m_persons, &m_tables.BookPersons},
                                         m_dictionaries));
}

bool BookWords::hasName(qint32 index) const
{
    const QString full = name(index, NameFull, u"M"_s);
    return !full.isEmpty() && full != u"N.N."_s;
}

bool BookWords::hasPrivateName(const PersonRecord &p)
{
    return hasPrivateWord(p.FirstName) || hasPrivateWord(p.OtherNames)
        || hasPrivateWord(p.Surname);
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
    const QString &label = p.HasNamesake ? p.IndexLabel : p.IndexKey;
    // A person without a name is indexed under "N.N.", with what tells it
    // apart from others.
    if (standsForNoName(p.IndexKey) || trimSpaces(p.IndexKey).isEmpty())
        return singleSpaced(u"N.N. "_s + label.mid(p.IndexKey.size()));
    return singleSpaced(label);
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
