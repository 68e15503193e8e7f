/*
 * Plans the book's walk once and then answers queries from the stored results. The constructor
 * runs planEntries, which records for each queue place the entry kind and whether the person is
 * told, and for each family which told spouse lists its children. planPlaces must be called
 * afterwards with the format's page limits. It walks the queue again, uses planMarriages and
 * planChildren to count and anchor the persons each entry tells, and cuts generations into pages.
 * Until planPlaces has run, linkTo gives only a clamped generation page and no anchor.
 */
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
    // The entry kinds are filled at once because every query and planPlaces read the vectors sized
    // here by queue place and by family.
    planEntries();
}

// --- Entries ------------------------------------------------------------------------

void WalkPlan::planEntries()
{
    const qint32 Q = m_tables.Q();
    // Indexed by queue place, which the loop runs from 1 to Q(); slot 0 stays None and false.
    m_kinds.assign(size_t(Q) + 1, EntryKind::None);
    m_tells.assign(size_t(Q) + 1, false);
    m_childrenListedBy.assign(m_tables.BookFamilies.size(), -1);
    const std::vector<PersonRecord> &persons = m_tables.BookPersons;
    // Starts from each person's Described flag, so a person already described counts as told
    // before the walk reaches it; entries mark the others as they come.
    std::vector<bool> told(persons.size());
    for (size_t i = 0; i < told.size(); ++i)
        told[i] = persons[i].Described;
    for (qint32 j = 1; j <= Q; ++j) {
        const BookQueueEntry &E = m_tables.BookQueue[size_t(j)];
        const qint32 index = m_tables.personIndex(E.Id);
        if (index < 0 || size_t(index) + 1 == persons.size())
            continue; // a person the book does not hold
        // Without Powtorz a person is told at its first queue place only; later places of it keep
        // None and tellsAt stays false.
        if (!m_settings.Powtorz && told[size_t(index)])
            continue;
        const QList<qint32> families = m_tables.ownFamilies(E.Id);
        // A person with no family of its own gets no entry and is not marked told here.
        if (families.first() == -1)
            continue;
        // The person is marked told even when it gets no entry for lack of children, so later
        // queue places of it are skipped.
        told[size_t(index)] = true;
        m_tells[size_t(j)] = true;
        if (!hasChildren(E.Id))
            continue;
        // The entry is hidden for being living only when every family has a living spouse. For
        // example, with two families where one has both spouses dead, allLiving ends false and the
        // entry is Full despite UkryjZyjacych.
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
        // A private entry lists no children, so it claims no family for childrenListedBy.
        if (hidden)
            continue;
        // The children of a marriage of two told descendants are listed once,
        // with the first of them.
        for (qint32 f : families) {
            // The first told spouse in queue order keeps the family; the other spouse's entry,
            // coming later, finds the slot already set and leaves it.
            if (m_childrenListedBy[size_t(f)] < 0 && familyHasChildren(f))
                m_childrenListedBy[size_t(f)] = index;
        }
    }
}

bool WalkPlan::familyHasChildren(qint32 family) const
{
    // A ChildIds string that is empty, or is only a comma once spaces are trimmed, counts as no
    // children.
    const QString &children = m_tables.BookFamilies[size_t(family)].ChildIds;
    return !children.isEmpty() && trimSpaces(children) != u","_s;
}

bool WalkPlan::hasChildren(const QString &id) const
{
    // Unlike planEntries, this checks the families alone, with no told or private test, so it also
    // answers for persons who get no entry.
    const QList<qint32> families = m_tables.ownFamilies(id);
    if (families.first() == -1)
        return false;
    return std::any_of(families.cbegin(), families.cend(),
                       [this](qint32 f) { return familyHasChildren(f); });
}

ChildKind WalkPlan::childKind(const PersonRecord &child) const
{
    // The private test comes first, so a hidden child is never shown as a cross reference even
    // when it has children.
    if ((m_settings.UkryjZyjacych && m_living.isLiving(child))
        || BookWords::hasPrivateName(child))
        return ChildKind::Private;
    // A child with children of its own gets an entry of its own, so its parents' list only points
    // there.
    if (hasChildren(child.Id))
        return ChildKind::CrossReference;
    return ChildKind::Inline;
}

// --- Pages --------------------------------------------------------------------------

qint16 WalkPlan::DajPokolenie(const QString &id) const
{
    // The page is the earliest queue place of the person or of any spouse, so a spouse who married
    // in lands on the page of the descendant's generation.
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
            // Any non-empty ChildIds clears noChildren; a person without children is told inline
            // in its parents' entry, so its page is one lower: generation 4 gives page 3.
            if (!F.ChildIds.isEmpty())
                noChildren = false;
        }
    }
    qint32 place = m_tables.firstQueuePlace(id);
    for (const QString &spouse : spouses) {
        if (spouse.isEmpty())
            continue;
        const qint32 p = m_tables.firstQueuePlace(spouse);
        // A place below 0 means none found yet, so the first valid spouse place replaces it.
        if (p >= 0 && (place < 0 || p < place))
            place = p;
    }
    // Neither the person nor any spouse stands in the queue.
    if (place < 0)
        return 0;
    return qint16(m_tables.BookQueue[size_t(place)].Generation - (noChildren ? 1 : 0));
}

PersonLink WalkPlan::linkTo(const QString &id) const
{
    PersonLink link;
    link.id = id;
    const qint32 page = DajPokolenie(id);
    // The page is clamped to 1 through m_lastPage, so even page 0 for a person outside the queue
    // names a page that exists.
    link.page = std::clamp<qint32>(page, 1, m_lastPage);
    // Before planPlaces there are no anchors, so the link stays unanchored with the generation
    // page alone.
    if (!m_planned)
        return link;
    const auto it = m_anchors.constFind(id);
    if (it == m_anchors.cend())
        return link;
    link.anchored = true;
    // The first page of the person's own generation page that tells it, else
    // the first page that does.
    qint32 chosen = it->first();
    // An anchor on a page of the generation DajPokolenie gives is preferred; failing that, the
    // first page in writing order that anchors the person is used.
    for (qint32 at : *it) {
        if (m_pages[size_t(at)].generation == page) {
            chosen = at;
            break;
        }
    }
    // The page's generation and part together name its file through pageFile.
    link.page = m_pages[size_t(chosen)].generation;
    link.part = m_pages[size_t(chosen)].part;
    return link;
}

void WalkPlan::anchor(const QString &id, qint32 page)
{
    // Duplicates are dropped, so a person told twice on one page keeps that page once. Pages are
    // appended in increasing order because planPlaces only adds pages at the end.
    QList<qint32> &pages = m_anchors[id];
    if (!pages.contains(page))
        pages.append(page);
}

void WalkPlan::planPlaces(PageLimits limits)
{
    // Replanning starts with no anchors, so an earlier call leaves nothing behind.
    m_anchors.clear();
    const qint32 G = m_tables.G();
    // This matches the generations that open a page of their own below (C < G()), so clamped links
    // never name a page past them.
    m_lastPage = std::max(1, G - 1);
    // Generation 1 always has the first page, even with no entries, since headings open a new page
    // only from generation 2 on.
    m_pages.assign(1, BookPage{1, 0, 0, 0});
    m_partStarts.assign(size_t(m_tables.Q()) + 1, false);
    qint32 entries = 0; // on the page being planned
    qint32 persons = 0;
    qint32 C = 0;
    for (qint32 j = 1; j <= m_tables.Q(); ++j) {
        const BookQueueEntry &E = m_tables.BookQueue[size_t(j)];
        // C advances by one for each queue place whose generation exceeds it, and each advance
        // from 2 up to G()-1 opens a page and resets the counters.
        if (E.Generation > C) {
            ++C;
            // The generations that get a heading begin a page.
            if (C > 1 && C < G) {
                m_pages.push_back(BookPage{C, 0, 0, 0});
                entries = 0;
                persons = 0;
            }
        }
        const EntryKind kind = entryKind(j);
        if (kind == EntryKind::None)
            continue;
        // Collected per entry: planMarriages adds the spouses and inline children, and
        // m_entryPersons counts every person told, starting with the entry's own.
        m_entryAnchors.clear();
        m_entryPersons = 1;
        if (kind == EntryKind::Full) {
            m_entryAnchors.append(E.Id);
            planMarriages(E.Id);
        }
        // A cut is made only when the page already holds an entry, so one oversized entry still
        // lands on a page. With limits 500 and 400, a page holding 398 persons and an entry of 5
        // is cut, since 403 > 400. A limit of 0 turns that test off.
        const bool full = entries > 0
            && ((limits.entries > 0 && entries + 1 > limits.entries)
                || (limits.persons > 0 && persons + m_entryPersons > limits.persons));
        if (full) {
            // The new page is a further part of the same generation, and startsPart(j) tells the
            // writer to open it at this entry.
            m_pages.push_back(BookPage{m_pages.back().generation, m_pages.back().part + 1, 0, 0});
            m_partStarts[size_t(j)] = true;
            entries = 0;
            persons = 0;
        }
        ++entries;
        persons += m_entryPersons;
        BookPage &page = m_pages.back();
        const qint32 number = m_tables.person(E.Id).BookNumber;
        // A firstNumber of 0 means the page has no number yet.
        page.firstNumber = page.firstNumber > 0 ? std::min(page.firstNumber, number) : number;
        page.lastNumber = std::max(page.lastNumber, number);
        // Anchors go to the last page, where the entry was placed after any cut.
        for (const QString &id : std::as_const(m_entryAnchors))
            anchor(id, qint32(m_pages.size()) - 1);
    }
    // From here on linkTo resolves anchors.
    m_planned = true;
}

void WalkPlan::planMarriages(const QString &id)
{
    const QList<qint32> families = m_tables.ownFamilies(id);
    if (families.first() == -1)
        return;
    // Follows the order the entry is written in: for each family the named spouse is counted and
    // anchored, and the children are planned only where this person lists them.
    const qint32 index = m_tables.personIndex(id);
    const QString sex = m_tables.BookPersons[size_t(index)].Sex;
    for (qint32 f : families) {
        const FamilyRecord &F = m_tables.BookFamilies[size_t(f)];
        const QString spouseId = BookTables::spouseIn(F, id, sex);
        // A spouse whose name comes out empty is neither counted nor anchored.
        if (!m_words.name(spouseId, NameFull, u"B"_s).isEmpty()) {
            m_entryAnchors.append(spouseId);
            ++m_entryPersons;
        }
        // A negative listedBy covers families with no children; children listed with the other
        // spouse are not counted in this entry.
        const qint32 listedBy = childrenListedBy(f);
        if (listedBy < 0 || listedBy == index)
            planChildren(F.ChildIds);
    }
}

void WalkPlan::planChildren(const QString &childIds)
{
    for (const QString &part : childIdParts(childIds)) {
        if (part.isEmpty())
            continue;
        const qint32 index = m_lookups.ZnajdzO(part, false);
        // Ids that ZnajdzO does not find are skipped and not counted.
        if (index < 0)
            continue;
        // Every found child counts toward the page's person limit, even private and
        // cross-referenced ones, which get no anchor here.
        ++m_entryPersons;
        const PersonRecord &child = m_tables.BookPersons[size_t(index)];
        if (childKind(child) != ChildKind::Inline)
            continue;
        m_entryAnchors.append(child.Id);
        // An inline child's marriages belong to the same entry, so its spouses are counted and
        // anchored on this page too.
        planMarriages(child.Id);
    }
}

} // namespace potomnik
