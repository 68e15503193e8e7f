#include "book/narrative.h"

#include "book/sentencewords.h"
#include "language/namephrase.h"

using namespace Qt::StringLiterals;

namespace potomnik {

BookNarrative::BookNarrative(BookTables &tables, const Lookups &lookups,
                             const std::vector<PersonRecord> &Persons,
                             const NameDictionaries &dictionaries, const AppSettings &settings,
                             BookFormat &format, QDate today, BookWarnings &warnings)
    : m_tables(tables), m_format(format), m_words(tables, Persons, dictionaries, today, warnings),
      m_living(tables, lookups, today), m_plan(tables, lookups, settings, m_living, m_words),
      m_line(tables, settings, m_words, format, m_plan),
      m_introduction(tables, settings, format, m_words, m_living, m_plan, today),
      m_person(tables, settings, format, m_words),
      m_marriages(tables, settings, format, m_words, m_plan, m_person, m_children),
      m_children(tables, lookups, format, m_words, m_plan, m_person, m_marriages)
{
}

void BookNarrative::markTold(qint32 j)
{
    if (m_plan.tellsAt(j))
        m_tables.BookPersons[size_t(m_tables.personIndex(m_tables.BookQueue[size_t(j)].Id))]
            .Described = true;
}

QString BookNarrative::fullEntry(qint32 j)
{
    const BookQueueEntry &E = m_tables.BookQueue[size_t(j)];
    const qint32 index = m_tables.personIndex(E.Id);
    const PersonRecord &P = m_tables.BookPersons[size_t(index)];
    // Written in reading order, so that sources are numbered as they are read.
    const QString photo = m_format.photo(index);
    QString name = m_words.name(index, NameFull, u"M"_s);
    QString line = m_line.Przodkowie(E.Id);
    // What the name holds in brackets (a maiden name) joins the bracket of
    // the line: "Anna Kowalska (Nowak, nauczycielka, potomkini Jana) ".
    const BracketedName bracketed = lastBracket(name);
    if (!line.isEmpty() && !bracketed.inside.isEmpty()) {
        name = bracketed.outside;
        // The line is in the format already, its bracket as it stands.
        line = m_format.text(u'(' + bracketed.inside + u", "_s) + line.mid(1);
    }
    QString entry = m_format.fullEntry(P.BookNumber, photo, BookWords::indexLabel(P),
                                       m_format.text(name), E.Id, line);
    entry += m_person.OpisOsobyRTF(E.Id, true);
    entry += m_marriages.OpisMalzRTF(E.Id, true);
    return entry + m_format.entryEnd();
}

} // namespace potomnik
