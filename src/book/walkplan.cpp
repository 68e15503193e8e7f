#include "book/walkplan.h"

#include "gedcom/lines.h"
#include "language/namephrase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik {

WalkPlan::WalkPlan(const BookTables &tables, const Lookups &lookups, const AppSettings &settings,
                   const LivingPersons &living, const BookWords &words)
    : m_tables(tables), m_lookups(lookups), m_settings(settings), m_living(living), m_words(words)
{
    planEntries();
}

// --- Entries ------------------------------------------------------------------------

void WalkPlan::planEntries()
{
    const qint32 Q = m_tables.Q();
    m_kinds.assign(size_t(Q) + 1, EntryKind::None);
    m_tells.assign(size_t(Q) + 1, false);
    m_childrenListedBy.assign(m_tables.BookFamilies.size(), -1);
    const std::vector<PersonRecord> &persons = m_tables.BookPersons;
    std::vector<bool> told(persons.size());
    for (size_t i = 0; i < told.size(); ++i)
        told[i] = persons[i].Described;
    for (qint32 j = 1; j <= Q; ++j) {
        const BookQueueEntry &E = m_tables.BookQueue[size_t(j)];
        const qint32 index = m_tables.personIndex(E.Id);
        if (index < 0 || size_t(index) + 1 == persons.size())
            continue; // a person the book does not hold
        if (!m_settings.Powtorz && told[size_t(index)])
            continue;
        const QList<qint32> families = m_tables.ownFamilies(E.Id);
        if (families.first() == -1)
            continue;
        told[size_t(index)] = true;
        m_tells[size_t(j)] = true;
        if (!hasChildren(E.Id))
            continue;
        bool allLiving = true;
        for (qint32 f : families) {
            const FamilyRecord &F = m_tables.BookFamilies[size_t(f)];
            const bool someoneLiving = m_living.isLiving(m_tables.person(F.HusbandId))
                || m_living.isLiving(m_tables.person(F.WifeId));
            allLiving = allLiving && someoneLiving;
        }
        const bool hidden = (allLiving && m_settings.UkryjZyjacych)
            || BookWords::hasPrivateName(persons[size_t(index)]);
        m_kinds[size_t(j)] = hidden ? EntryKind::Private : EntryKind::Full;
        if (hidden)
            continue;
        // The children of a marriage of two told descendants are listed once,
        // with the first of them.
        for (qint32 f : families) {
            if (m_childrenListedBy[size_t(f)] < 0 && familyHasChildren(f))
                m_childrenListedBy[size_t(f)] = index;
        }
    }
}

bool WalkPlan::familyHasChildren(qint32 family) const
{
    const QString &children = m_tables.BookFamilies[size_t(family)].ChildIds;
    return !children.isEmpty() && trimSpaces(children) != u","_s;
}

bool WalkPlan::hasChildren(const QString &id) const
{
    const QList<qint32> families = m_tables.ownFamilies(id);
    if (families.first() == -1)
        return false;
    return std::any_of(families.cbegin(), families.cend(),
                       [this](qint32 f) { return familyHasChildren(f); });
}

ChildKind WalkPlan::childKind(const PersonRecord &child) const
{
    if ((m_settings.UkryjZyjacych && m_living.isLiving(child))
        || BookWords::hasPrivateName(child))
        return ChildKind::Private;
    if (hasChildren(child.Id))
        return ChildKind::CrossReference;
    return ChildKind::Inline;
}

// --- Pages --------------------------------------------------------------------------

qint16 WalkPlan::DajPokolenie(const QString &id) const
{
    const QList<qint32> families = m_tables.ownFamilies(id);
    bool noChildren = true;
    QStringList spouses;
    if (families.first() != -1) {
        for (qint32 f : families) {
            const FamilyRecord &F = m_tables.BookFamilies[size_t(f)];
            if (id == F.HusbandId)
                spouses.append(F.WifeId);
            if (id == F.WifeId)
                spouses.append(F.HusbandId);
            if (!F.ChildIds.isEmpty())
                noChildren = false;
        }
    }
    qint32 place = m_tables.firstQueuePlace(id);
    for (const QString &spouse : spouses) {
        if (spouse.isEmpty())
            continue;
        const qint32 p = m_tables.firstQueuePlace(spouse);
        if (p >= 0 && (place < 0 || p < place))
            place = p;
    }
    if (place < 0)
        return 0;
    return qint16(m_tables.BookQueue[size_t(place)].Generation - (noChildren ? 1 : 0));
}

PersonLink WalkPlan::linkTo(const QString &id) const
{
    PersonLink link;
    link.id = id;
    const qint32 page = DajPokolenie(id);
    link.page = std::clamp<qint32>(page, 1, m_lastPage);
    if (!m_planned)
        return link;
    const auto it = m_anchors.constFind(id);
    if (it == m_anchors.cend())
        return link;
    link.anchored = true;
    if (!it->contains(page))
        link.page = it->first();
    return link;
}

void WalkPlan::anchor(const QString &id, qint32 page)
{
    QList<qint32> &pages = m_anchors[id];
    if (!pages.contains(page))
        pages.append(page);
}

void WalkPlan::planPlaces()
{
    m_anchors.clear();
    const qint32 G = m_tables.G();
    m_lastPage = std::max(1, G - 1);
    qint32 C = 0;
    for (qint32 j = 1; j <= m_tables.Q(); ++j) {
        const BookQueueEntry &E = m_tables.BookQueue[size_t(j)];
        if (E.Generation > C)
            ++C;
        if (entryKind(j) != EntryKind::Full)
            continue;
        const qint32 page = std::min(C, m_lastPage);
        anchor(E.Id, page);
        planMarriages(E.Id, page);
    }
    m_planned = true;
}

void WalkPlan::planMarriages(const QString &id, qint32 page)
{
    const QList<qint32> families = m_tables.ownFamilies(id);
    if (families.first() == -1)
        return;
    const qint32 index = m_tables.personIndex(id);
    const QString sex = m_tables.BookPersons[size_t(index)].Sex;
    for (qint32 f : families) {
        const FamilyRecord &F = m_tables.BookFamilies[size_t(f)];
        const QString spouseId = BookTables::spouseIn(F, id, sex);
        if (!m_words.name(spouseId, NameFull, u"B"_s).isEmpty())
            anchor(spouseId, page);
        const qint32 listedBy = childrenListedBy(f);
        if (listedBy < 0 || listedBy == index)
            planChildren(F.ChildIds, page);
    }
}

void WalkPlan::planChildren(const QString &childIds, qint32 page)
{
    for (const QString &part : childIdParts(childIds)) {
        if (part.isEmpty())
            continue;
        const qint32 index = m_lookups.ZnajdzO(part, false);
        if (index < 0)
            continue;
        const PersonRecord &child = m_tables.BookPersons[size_t(index)];
        if (childKind(child) != ChildKind::Inline)
            continue;
        anchor(child.Id, page);
        planMarriages(child.Id, page);
    }
}

} // namespace potomnik
