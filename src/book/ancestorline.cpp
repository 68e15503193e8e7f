#include "book/ancestorline.h"

#include "language/namephrase.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace potomnik {

AncestorLine::AncestorLine(const BookTables &tables, const AppSettings &settings,
                           const BookWords &words, const BookFormat &format, const WalkPlan &plan)
    : m_tables(tables), m_settings(settings), m_words(words), m_format(format), m_plan(plan)
{
}

QString AncestorLine::parentInBook(const QString &id) const
{
    const qint32 family = m_tables.childFamily(id);
    if (family < 0)
        return {};
    const FamilyRecord &F = m_tables.BookFamilies[size_t(family)];
    qint32 place = -1;
    for (const QString &parentId : {F.HusbandId, F.WifeId}) {
        const qint32 p = parentId.isEmpty() ? -1 : m_tables.firstCollectedPlace(parentId);
        if (p > 0 && (place < 0 || p < place))
            place = p;
    }
    return place < 0 ? QString() : m_tables.CollectedQueue[size_t(place)].Id;
}

QString AncestorLine::ancestorPhrase(const QString &parentId) const
{
    const PersonRecord &parent = m_tables.person(parentId);
    const qint16 mode = parent.Surname == m_tables.NazwiskoP ? NameGivenOnly : NameFull;
    return m_format.ancestorLink(m_format.text(m_words.name(parentId, mode, u"D"_s)),
                                 m_plan.linkTo(parentId));
}

QString AncestorLine::ancestorNames(const QString &id) const
{
    // Without cycles a person's line is the same whoever asks for it, so each
    // line is made once: the parent's name before the parent's own line.
    if (!m_tables.hasCycles()) {
        QStringList chain{id}; // persons whose line is not known yet, nearest first
        QString known;
        for (;;) {
            const auto it = m_lines.constFind(chain.last());
            if (it != m_lines.cend()) {
                known = *it;
                chain.removeLast();
                break;
            }
            const QString parent = parentInBook(chain.last());
            if (parent.isEmpty()) {
                known.clear();
                m_lines.insert(chain.takeLast(), known);
                break;
            }
            chain.append(parent);
        }
        // chain.last() now has a parent whose line is known.
        while (!chain.isEmpty()) {
            const QString person = chain.takeLast();
            const QString parent = parentInBook(person);
            const QString phrase = ancestorPhrase(parent);
            known = known.isEmpty() ? phrase : phrase + u", "_s + known;
            m_lines.insert(person, known);
        }
        return known;
    }

    // With a cycle of descent the line stops at a person already on it.
    QStringList line;
    QSet<QString> met{id};
    QString current = id;
    for (;;) {
        const QString parent = parentInBook(current);
        if (parent.isEmpty() || met.contains(parent))
            break;
        met.insert(parent);
        line.append(ancestorPhrase(parent));
        current = parent;
    }
    return line.join(u", "_s);
}

QString AncestorLine::Przodkowie(const QString &id) const
{
    const PersonRecord &X = m_tables.person(id);
    const QString line = ancestorNames(id);
    const bool occupation = m_settings.Zawod && !X.Occupation.isEmpty();
    const QString descendant = X.Sex == u"F"_s ? u"potomkini "_s : u"potomek "_s;
    if (!line.isEmpty())
        return m_format.text(u'(' + (occupation ? X.Occupation + u", "_s : QString()) + descendant)
            + line + m_format.text(u") "_s);
    if (occupation)
        return m_format.text(u'(' + X.Occupation + u") "_s);
    return {};
}

} // namespace potomnik
