// The lookups by id give what a scan from index 0 upwards would give.

#include "gedcom/tables.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

PersonRecord person(const QString &id)
{
    PersonRecord p;
    p.Id = id;
    return p;
}

FamilyRecord family(const QString &husband, const QString &wife, const QString &children)
{
    FamilyRecord f;
    f.HusbandId = husband;
    f.WifeId = wife;
    f.ChildIds = children;
    return f;
}

class LookupsTest : public testing::Test {
protected:
    LookupsTest()
    {
        // Loaded tables: element 0 empty, the records at 1..N.
        g.Persons.push_back(person(u"I1"_s));
        g.Persons.push_back(person(u"I2"_s));
        g.Persons.push_back(person(u"I3"_s));
        g.Persons.push_back(person(u"I2"_s)); // a second record with the same id
        g.Persons.push_back(person(u"I5"_s));
        g.Families.push_back(family(u"I1"_s, u"I2"_s, u"I3,"_s));
        g.Families.push_back(family(u"I5"_s, u""_s, u""_s));
        g.Families.push_back(family(u"I1"_s, u"I9"_s, u" I3 , I4,"_s));
        g.Families.push_back(family(u"I7"_s, u"I8"_s, u"I4,"_s));
        g.Families.push_back(family(u"I1"_s, u"I1"_s, u""_s));
    }

    Genealogy g;
    std::vector<PersonRecord> bookPersons{PersonRecord{}};
    std::vector<FamilyRecord> bookFamilies{FamilyRecord{}};
    TableIndex bookIndex;
    Lookups lookups{loadedTables(g), {&bookPersons, &bookFamilies, &bookIndex}};
};

TEST_F(LookupsTest, PersonsByIdFirstMatchExactCase)
{
    EXPECT_EQ(lookups.ZnajdzO(u"I2"_s, true), 2);
    EXPECT_EQ(lookups.ZnajdzO(u"I5"_s, true), 5); // the last element
    EXPECT_EQ(lookups.ZnajdzO(u"i1"_s, true), -1);
    EXPECT_EQ(lookups.ZnajdzO(u""_s, true), 0); // the empty element 0
}

TEST_F(LookupsTest, ChildFamilyIsTheLowestIndex)
{
    EXPECT_EQ(lookups.ZnajdzD(u"I3"_s, true), 1);
    EXPECT_EQ(lookups.ZnajdzD(u"I4"_s, true), 3); // parts are trimmed of spaces
    EXPECT_EQ(lookups.ZnajdzD(u"I1"_s, true), -1);
    EXPECT_EQ(lookups.ZnajdzD(u""_s, true), 1); // first family with a child
}

TEST_F(LookupsTest, OwnFamiliesInAscendingOrder)
{
    EXPECT_EQ(lookups.ZnajdzR(u"I1"_s, true), QList<qint32>({1, 3, 5}));
    EXPECT_EQ(lookups.ZnajdzR(u"I9"_s, true), QList<qint32>({3}));
    EXPECT_EQ(lookups.ZnajdzR(u"I3"_s, true), QList<qint32>({-1}));
    EXPECT_EQ(lookups.ZnajdzR(u""_s, true), QList<qint32>({0, 2})); // element 0 and a family without a wife
}

TEST_F(LookupsTest, BookTablesFilledByWritingTheSpareAndAppending)
{
    // The book tables hold their records at 0..N-1 and an empty spare at N.
    EXPECT_EQ(lookups.ZnajdzO(u""_s, false), 0);
    for (const QString &id : {u"I5"_s, u"I1"_s, u"I2"_s}) {
        bookPersons.back() = g.Persons[size_t(lookups.ZnajdzO(id, true))];
        bookPersons.emplace_back();
        EXPECT_EQ(lookups.ZnajdzO(id, false), qint32(bookPersons.size()) - 2);
        EXPECT_EQ(lookups.ZnajdzO(u""_s, false), qint32(bookPersons.size()) - 1);
    }
    EXPECT_EQ(lookups.ZnajdzO(u"I5"_s, false), 0);

    bookFamilies.back() = g.Families[3];
    bookFamilies.emplace_back();
    EXPECT_EQ(lookups.ZnajdzD(u"I3"_s, false), 0);
    EXPECT_EQ(lookups.ZnajdzR(u"I9"_s, false), QList<qint32>({0}));
    EXPECT_EQ(lookups.ZnajdzR(u""_s, false), QList<qint32>({1}));
}

TEST_F(LookupsTest, ChangedIdsAreNoticed)
{
    EXPECT_EQ(lookups.ZnajdzO(u"I1"_s, true), 1);
    g.Persons[1].Id = u"X"_s;
    EXPECT_EQ(lookups.ZnajdzO(u"I1"_s, true), -1);
    EXPECT_EQ(lookups.ZnajdzO(u"X"_s, true), 1);
    g.reset();
    EXPECT_EQ(lookups.ZnajdzO(u"X"_s, true), -1);
    EXPECT_EQ(lookups.ZnajdzR(u"I1"_s, true), QList<qint32>({-1}));
}

} // namespace
