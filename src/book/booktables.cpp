/*
 * Builds the book's tables in three steps that run in this order. ZbierzPotomkow walks the
 * descendants into BookQueue. copyDescendants copies each queue entry's person, families, spouses,
 * spouses' parents and children into BookPersons and BookFamilies. sortByGeneration reorders the
 * queue and caches lookups built from the copied tables. Persons and families are always written
 * into the trailing empty spare, and a fresh spare is appended after it, so the last element of
 * each table stays empty.
 */
#include "book/booktables.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// The deepest generation a queue entry can hold.
constexpr qint32 DeepestGeneration = 32767;

// The key of the label index: a person's key and label together.
QString keyLabel(const QString &key, const QString &label)
{
    // The NUL separator keeps pairs apart that would join to the same text, such as "ab"+"c" and
    // "a"+"bc", as long as neither part holds a NUL.
    return key + QChar(0) + label;
}

} // namespace

BookTables::BookTables()
{
    reset();
}

void BookTables::reset()
{
    // The single empty person and family are the spares that DodajOsobe and DodajRodzine copy
    // into. The empty queue entries make real entries count from 1.
    BookPersons.assign(1, PersonRecord{});
    BookFamilies.assign(1, FamilyRecord{});
    BookQueue.assign(1, BookQueueEntry{});
    CollectedQueue.assign(1, BookQueueEntry{});
    OstatniNumer = 0;
    NazwiskoP.clear();
    m_index.clear();
    m_lastWithKey.clear();
    m_keyLabels.clear();
    m_familyIds.clear();
    m_firstInQueue.clear();
    m_firstCollected.clear();
    m_distinct.clear();
    m_distinctTotal = 0;
    m_hasCycles = false;
    m_ownFamilies.clear();
    m_childFamily.clear();
}

Lookups BookTables::lookups(Genealogy &genealogy)
{
    return Lookups(loadedTables(genealogy), PersonTables{&BookPersons, &BookFamilies, &m_index});
}

std::vector<QStringList> BookTables::ZbierzPotomkow(const Lookups &lookups, const QString &id,
                                                    bool Oryginalny)
{
    // Every person reachable from the ancestor, once, with its lookups, its
    // children (one per listing) and the smallest generation at which it
    // occurs, found breadth first.
    struct Node {
        QString id;
        qint32 personIndex;
        QList<qint32> families;
        qint32 childFamily;
        qint32 minGeneration;
        std::vector<qint32> children;
        bool expanded = false;
    };
    std::vector<Node> nodes;
    QHash<QString, qint32> nodeOf;
    auto nodeFor = [&](const QString &personId, qint32 generation) {
        const auto it = nodeOf.constFind(personId);
        if (it != nodeOf.cend())
            return *it;
        const qint32 n = qint32(nodes.size());
        // The generation given here is kept as minGeneration. Nodes are visited breadth first, so
        // the first discovery of a person is at its smallest generation. Example: A has children B
        // and C, and B also lists C; C is found from A at generation 2 before B is visited.
        nodes.push_back({personId, lookups.ZnajdzO(personId, Oryginalny),
                         lookups.ZnajdzR(personId, Oryginalny),
                         lookups.ZnajdzD(personId, Oryginalny), generation, {}, false});
        nodeOf.insert(personId, n);
        return n;
    };

    const std::vector<FamilyRecord> &families = *lookups.tables(Oryginalny).families;
    nodeFor(id, 1);
    // The vector is its own breadth-first queue. Its size grows while it is walked, and each node
    // is visited once, so a cycle of descent cannot loop forever.
    for (size_t n = 0; n < nodes.size(); ++n) {
        // A first own-family index of -1 means the person has no families of its own.
        if (nodes[n].families.first() == -1)
            continue;
        // This is a copy, not a reference, because nodeFor may push_back and reallocate nodes
        // while the loop runs.
        const QList<qint32> own = nodes[n].families;
        const qint32 childGeneration = nodes[n].minGeneration + 1;
        for (qint32 f : own) {
            const QString &childIds = families[size_t(f)].ChildIds;
            if (childIds.isEmpty())
                continue;
            for (const QString &child : childIdParts(childIds)) {
                if (child.isEmpty())
                    continue;
                // A child listed twice gets two child links, and so two queue entries below its
                // parent.
                const qint32 c = nodeFor(child, childGeneration);
                nodes[n].children.push_back(c);
            }
        }
    }

    // Cycles of descent: a child that is an ancestor of its parent along the
    // path being walked (depth first, each person walked once).
    std::vector<QStringList> cycles;
    {
        enum : quint8 { Unseen, OnPath, Done };
        std::vector<quint8> state(nodes.size(), Unseen);
        // The explicit stack holds pairs of a node and its next child index. A child already
        // OnPath closes a cycle, and only the first five cycles are recorded. Example: on path
        // A→B→C, a link from C to B records B, C, B.
        std::vector<std::pair<qint32, size_t>> path{{0, 0}};
        state[0] = OnPath;
        while (!path.empty()) {
            auto &[n, next] = path.back();
            if (next == nodes[size_t(n)].children.size()) {
                state[size_t(n)] = Done;
                path.pop_back();
                continue;
            }
            // next is advanced before the push_back below, because that push may reallocate path
            // and leave the n and next bindings dangling.
            const qint32 c = nodes[size_t(n)].children[next++];
            if (state[size_t(c)] == Unseen) {
                state[size_t(c)] = OnPath;
                path.push_back({c, 0});
            } else if (state[size_t(c)] == OnPath && cycles.size() < 5) {
                QStringList ids;
                bool inCycle = false;
                for (const auto &step : path) {
                    inCycle = inCycle || step.first == c;
                    if (inCycle)
                        ids.append(nodes[size_t(step.first)].id);
                }
                ids.append(nodes[size_t(c)].id);
                cycles.push_back(ids);
            }
        }
    }

    m_hasCycles = !cycles.empty();

    // The entries, depth first; a person is expanded at its first occurrence
    // at its smallest generation.
    BookQueue.assign(1, BookQueueEntry{});
    auto append = [&](qint32 n, qint32 generation) {
        const Node &node = nodes[size_t(n)];
        // The generation fits in qint16. Expansion stops at DeepestGeneration, so a child appended
        // below the deepest expanded parent is at most 32767.
        BookQueue.push_back({node.id, node.personIndex, node.families, 0, node.childFamily,
                             qint16(generation)});
    };
    auto expands = [&](qint32 n, qint32 generation) {
        Node &node = nodes[size_t(n)];
        // These checks keep a cycle from going on. A returns at a generation above its
        // minGeneration, so it is not expanded. Example: A (1) → B (2) → A (3) appends A at 3 and
        // stops there. The queue holds 1 entry plus one entry per child link of each expanded
        // person.
        if (node.expanded || generation != node.minGeneration || generation >= DeepestGeneration)
            return false;
        node.expanded = true;
        return true;
    };
    struct Frame {
        qint32 node;
        qint32 generation;
        size_t next;
    };
    std::vector<Frame> stack;
    append(0, 1);
    if (expands(0, 1))
        stack.push_back({0, 1, 0});
    while (!stack.empty()) {
        Frame &top = stack.back();
        const Node &node = nodes[size_t(top.node)];
        if (top.next == node.children.size()) {
            stack.pop_back();
            continue;
        }
        // top.next is advanced before the push_back, which may invalidate top.
        const qint32 child = node.children[top.next++];
        const qint32 generation = top.generation + 1;
        append(child, generation);
        if (expands(child, generation))
            stack.push_back({child, generation, 0});
    }
    return cycles;
}

bool BookTables::DodajOsobe(const std::vector<PersonRecord> &Persons, const BookQueueEntry &E,
                            bool numbered)
{
    const qint32 present = m_index.findPerson(BookPersons, E.Id);
    if (present >= 0) {
        PersonRecord &there = BookPersons[size_t(present)];
        // A match on the spare, the empty last element, is never numbered and counts as present.
        const bool spare = size_t(present) + 1 == BookPersons.size();
        if (numbered && !spare && there.BookNumber == 0) {
            there.BookNumber = ++OstatniNumer;
            return false;
        }
        return true;
    }
    // A person who is not found, for example with index -1, reports "there already".
    // copyDescendants then adds no parents for it.
    if (E.PersonIndex < 0 || size_t(E.PersonIndex) >= Persons.size())
        return true;
    const PersonRecord &P = Persons[size_t(E.PersonIndex)];

    const QString key = P.Surname + u' ' + P.FirstName;
    QString label;
    if (!P.BirthDate.isEmpty())
        label = key + u" (ur. "_s + P.BirthDate + u')';
    else if (!P.DeathDate.isEmpty())
        label = key + u" (zm. "_s + P.DeathDate + u')';
    else
        label = key + u" (nr "_s + QString::number(OstatniNumer + 1) + u')';
    const qint32 namesake = m_lastWithKey.value(key, -1);
    if (namesake >= 0 && m_keyLabels.contains(keyLabel(key, label)))
        label = key + u" (nr "_s + QString::number(OstatniNumer + 1) + u')';

    // The index of the spare, which becomes the new person once P is copied over it.
    const qint32 added = qint32(BookPersons.size()) - 1;
    PersonRecord &copy = BookPersons.back();
    copy = P;
    if (numbered)
        copy.BookNumber = ++OstatniNumer;
    copy.IndexKey = key;
    copy.IndexLabel = label;
    copy.HasNamesake = namesake >= 0;
    if (namesake >= 0)
        BookPersons[size_t(namesake)].HasNamesake = true;
    m_lastWithKey.insert(key, added);
    m_keyLabels.insert(keyLabel(key, label));
    BookPersons.emplace_back();
    return false;
}

void BookTables::DodajRodzine(const std::vector<FamilyRecord> &Families, const BookQueueEntry &E)
{
    if (E.ChildFamilyIndex < 0 || size_t(E.ChildFamilyIndex) >= Families.size())
        return;
    const FamilyRecord &F = Families[size_t(E.ChildFamilyIndex)];
    // The spare's id is empty, so a family without an id is never copied.
    if (F.Id.isEmpty() || m_familyIds.contains(F.Id))
        return;
    // Copied into the spare, then a new spare is appended, like DodajOsobe does.
    BookFamilies.back() = F;
    m_familyIds.insert(F.Id);
    BookFamilies.emplace_back();
}

void BookTables::copyDescendants(Genealogy &genealogy, const std::function<void(float)> &progress)
{
    const std::vector<PersonRecord> &Persons = genealogy.Persons;
    const std::vector<FamilyRecord> &Families = genealogy.Families;
    const Lookups look = lookups(genealogy);

    const qint32 q = Q();
    const qint32 g = G();
    std::vector<std::vector<qint32>> byGeneration(size_t(g) + 1);
    for (qint32 j = 1; j <= q; ++j)
        byGeneration[size_t(BookQueue[size_t(j)].Generation)].push_back(j);

    // Room for every person and family the copying can add, so that the
    // tables are never moved while they grow: each queue person with, per
    // family of its own, two spouses, their four parents and their two
    // families of birth.
    {
        QSet<QString> distinct;
        qint64 families = 0;
        for (qint32 j = 1; j <= q; ++j) {
            const BookQueueEntry &e = BookQueue[size_t(j)];
            if (!distinct.contains(e.Id)) {
                distinct.insert(e.Id);
                families += e.FamilyIndices.first() == -1 ? 0 : e.FamilyIndices.size();
            }
        }
        // Example: 10 distinct persons with 4 own families in all reserve min(Persons.size(), 34)
        // + 1 persons and min(Families.size(), 22) + 1 families. The +1 is the spare.
        const qint64 persons = std::min<qint64>(qint64(Persons.size()), distinct.size() + 6 * families);
        BookPersons.reserve(size_t(persons) + 1);
        BookFamilies.reserve(size_t(std::min<qint64>(qint64(Families.size()),
                                                     distinct.size() + 3 * families)) + 1);
    }

    auto entryFor = [&](const QString &id) {
        BookQueueEntry e;
        e.Id = id;
        e.PersonIndex = look.ZnajdzO(id, true);
        e.ChildFamilyIndex = look.ZnajdzD(id, true);
        return e;
    };

    for (qint32 generation = 1; generation <= g; ++generation) {
        for (qint32 j : byGeneration[size_t(generation)]) {
            // The collection looked the person up in the loaded tables already.
            const BookQueueEntry &E = BookQueue[size_t(j)];
            // A child listed in a family is numbered below, when its parent's family is handled.
            // By the time the child's own queue entry comes, this call finds it numbered and
            // changes nothing.
            DodajOsobe(Persons, E, true);
            DodajRodzine(Families, E);
            if (E.FamilyIndices.first() != -1) {
                for (qint32 f : E.FamilyIndices) {
                    BookQueueEntry family;
                    family.ChildFamilyIndex = f;
                    DodajRodzine(Families, family);
                    const FamilyRecord &F = Families[size_t(f)];
                    for (const QString &spouseId : {F.HusbandId, F.WifeId}) {
                        const BookQueueEntry spouse = entryFor(spouseId);
                        // The descendant is one of the two spouses too. It is present already, so
                        // its own parents are not added again. A spouse who is new, or present
                        // without a number, gets its child family and unnumbered parents.
                        if (!DodajOsobe(Persons, spouse, true) && spouse.ChildFamilyIndex != -1) {
                            DodajRodzine(Families, spouse);
                            const FamilyRecord &parents = Families[size_t(spouse.ChildFamilyIndex)];
                            DodajOsobe(Persons, entryFor(parents.HusbandId), false);
                            DodajOsobe(Persons, entryFor(parents.WifeId), false);
                        }
                    }
                    if (!F.ChildIds.trimmed().isEmpty()) {
                        for (const QString &child : childIdParts(F.ChildIds))
                            DodajOsobe(Persons, entryFor(child), true);
                    }
                }
            }
            if (progress)
                progress(float(qint64(q) * (generation - 1) + j) / float(qint64(q) * g));
        }
    }
}

void BookTables::sortByGeneration()
{
    const qint32 q = Q();
    const qint32 g = G();
    // This is a counting sort. After the prefix sums, count[gen] holds the number of entries below
    // generation gen, so ++count gives a 1-based place that is stable within a generation.
    // Example: generations 1, 2, 3, 2 get Positions 1, 2, 4, 3.
    std::vector<qint32> count(size_t(g) + 2, 0);
    for (qint32 j = 1; j <= q; ++j)
        ++count[size_t(BookQueue[size_t(j)].Generation) + 1];
    for (size_t i = 1; i < count.size(); ++i)
        count[i] += count[i - 1];
    for (qint32 j = 1; j <= q; ++j) {
        BookQueueEntry &e = BookQueue[size_t(j)];
        e.Position = ++count[size_t(e.Generation)];
    }
    // The copy keeps the collected order, with Positions set, and is then scattered back into
    // BookQueue. Element 0 is left where it is.
    CollectedQueue = BookQueue;
    for (qint32 j = 1; j <= q; ++j) {
        const BookQueueEntry &e = CollectedQueue[size_t(j)];
        BookQueue[size_t(e.Position)] = e;
    }

    m_firstInQueue.clear();
    m_firstCollected.clear();
    m_firstInQueue.reserve(BookQueue.size());
    // Written from the end, so that the first place of an id is the one kept.
    for (qint32 j = q; j >= 0; --j)
        m_firstInQueue.insert(BookQueue[size_t(j)].Id, j);
    for (qint32 j = q; j >= 1; --j)
        m_firstCollected.insert(CollectedQueue[size_t(j)].Id, j);
    // These caches are read from BookPersons, so they must be built after copyDescendants. Persons
    // past the cache, such as the spare, fall back to the index search in ownFamilies and
    // childFamily.
    const size_t persons = BookPersons.size() - 1; // without the spare
    m_ownFamilies.assign(persons, {});
    m_childFamily.assign(persons, -1);
    for (size_t i = 0; i < persons; ++i) {
        m_ownFamilies[i] = m_index.findSpouseFamilies(BookFamilies, BookPersons[i].Id);
        m_childFamily[i] = m_index.findChildFamily(BookFamilies, BookPersons[i].Id);
    }

    m_distinct.assign(size_t(g) + 1, 0);
    m_distinctTotal = 0;
    for (qint32 j = 1; j <= q; ++j) {
        const BookQueueEntry &e = BookQueue[size_t(j)];
        // The queue is sorted by generation, so an id's first place is at its smallest generation,
        // and each person is counted there once.
        if (m_firstInQueue.value(e.Id) == j) {
            ++m_distinct[size_t(e.Generation)];
            ++m_distinctTotal;
        }
    }
}

qint32 BookTables::G() const
{
    // The result is at least 1, even for a queue holding only element 0.
    qint32 deepest = 1;
    for (size_t j = 1; j < BookQueue.size(); ++j)
        deepest = std::max<qint32>(deepest, BookQueue[j].Generation);
    return deepest;
}

qint32 BookTables::firstQueuePlace(const QString &id) const
{
    return m_firstInQueue.value(id, -1);
}

qint32 BookTables::firstCollectedPlace(const QString &id) const
{
    return m_firstCollected.value(id, -1);
}

QList<qint32> BookTables::ownFamilies(const QString &id) const
{
    const qint32 i = m_index.findPerson(BookPersons, id);
    if (i >= 0 && size_t(i) < m_ownFamilies.size())
        return m_ownFamilies[size_t(i)];
    return m_index.findSpouseFamilies(BookFamilies, id);
}

qint32 BookTables::childFamily(const QString &id) const
{
    const qint32 i = m_index.findPerson(BookPersons, id);
    if (i >= 0 && size_t(i) < m_childFamily.size())
        return m_childFamily[size_t(i)];
    return m_index.findChildFamily(BookFamilies, id);
}

qint32 BookTables::personIndex(const QString &id) const
{
    const qint32 i = m_index.findPerson(BookPersons, id);
    // A missing id yields the spare's index, whose record is empty.
    return i >= 0 ? i : qint32(BookPersons.size()) - 1;
}

const PersonRecord &BookTables::person(const QString &id) const
{
    return BookPersons[size_t(personIndex(id))];
}

QString BookTables::spouseIn(const FamilyRecord &f, const QString &id, const QString &sex)
{
    // The person's place in the family decides; its sex only when it is both
    // husband and wife or neither.
    if (f.HusbandId == id && f.WifeId != id)
        return f.WifeId;
    if (f.WifeId == id && f.HusbandId != id)
        return f.HusbandId;
    // Any sex other than "M", including an empty one, yields the husband.
    return sex == u"M"_s ? f.WifeId : f.HusbandId;
}

} // namespace potomnik
