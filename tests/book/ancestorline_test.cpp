// The line of ancestors after a descendant's name, and the generation page on
// which each person of an HTML book is told.

#include "bookfixture.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Józef Kowalski (rolnik) and Wanda; their son Piotr and his wife Maria; Piotr's
// children Anna (married to Adam Nowak, with their son Jan) and Tomasz
// (married to Zofia, without children).
const QString Kowalscy = uR"(
0 @J0@ INDI
1 NAME Józef /Kowalski/
1 SEX M
1 OCCU rolnik
1 FAMS @F1@
0 @W0@ INDI
1 NAME Wanda /Lis/
1 SEX F
1 FAMS @F1@
0 @P@ INDI
1 NAME Piotr /Kowalski/
1 SEX M
1 OCCU kowal
1 FAMC @F1@
1 FAMS @F2@
0 @M1@ INDI
1 NAME Maria /Kos/
1 SEX F
1 FAMS @F2@
0 @A@ INDI
1 NAME Anna /Kowalska/
1 SEX F
1 FAMC @F2@
1 FAMS @F3@
0 @T@ INDI
1 NAME Tomasz /Kowalski/
1 SEX M
1 FAMC @F2@
1 FAMS @F4@
0 @X@ INDI
1 NAME Adam /Nowak/
1 SEX M
1 FAMS @F3@
0 @N@ INDI
1 NAME Jan /Nowak/
1 SEX M
1 OCCU stolarz
1 FAMC @F3@
0 @Z@ INDI
1 NAME Zofia /Wilk/
1 SEX F
1 FAMS @F4@
0 @F1@ FAM
1 HUSB @J0@
1 WIFE @W0@
1 CHIL @P@
0 @F2@ FAM
1 HUSB @P@
1 WIFE @M1@
1 CHIL @A@
1 CHIL @T@
0 @F3@ FAM
1 HUSB @X@
1 WIFE @A@
1 CHIL @N@
0 @F4@ FAM
1 HUSB @T@
1 WIFE @Z@)"_s;

struct LineCase {
    const char16_t *id;
    bool Zawod;
    const char16_t *expected;
};

void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.id).toStdString() << (c.Zawod ? " with occupations" : "");
}

class AncestorLine : public testing::TestWithParam<LineCase> {};

TEST_P(AncestorLine, NamesTheAncestorsInTheGenitive)
{
    const LineCase &c = GetParam();
    BookFixture f;
    f.settings.Zawod = c.Zawod;
    f.load(Kowalscy);
    f.prepare(u"J0"_s);
    EXPECT_EQ(f.narrative->Przodkowie(QString::fromUtf16(c.id)), QString::fromUtf16(c.expected));
}

// The ancestor's surname is Kowalski: parents bearing it exactly are named by
// their given names, the others (Kowalska too) in full.
const LineCase Lines[] = {
    {u"J0", true, u"(rolnik) "},
    {u"J0", false, u""},
    {u"P", true, u"(kowal, potomek Józefa) "},
    {u"P", false, u"(potomek Józefa) "},
    {u"A", true, u"(potomkini Piotra, Józefa) "},
    {u"T", true, u"(potomek Piotra, Józefa) "},
    {u"N", true, u"(stolarz, potomek Anny Kowalskiej, Piotra, Józefa) "},
    {u"N", false, u"(potomek Anny Kowalskiej, Piotra, Józefa) "},
    {u"X", true, u""}, // a spouse, not a descendant
};
INSTANTIATE_TEST_SUITE_P(Kowalscy, AncestorLine, testing::ValuesIn(Lines));

TEST(AncestorLine, FollowsTheParentCollectedFirst)
{
    BookFixture f;
    f.load(cousinMarriage());
    f.prepare(u"R"_s);
    EXPECT_EQ(f.narrative->Przodkowie(u"K"_s), u"(potomek Antoniego, Adama, Romana) "_s);
    EXPECT_EQ(f.narrative->Przodkowie(u"G"_s), u"(potomkini Karola, Antoniego, Adama, Romana) "_s);
    EXPECT_EQ(f.narrative->Przodkowie(u"B1"_s), u"(potomkini Beaty, Romana) "_s);
}

TEST(AncestorLine, AWomanAncestorAndHerDaughters)
{
    BookFixture f;
    f.load(uR"(
0 @A@ INDI
1 NAME Anna /Kowalska/
1 SEX F
1 FAMS @F1@
0 @E@ INDI
1 NAME Ewa /Kowalska/
1 SEX F
1 FAMC @F1@
1 FAMS @F2@
0 @K@ INDI
1 NAME Kamil /Kowalski/
1 SEX M
1 FAMC @F2@
0 @F1@ FAM
1 WIFE @A@
1 CHIL @E@
0 @F2@ FAM
1 WIFE @E@
1 CHIL @K@)"_s);
    f.prepare(u"A"_s);
    EXPECT_EQ(f.narrative->Przodkowie(u"K"_s), u"(potomek Ewy, Anny) "_s);
}

TEST(AncestorLine, ACycleOfDescentEnds)
{
    // A is recorded as the child of its own son B as well as of R.
    BookFixture f;
    f.load(uR"(
0 @R@ INDI
1 NAME Roman /Nowak/
1 SEX M
1 FAMS @F1@
0 @A@ INDI
1 NAME Adam /Nowak/
1 SEX M
1 FAMC @F3@
1 FAMS @F2@
0 @B@ INDI
1 NAME Bogdan /Nowak/
1 SEX M
1 FAMC @F2@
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
    f.prepare(u"R"_s);
    ASSERT_TRUE(f.tables.hasCycles());
    // A's parent in the book is R, whose family comes first; the line ends.
    EXPECT_EQ(f.narrative->Przodkowie(u"B"_s), u"(potomek Adama, Romana) "_s);
    EXPECT_EQ(f.narrative->Przodkowie(u"A"_s), u"(potomek Romana) "_s);
}

// --- The generation page of a person --------------------------------------------

struct PageCase {
    const char16_t *id;
    qint16 page;
    const char *why;
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.id).toStdString() << ": " << c.why;
}

class GenerationPage : public testing::TestWithParam<PageCase> {};

TEST_P(GenerationPage, IsWhereThePersonIsTold)
{
    const PageCase &c = GetParam();
    BookFixture f;
    f.load(Kowalscy);
    f.prepare(u"J0"_s, BookFormatKind::Html);
    EXPECT_EQ(f.narrative->DajPokolenie(QString::fromUtf16(c.id)), c.page);
}

const PageCase Pages[] = {
    {u"J0", 1, "the ancestor"},
    {u"W0", 1, "the ancestor's wife"},
    {u"A", 3, "a descendant with children: her own entry"},
    {u"X", 3, "her husband, told with her"},
    {u"T", 2, "a descendant without children: his parents' list"},
    {u"Z", 2, "his wife, told with him"},
    {u"N", 3, "the youngest, in his parents' list"},
    {u"NIKT", 0, "nobody of the book"},
};
INSTANTIATE_TEST_SUITE_P(Kowalscy, GenerationPage, testing::ValuesIn(Pages));

TEST(GenerationPage, EdgesOfTheRule)
{
    {
        // An ancestor without children is told nowhere.
        BookFixture f;
        f.load(u"0 @R@ INDI\n1 NAME Roman /Nowak/\n1 SEX M"_s);
        f.prepare(u"R"_s, BookFormatKind::Html);
        EXPECT_EQ(f.narrative->DajPokolenie(u"R"_s), 0);
    }
    {
        // A family without a wife: the empty id matches nothing.
        BookFixture f;
        QString records = Kowalscy;
        records.replace(u"1 HUSB @X@\n1 WIFE @A@"_s, u"1 WIFE @A@"_s);
        f.load(records);
        f.prepare(u"J0"_s, BookFormatKind::Html);
        EXPECT_EQ(f.narrative->DajPokolenie(u"A"_s), 3);
        EXPECT_EQ(f.narrative->DajPokolenie(u""_s), 0);
    }
    {
        // Met twice, the earliest generation wins.
        BookFixture f;
        f.load(cousinMarriage());
        f.prepare(u"R"_s, BookFormatKind::Html);
        EXPECT_EQ(f.narrative->DajPokolenie(u"K"_s), 4);
        EXPECT_EQ(f.narrative->DajPokolenie(u"G"_s), 4);
    }
}

// Where links lead: to the page and the anchor that are written.
TEST(PersonLinks, LeadToAnAnchorThatIsWritten)
{
    BookFixture f;
    f.load(Kowalscy);
    f.prepare(u"J0"_s, BookFormatKind::Html);
    f.narrative->planPlaces();
    const struct {
        const char16_t *id;
        qint32 page;
        bool anchored;
    } expected[] = {
        {u"J0", 1, true}, {u"W0", 1, true}, {u"P", 2, true}, {u"M1", 2, true}, {u"A", 3, true},
        {u"X", 3, true},  {u"T", 2, true},  {u"Z", 2, true}, {u"N", 3, true},  {u"NIKT", 1, false},
    };
    for (const auto &e : expected) {
        const QString id = QString::fromUtf16(e.id);
        const PersonLink link = f.narrative->linkTo(id);
        EXPECT_EQ(link.anchored, e.anchored) << id.toStdString();
        if (e.anchored)
            EXPECT_EQ(link.page, e.page) << id.toStdString();
    }
}

TEST(PersonLinks, APrivateEntryHasNoAnchor)
{
    // Anna and her husband are living: with the living hidden her entry is
    // private, so nothing links to her and her son is not told either.
    BookFixture f;
    f.settings.UkryjZyjacych = true;
    QString records = Kowalscy;
    for (const QString id : {u"J0"_s, u"W0"_s, u"P"_s, u"M1"_s, u"T"_s, u"Z"_s})
        records.replace(u"0 @"_s + id + u"@ INDI\n"_s, u"0 @"_s + id + u"@ INDI\n1 DEAT Y\n"_s);
    f.load(records);
    f.prepare(u"J0"_s, BookFormatKind::Html);
    f.narrative->planPlaces();
    EXPECT_FALSE(f.narrative->linkTo(u"A"_s).anchored);
    EXPECT_FALSE(f.narrative->linkTo(u"X"_s).anchored);
    EXPECT_FALSE(f.narrative->linkTo(u"N"_s).anchored);
    EXPECT_TRUE(f.narrative->linkTo(u"T"_s).anchored);
}

} // namespace
