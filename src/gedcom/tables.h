// The tables of a loaded genealogy and the three lookups by id.
//
// The lookups answer exactly what a scan from index 0 upwards would answer (the
// first match in index order, element 0 included), but through hash indexes that
// are built once and then extended as a table grows.
#pragma once

#include "gedcom/records.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace potomnik {

// Index over one pair of person and family tables. The elements before the last
// one are indexed; the last element of each table is always compared directly,
// so a table that is filled by writing into its last element and then appending
// a new empty one needs no notice. Whoever changes the ids of elements that were
// indexed already calls clear().
class TableIndex {
public:
    void clear();

    qint32 findPerson(const std::vector<PersonRecord> &persons, const QString &id);
    qint32 findChildFamily(const std::vector<FamilyRecord> &families, const QString &id);
    QList<qint32> findSpouseFamilies(const std::vector<FamilyRecord> &families, const QString &id);

private:
    void syncPersons(const std::vector<PersonRecord> &persons);
    void syncFamilies(const std::vector<FamilyRecord> &families);

    QHash<QString, qint32> m_personById;
    qsizetype m_personsIndexed = 0;
    QHash<QString, qint32> m_familyByChild;
    QHash<QString, QList<qint32>> m_familiesBySpouse;
    qsizetype m_familiesIndexed = 0;
};

// The parts of a family's ChildIds, each trimmed of spaces; an empty text has no
// parts, and the trailing "," gives a last, empty part.
QStringList childIdParts(const QString &childIds);

// The six loaded tables. Each holds an empty record at index 0; the records of
// the file follow at 1..N in file order.
struct Genealogy {
    std::vector<PersonRecord> Persons;
    std::vector<FamilyRecord> Families;
    std::vector<MarriageRecord> Marriages;
    std::vector<PlaceRecord> Places;
    std::vector<PictureRecord> Pictures;
    std::vector<SourceRecord> Sources;
    // The header's PLAC/FORM: what the parts of the file's places are
    // ("City, County, State, Country"); empty when the header has none.
    QString PlaceForm;
    TableIndex index;

    Genealogy() { reset(); }
    // Every table back to exactly one empty element.
    void reset();
};

// A pair of person and family tables with its index: the loaded tables, or the
// book's own copies.
struct PersonTables {
    std::vector<PersonRecord> *persons = nullptr;
    std::vector<FamilyRecord> *families = nullptr;
    TableIndex *index = nullptr;
};

inline PersonTables loadedTables(Genealogy &g) { return {&g.Persons, &g.Families, &g.index}; }

// ZnajdzO, ZnajdzD and ZnajdzR over the loaded tables (Oryginalny yes) or the
// book tables (Oryginalny no).
class Lookups {
public:
    Lookups(PersonTables loaded, PersonTables book) : m_loaded(loaded), m_book(book) {}

    // Index of the first person with this id; -1 when none.
    qint32 ZnajdzO(const QString &id, bool Oryginalny) const;
    // Index of the first family that lists the person among its children; -1 when none.
    qint32 ZnajdzD(const QString &id, bool Oryginalny) const;
    // Every family with the person as husband or wife, ascending; {-1} when none.
    QList<qint32> ZnajdzR(const QString &id, bool Oryginalny) const;

    const PersonTables &tables(bool Oryginalny) const { return Oryginalny ? m_loaded : m_book; }

private:
    PersonTables m_loaded;
    PersonTables m_book;
};

} // namespace potomnik
