// Collecting, copying, numbering and sorting the descendants of an ancestor.

#include "bookfixture.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

QStringList queueIds(const std::vector<BookQueueEntry> &queue)
{
    QStringList ids;
    for (size_t j = 1; j < queue.size(); ++j)
        ids.append(queue[j].Id + u':' + QString::number(queue[j].Generation));
    return ids;
}

// R with wife W and children A and B; A married to X (whose parents are P and
// M) with children C and D; B married to Y.
const QString NumberingFamily = uR"(
0 @R@ INDI
1 NAME Roman /Nowak/
1 SEX M
1 FAMS @F1@
0 @W@ INDI
1 NAME Wanda /Lis/
1 SEX F
1 FAMS @F1@
0 @A@ INDI
1 NAME Adam /Nowak/
1 SEX M
1 FAMC @F1@
1 FAMS @F2@
0 @B@ INDI
1 NAME Beata /Nowak/
1 SEX F
1 FAMC @F1@
1 FAMS @F3@
0 @X@ INDI
1 NAME Ewa /Kos/
1 SEX F
1 FAMC @F4@
1 FAMS @F2@
0 @P@ INDI
1 NAME Piotr /Kos/
1 SEX M
1 FAMS @F4@
0 @M@ INDI
1 NAME Maria /Kos/
1 SEX F
1 FAMS @F4@
0 @C@ INDI
1 NAME Cezary /Nowak/
1 SEX M
1 FAMC @F2@
0 @D@ INDI
1 NAME Dorota /Nowak/
1 SEX F
1 FAMC @F2@
0 @Y@ INDI
1 NAME Jan /Wilk/
1 SEX M
1 FAMS @F3@
0 @F1@ FAM
1 HUSB @R@
1 WIFE @W@
1 CHIL @A@
1 CHIL @B@
0 @F2@ FAM
1 HUSB @A@
1 WIFE @X@
1 CHIL @C@
1 CHIL @D@
0 @F3@ FAM
1 HUSB @Y@
1 WIFE @B@
0 @F4@ FAM
1 HUSB @P@
1 WIFE @M@
1 CHIL @X@)"_s;

TEST(BookTables, NumbersFollowTheCopyingOrder)
{
    BookFixture f;
    f.load(NumberingFamily);
    f.prepare(u"R"_s);
    const struct {
        const char16_t *id;
        qint32 number;
    } expected[] = {{u"R", 1}, {u"W", 2}, {u"A", 3}, {u"B", 4}, {u"X", 5},
                    {u"C", 6}, {u"D", 7}, {u"Y", 8}, {u"P", 0}, {u"M", 0}};
    for (const auto &e : expected)
        EXPECT_EQ(f.number(QString::fromUtf16(e.id)), e.number) << QString::fromUtf16(e.id).toStdString();
    EXPECT_EQ(f.tables.OstatniNumer, 8);
    EXPECT_EQ(f.tables.BookPersons.front().Id, u"R"_s);
    EXPECT_TRUE(f.tables.BookPersons.back().Id.isEmpty()); // the spare
    // The families: R's parents' (none), R's own, A's, B's, and X's parents'.
    QStringList families;
    for (size_t i = 0; i + 1 < f.tables.BookFamilies.size(); ++i)
        families.append(f.tables.BookFamilies[i].Id);
    EXPECT_EQ(families, (QStringList{u"F1"_s, u"F2"_s, u"F4"_s, u"F3"_s}));

    // Collected depth first, sorted by generation, collection order kept.
    EXPECT_EQ(queueIds(f.tables.CollectedQueue),
              (QStringList{u"R:1"_s, u"A:2"_s, u"C:3"_s, u"D:3"_s, u"B:2"_s}));
    EXPECT_EQ(queueIds(f.tables.BookQueue),
              (QStringList{u"R:1"_s, u"A:2"_s, u"B:2"_s, u"C:3"_s, u"D:3"_s}));
    EXPECT_EQ(f.tables.G(), 3);
    for (qint32 j = 1; j <= f.tables.Q(); ++j)
        EXPECT_EQ(f.tables.BookQueue[size_t(j)].Position, j);
}

TEST(BookTables, NamesakesAreToldApartInTheIndex)
{
    BookFixture f;
    f.load(uR"(
0 @R@ INDI
1 NAME Jan /Kowalski/
1 BIRT
2 DATE 1 JAN 1900
1 FAMS @F1@
0 @W@ INDI
1 NAME Anna /Zając/
1 FAMS @F1@
0 @S1@ INDI
1 NAME Jan /Kowalski/
1 BIRT
2 DATE 5 MAY 1920
1 FAMC @F1@
0 @S2@ INDI
1 NAME Jan /Kowalski/
1 BIRT
2 DATE 1 JAN 1900
1 FAMC @F1@
0 @S3@ INDI
1 NAME Piotr /Kowalski/
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @R@
1 WIFE @W@
1 CHIL @S1@
1 CHIL @S2@
1 CHIL @S3@)"_s);
    f.prepare(u"R"_s);
    const PersonRecord &r = f.tables.person(u"R"_s);
    const PersonRecord &s1 = f.tables.person(u"S1"_s);
    const PersonRecord &s2 = f.tables.person(u"S2"_s);
    const PersonRecord &s3 = f.tables.person(u"S3"_s);
    EXPECT_EQ(r.IndexKey, u"Kowalski Jan"_s);
    EXPECT_EQ(r.IndexLabel, u"Kowalski Jan (ur. 1900-01-1)"_s);
    EXPECT_EQ(s1.IndexLabel, u"Kowalski Jan (ur. 1920-05-5)"_s);
    // The same birth date as the first: the number it gets instead.
    EXPECT_EQ(s2.IndexLabel, u"Kowalski Jan (nr 4)"_s);
    EXPECT_EQ(s2.BookNumber, 4);
    EXPECT_TRUE(r.HasNamesake && s1.HasNamesake && s2.HasNamesake);
    EXPECT_FALSE(s3.HasNamesake);
    EXPECT_EQ(s3.IndexLabel, u"Kowalski Piotr (nr 5)"_s);
    EXPECT_FALSE(f.tables.person(u"W"_s).HasNamesake);
}

TEST(BookTables, APersonReachedAlongTwoLinesCollectsItsDescendantsOnce)
{
    BookFixture f;
    f.load(cousinMarriage());
    f.prepare(u"R"_s);
    // K occurs under both parents; only its first occurrence collects G.
    EXPECT_EQ(queueIds(f.tables.CollectedQueue),
              (QStringList{u"R:1"_s, u"A:2"_s, u"A1:3"_s, u"K:4"_s, u"G:5"_s, u"B:2"_s,
                           u"B1:3"_s, u"K:4"_s}));
    EXPECT_EQ(f.tables.distinctPersons(), 7);
    const std::vector<qint32> expected{0, 1, 2, 2, 1, 1};
    EXPECT_EQ(f.tables.distinctByGeneration(), expected);
    EXPECT_FALSE(f.tables.hasCycles());
    // Every descendant has a number, also the cousins married to each other.
    for (const QString id : {u"R"_s, u"A"_s, u"B"_s, u"A1"_s, u"B1"_s, u"K"_s, u"G"_s})
        EXPECT_GT(f.number(id), 0) << id.toStdString();
}

TEST(BookTables, ACollapsedPedigreeGrowsWithTheLinksNotThePaths)
{
    // Twenty generations in which every couple's child marries its cousin:
    // the lines of descent double with each generation, the links do not.
    QString records = u"0 @R@ INDI\n1 NAME Roman /Nowak/\n1 SEX M\n1 FAMS @FR@\n"
                      "0 @FR@ FAM\n1 HUSB @R@\n1 CHIL @A0@\n1 CHIL @B0@\n"_s;
    const int generations = 20;
    for (int g = 0; g < generations; ++g) {
        const QString n = QString::number(g);
        const QString next = QString::number(g + 1);
        records += u"0 @A%1@ INDI\n1 NAME Adam /Nowak/\n1 SEX M\n1 FAMS @F%1@\n"_s.arg(n);
        records += u"0 @B%1@ INDI\n1 NAME Ewa /Nowak/\n1 SEX F\n1 FAMS @F%1@\n"_s.arg(n);
        records += u"0 @F%1@ FAM\n1 HUSB @A%1@\n1 WIFE @B%1@\n1 CHIL @A%2@\n1 CHIL @B%2@\n"_s
                       .arg(n, next);
    }
    BookFixture f;
    f.load(records);
    f.prepare(u"R"_s);
    EXPECT_LT(f.tables.Q(), 6 * generations);
    EXPECT_EQ(f.tables.distinctPersons(), 1 + 2 * (generations + 1));
    EXPECT_EQ(f.tables.G(), generations + 2);
}

TEST(BookTables, ACycleOfDescentEndsTheCollection)
{
    // A is recorded as the child of its own grandson.
    BookFixture f;
    f.load(uR"(
0 @R@ INDI
1 NAME Roman /Nowak/
1 FAMS @F1@
0 @A@ INDI
1 NAME Adam /Nowak/
1 FAMS @F2@
0 @B@ INDI
1 NAME Bogdan /Nowak/
1 FAMS @F3@
0 @F1@ FAM
1 HUSB @R@
1 CHIL @A@
0 @F2@ FAM
1 HUSB @A@
1 CHIL @B@
0 @F3@ FAM
1 HUSB @B@
1 CHIL @A@)"_s);
    f.tables.reset();
    const Lookups lookups = f.tables.lookups(f.g);
    const std::vector<QStringList> cycles = f.tables.ZbierzPotomkow(lookups, u"R"_s, true);
    ASSERT_EQ(cycles.size(), 1u);
    EXPECT_EQ(cycles.front(), (QStringList{u"A"_s, u"B"_s, u"A"_s}));
    EXPECT_EQ(queueIds(f.tables.BookQueue), (QStringList{u"R:1"_s, u"A:2"_s, u"B:3"_s, u"A:4"_s}));
    EXPECT_TRUE(f.tables.hasCycles());
}

TEST(BookTables, ChildrenAndSpousesMissingFromTheFileAddNobody)
{
    BookFixture f;
    f.load(uR"(
0 @R@ INDI
1 NAME Roman /Nowak/
1 SEX M
1 FAMS @F1@
0 @A@ INDI
1 NAME Adam /Nowak/
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @R@
1 WIFE @NIKT@
1 CHIL @A@
1 CHIL @BRAK@)"_s);
    f.prepare(u"R"_s);
    EXPECT_EQ(f.tables.BookPersons.size(), 3u); // R, A and the spare
    EXPECT_EQ(queueIds(f.tables.BookQueue), (QStringList{u"R:1"_s, u"A:2"_s, u"BRAK:2"_s}));
    EXPECT_EQ(f.tables.person(u"BRAK"_s).Id, QString()); // the spare answers
}

} // namespace
