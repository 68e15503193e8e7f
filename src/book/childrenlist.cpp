/*
 * Builds the list of one family's children from a comma-separated list of ids. Each id is looked
 * up in the book, numbered by its place in the list, and told in the way the walk plan chooses for
 * it. A private child gets only its numbers and label. A cross-referenced child gets a link and a
 * lowered birth-and-death summary. An inline child gets its photo, its own description from
 * PersonDescription and, when it has families, its marriages from MarriageDescription.
 */
#include "book/childrenlist.h"

#include "book/marriages.h"
#include "book/sentencewords.h"
#include "gedcom/lines.h"
#include "language/namephrase.h"

using namespace Qt::StringLiterals;

namespace potomnik {

ChildrenList::ChildrenList(const BookTables &tables, const Lookups &lookups, BookFormat &format,
                           BookWords &words, const WalkPlan &plan, PersonDescription &person,
                           MarriageDescription &marriages)
    : m_tables(tables), m_lookups(lookups), m_format(format), m_words(words), m_plan(plan),
      m_person(person), m_marriages(marriages)
{
}

QString ChildrenList::DajDzieci(const QString &DzieciNum)
{
    if (DzieciNum.isEmpty())
        return {};
    auto text = [this](const QString &plain) { return m_format.text(plain); };
    QString result;
    const QStringList parts = DzieciNum.split(u',');
    // Uses an index loop, not range-for, because the child's number comes from its position in the
    // split list.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString id = trimSpaces(parts[i]).toString();
        if (id.isEmpty())
            continue;
        const qint32 index = m_lookups.ZnajdzO(id, false);
        // Ids the lookup cannot find are skipped without a warning or an entry.
        if (index < 0)
            continue; // a child the book does not hold
        const PersonRecord &child = m_tables.BookPersons[size_t(index)];
        // Counts every part of the list, including skipped empty or unknown ids, so "I1,,I3"
        // numbers I3 as child 3.
        const qint32 n = qint32(i) + 1;
        const QString label = text(ChildLabel.of(child.Sex));
        const QString childName = text(m_words.name(index, NameFull, u"M"_s));
        result += m_format.childLead();
        switch (m_plan.childKind(child)) {
        case ChildKind::Private:
            result += m_format.childPrivate(child.BookNumber, n, label);
            break;
        case ChildKind::CrossReference: {
            const QString whose = BookWords::owner(child);
            QString summary;
            // The birth part ends in a space so that a following death part is separated from it.
            // A child with neither date gets an empty summary and no dash.
            if (!child.BirthDate.isEmpty())
                summary += BornFull.of(child.Sex) + u' '
                    + withStop(m_words.date(whose, child.BirthDate, 2, child.BirthDateQualifier))
                    + u' ';
            if (!child.DeathDate.isEmpty())
                summary += Died.of(child.Sex) + u' '
                    + withStop(m_words.date(whose, child.DeathDate, 1, child.DeathDateQualifier));
            // After the dash the sentence goes on in lower case.
            if (!summary.isEmpty())
                summary = u"- "_s + lowered(summary);
            result += m_format.childCrossReference(child.BookNumber, n, label, childName,
                                                   m_plan.linkTo(child.Id), text(summary));
            break;
        }
        case ChildKind::Inline:
            result += m_format.photo(index);
            result += m_format.childInline(child.BookNumber, n, label, childName, child.Id,
                                           BookWords::indexLabel(child));
            result += m_person.OpisOsobyRTF(child.Id, true);
            // Marriages are told only when the first of the child's own families is not the -1
            // marker. Otherwise the inline entry ends with the person's description.
            if (m_tables.ownFamilies(child.Id).first() != -1)
                result += m_marriages.OpisMalzRTF(child.Id, false);
            break;
        }
    }
    return result;
}

} // namespace potomnik
