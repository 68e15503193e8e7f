#include "gedcom/tables.h"

#include "gedcom/lines.h"

namespace potomnik {

namespace {

bool listsChild(const FamilyRecord &f, const QString &id)
{
    if (f.ChildIds.isEmpty())
        return false;
    for (QStringView part : QStringView(f.ChildIds).tokenize(u',')) {
        if (trimSpaces(part) == id)
            return true;
    }
    return false;
}

bool hasSpouse(const FamilyRecord &f, const QString &id)
{
    return f.HusbandId == id || f.WifeId == id;
}

// Keeps the first index stored for a key, as a scan from 0 upwards would find it.
void insertFirst(QHash<QString, qint32> &hash, const QString &key, qint32 index)
{
    auto it = hash.find(key);
    if (it == hash.end())
        hash.insert(key, index);
}

// Elements below this count are in the index; the last element never is.
qsizetype indexable(qsizetype size)
{
    return size > 0 ? size - 1 : 0;
}

} // namespace

QStringList childIdParts(const QString &childIds)
{
    QStringList parts;
    if (childIds.isEmpty())
        return parts;
    for (QStringView part : QStringView(childIds).tokenize(u','))
        parts.append(trimSpaces(part).toString());
    return parts;
}

void TableIndex::clear()
{
    m_personById.clear();
    m_personsIndexed = 0;
    m_familyByChild.clear();
    m_familiesBySpouse.clear();
    m_familiesIndexed = 0;
}

void TableIndex::syncPersons(const std::vector<PersonRecord> &persons)
{
    const qsizetype limit = indexable(qsizetype(persons.size()));
    if (limit < m_personsIndexed) {
        m_personById.clear();
        m_personsIndexed = 0;
    }
    if (m_personById.isEmpty())
        m_personById.reserve(limit);
    for (qsizetype i = m_personsIndexed; i < limit; ++i)
        insertFirst(m_personById, persons[size_t(i)].Id, qint32(i));
    m_personsIndexed = limit;
}

void TableIndex::syncFamilies(const std::vector<FamilyRecord> &families)
{
    const qsizetype limit = indexable(qsizetype(families.size()));
    if (limit < m_familiesIndexed) {
        m_familyByChild.clear();
        m_familiesBySpouse.clear();
        m_familiesIndexed = 0;
    }
    for (qsizetype i = m_familiesIndexed; i < limit; ++i) {
        const FamilyRecord &f = families[size_t(i)];
        for (const QString &child : childIdParts(f.ChildIds))
            insertFirst(m_familyByChild, child, qint32(i));
        m_familiesBySpouse[f.HusbandId].append(qint32(i));
        if (f.WifeId != f.HusbandId)
            m_familiesBySpouse[f.WifeId].append(qint32(i));
    }
    m_familiesIndexed = limit;
}

qint32 TableIndex::findPerson(const std::vector<PersonRecord> &persons, const QString &id)
{
    if (persons.empty())
        return -1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        syncPersons(persons);
        const auto it = m_personById.constFind(id);
        if (it == m_personById.cend())
            break;
        if (persons[size_t(*it)].Id == id)
            return *it;
        clear(); // an indexed record changed its id
    }
    const size_t last = persons.size() - 1;
    return persons[last].Id == id ? qint32(last) : -1;
}

qint32 TableIndex::findChildFamily(const std::vector<FamilyRecord> &families, const QString &id)
{
    if (families.empty())
        return -1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        syncFamilies(families);
        const auto it = m_familyByChild.constFind(id);
        if (it == m_familyByChild.cend())
            break;
        if (listsChild(families[size_t(*it)], id))
            return *it;
        clear();
    }
    const size_t last = families.size() - 1;
    return listsChild(families[last], id) ? qint32(last) : -1;
}

QList<qint32> TableIndex::findSpouseFamilies(const std::vector<FamilyRecord> &families,
                                             const QString &id)
{
    QList<qint32> result;
    if (!families.empty()) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            syncFamilies(families);
            result = m_familiesBySpouse.value(id);
            bool fresh = true;
            for (qint32 i : result)
                fresh = fresh && hasSpouse(families[size_t(i)], id);
            if (fresh)
                break;
            result.clear();
            clear();
        }
        const size_t last = families.size() - 1;
        if (hasSpouse(families[last], id))
            result.append(qint32(last));
    }
    if (result.isEmpty())
        result.append(-1);
    return result;
}

void Genealogy::reset()
{
    Persons.assign(1, PersonRecord{});
    Families.assign(1, FamilyRecord{});
    Marriages.assign(1, MarriageRecord{});
    Places.assign(1, PlaceRecord{});
    Pictures.assign(1, PictureRecord{});
    Sources.assign(1, SourceRecord{});
    PlaceForm.clear();
    index.clear();
}

qint32 Lookups::ZnajdzO(const QString &id, bool Oryginalny) const
{
    const PersonTables &t = tables(Oryginalny);
    return t.index->findPerson(*t.persons, id);
}

qint32 Lookups::ZnajdzD(const QString &id, bool Oryginalny) const
{
    const PersonTables &t = tables(Oryginalny);
    return t.index->findChildFamily(*t.families, id);
}

QList<qint32> Lookups::ZnajdzR(const QString &id, bool Oryginalny) const
{
    const PersonTables &t = tables(Oryginalny);
    return t.index->findSpouseFamilies(*t.families, id);
}

} // namespace potomnik
