// The marriages of a person: the wedding's date and place, the verb and the
// spouse's name, occupation, parents and short life, the later marriages with
// their ordinals, and the heading of each family's children.

#include "bookfixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Jan Kowalski married Anna Nowak on 5 May 1920 in Kraków; her parents are
// Józef and Maria Nowak, she was born on 3 February 1899.
const QString Wedding = uR"(
0 @J@ INDI
1 NAME Jan /Kowalski/
1 SEX M
1 FAMS @F1@
0 @A@ INDI
1 NAME Anna /Nowak/
1 SEX F
1 BIRT
2 DATE 3 FEB 1899
1 FAMC @F0@
1 FAMS @F1@
0 @P@ INDI
1 NAME Józef /Nowak/
1 SEX M
1 FAMS @F0@
0 @M@ INDI
1 NAME Maria /Nowak/
1 SEX F
1 FAMS @F0@
0 @S1@ SOUR
1 TITL Księga ślubów
0 @F0@ FAM
1 HUSB @P@
1 WIFE @M@
1 CHIL @A@
0 @F1@ FAM
1 HUSB @J@
1 WIFE @A@
1 MARR
2 DATE 5 MAY 1920
2 PLAC Kraków
2 SOUR @S1@)"_s;

// A second wife of Jan, Zofia Wiśniewska, without any data.
const char16_t SecondWedding[] = uR"(
0 @Z@ INDI
1 NAME Zofia /Wiśniewska/
1 SEX F
1 FAMS @F2@
0 @F2@ FAM
1 HUSB @J@
1 WIFE @Z@)";



// One rendering of marriages. change edits the loaded records before rendering, of names whose
// marriages are told, and more holds record lines appended to Wedding.
struct MarriageCase {
    const char *what;
    // Runs after load, so it edits parsed records, where dates read like 1920-05, not the GEDCOM
    // text.
    void (*change)(BookFixture &); // after the genealogy is read
    const char16_t *of; // whose marriages
    const char16_t *expected;
    // Read after the wedding: lines that come first belong to the family F1.
    const char16_t *more = u"";
};

void PrintTo(const MarriageCase &c, std::ostream *os)
{
    *os << c.what;
}

// The marriages of the person, in the book of which it is the ancestor.
QString marriagesOf(BookFixture &f, const QString &id, bool full = true)
{
    // The format comes from settings.TypRap, so each test sets TypRap first. full is passed to
    // OpisMalzRTF; the RTF tests below show that false gives the further indented layout.
    f.prepare(id, formatFromTypRap(f.settings.TypRap));
    return f.narrative->OpisMalzRTF(id, full);
}

class MarriageText : public testing::TestWithParam<MarriageCase> {};

TEST_P(MarriageText, ReadsAsPolishSentences)
{
    const MarriageCase &c = GetParam();
    BookFixture f;
    f.settings.TypRap = u"txt"_s;
    // Wedding ends without a newline and with F1 as its last record. more must therefore start
    // with a newline, and lines it adds before its next 0 record extend F1.
    f.load(Wedding + QString::fromUtf16(c.more));
    c.change(f);
    EXPECT_EQ(marriagesOf(f, QString::fromUtf16(c.of)), QString::fromUtf16(c.expected));
}

// Read as is, Wedding opens with the church date and place. Then comes the spouse in the
// accusative, with her parents and her birth. The later cases remove these parts one at a time.
const MarriageCase Weddings[] = {
    {"date, place, parents, birth", [](BookFixture &) {}, u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. "},
    {"a year alone", [](BookFixture &f) {
         // A year alone, with the place cleared, opens the sentence with W 1920 roku and names no
         // place.
         f.family(u"F1"_s).MarriageDate = u"1920"_s;
         f.family(u"F1"_s).MarriagePlace.clear();
     },
     u"J",
     u"\r\n\r\nW 1920 roku Jan poślubił Annę Nowak, córkę Józefa Nowaka i Marii Nowak, urodzoną 3 "
     u"lutego 1899 roku. "},
    {"a month", [](BookFixture &f) { f.family(u"F1"_s).MarriageDate = u"1920-05"_s; }, u"J",
     u"\r\n\r\nW maju 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. "},
    {"about a year keeps its qualifier", [](BookFixture &f) {
         // The qualifier is written before the year and capitalised at the start of the sentence.
         f.family(u"F1"_s).MarriageDate = u"1920"_s;
         f.family(u"F1"_s).MarriageDateQualifier = u"około "_s;
     },
     u"J",
     u"\r\n\r\nOkoło 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa Nowaka "
     u"i Marii Nowak, urodzoną 3 lutego 1899 roku. "},
    {"a place without a date", [](BookFixture &f) { f.family(u"F1"_s).MarriageDate.clear(); },
     u"J",
     u"\r\n\r\nJan poślubił Annę Nowak, córkę Józefa Nowaka i Marii Nowak, urodzoną 3 lutego 1899 "
     u"roku. "},
    {"a civil marriage only", [](BookFixture &f) {
         // With no church date or place, the civil date and place are used instead.
         FamilyRecord &F = f.family(u"F1"_s);
         F.MarriageDate.clear();
         F.MarriagePlace.clear();
         F.CivilDate = u"1920-06-01"_s;
         F.CivilPlace = u"Tarnów"_s;
     },
     u"J",
     u"\r\n\r\nDnia 1 czerwca 1920 roku w miejscowości Tarnów, Jan poślubił Annę Nowak, córkę "
     u"Józefa Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. "},
    {"church and civil: the church one", [](BookFixture &f) {
         // The civil wedding is added alongside the church one, yet the expected text keeps the
         // church date and place.
         f.family(u"F1"_s).CivilDate = u"1920-06-01"_s;
         f.family(u"F1"_s).CivilPlace = u"Tarnów"_s;
     },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. "},
    {"the mother unknown", [](BookFixture &f) { f.family(u"F0"_s).WifeId.clear(); }, u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka, urodzoną 3 lutego 1899 roku. "},
    {"the father unknown", [](BookFixture &f) { f.family(u"F0"_s).HusbandId.clear(); }, u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Marii "
     u"Nowak, urodzoną 3 lutego 1899 roku. "},
    {"parents without names", [](BookFixture &f) {
         // With both parents nameless, the whole parents phrase is dropped rather than left as an
         // empty córkę.
         for (const QString id : {u"P"_s, u"M"_s}) {
             f.person(id).FirstName.clear();
             f.person(id).Surname.clear();
         }
     },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, urodzoną 3 "
     u"lutego 1899 roku. "},
    {"no parents, no birth", [](BookFixture &f) {
         // Clearing F0's children leaves Anna without parents. With her birth also cleared, no
         // clause follows her name.
         f.family(u"F0"_s).ChildIds.clear();
         f.person(u"A"_s).BirthDate.clear();
     },
     u"J", u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak. "},
    {"no parents, no birth, a death", [](BookFixture &f) {
         f.family(u"F0"_s).ChildIds.clear();
         f.person(u"A"_s).BirthDate.clear();
         // With neither parents nor birth to describe, her death is told in a sentence of its own.
         f.person(u"A"_s).DeathDate = u"1950-05-05"_s;
     },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak. \r\nAnna "
     u"zmarła dnia 5 maja 1950 roku."},
    {"parents, no birth", [](BookFixture &f) { f.person(u"A"_s).BirthDate.clear(); }, u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka i Marii Nowak. "},
    {"the spouse's occupation", [](BookFixture &f) { f.person(u"A"_s).Occupation = u"krawcowa"_s; },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak (krawcowa), "
     u"córkę Józefa Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. "},
    {"occupations not wanted", [](BookFixture &f) {
         f.person(u"A"_s).Occupation = u"krawcowa"_s;
         // The occupation is present, but with Zawod off it is left out of the text.
         f.settings.Zawod = false;
     },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. "},
    {"the wife's marriage", [](BookFixture &f) {
         // Jan has no parents, so his birth date and place form the only clause after his name, in
         // the masculine urodzonego.
         f.person(u"J"_s).BirthDate = u"1895-01-10"_s;
         f.person(u"J"_s).BirthPlace = u"Tarnów"_s;
     },
     u"A",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Anna poślubiła Jana Kowalskiego, "
     u"urodzonego 10 stycznia 1895 roku w miejscowości Tarnów. "},
    // The verb agrees with the person, "dziecko" with the spouse.
    {"a spouse of unknown sex", [](BookFixture &f) { f.person(u"A"_s).Sex.clear(); }, u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, dziecko "
     u"Józefa Nowaka i Marii Nowak, urodzone 3 lutego 1899 roku. "},
    {"two men", [](BookFixture &f) { f.person(u"A"_s).Sex = u"M"_s; }, u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowaka, syna Józefa "
     u"Nowaka i Marii Nowak, urodzonego 3 lutego 1899 roku. "},
    // The spouse is the other person of the family, whatever the sexes say.
    {"a husband of unknown sex", [](BookFixture &f) { f.person(u"J"_s).Sex.clear(); }, u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. "},
    {"husband and wife recorded the other way round", [](BookFixture &f) {
         // Swapping the two ids in F1 does not change whose marriage is told: Jan's spouse is
         // still Anna.
         std::swap(f.family(u"F1"_s).HusbandId, f.family(u"F1"_s).WifeId);
     },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. "},
    {"a second marriage", [](BookFixture &) {}, u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. \r\n\r\n\r\nJan zawarł drugi związek "
     u"małżeński i poślubił Zofię Wiśniewską. ",
     SecondWedding},
    // The last marriage first, still the second one.
    {"marriages in reverse order", [](BookFixture &f) { f.settings.OdwrMalz = true; },
     u"J",
     u"\r\n\r\nJan zawarł drugi związek małżeński i poślubił Zofię Wiśniewską. \r\n\r\n\r\nDnia 5 "
     u"maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa Nowaka i "
     u"Marii Nowak, urodzoną 3 lutego 1899 roku. ",
     SecondWedding},
    {"a third marriage of a woman", [](BookFixture &f) {
         f.person(u"J"_s).FirstName.clear(); // first husband: surname only
     },
     u"A",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Anna poślubiła Kowalskiego. "
     u"\r\n\r\n\r\nAnna zawarła drugi związek małżeński i poślubiła Adama Lisa. \r\n\r\n\r\nAnna "
     u"zawarła trzeci związek małżeński i poślubiła Piotra Wilka. ",
     uR"(
0 @A2@ INDI
1 NAME Adam /Lis/
1 SEX M
1 FAMS @F3@
0 @A3@ INDI
1 NAME Piotr /Wilk/
1 SEX M
1 FAMS @F4@
0 @F3@ FAM
1 HUSB @A2@
1 WIFE @A@
0 @F4@ FAM
1 HUSB @A3@
1 WIFE @A@)"},
};
// In the third-marriage case, Anna's own record lists only F1. The expected text still tells F3
// and F4, which name her as wife, with the ordinals drugi and trzeci.
INSTANTIATE_TEST_SUITE_P(Wedding, MarriageText, testing::ValuesIn(Weddings));

// The children of the family: a heading with the parents' given names in the
// genitive, then the list.
const MarriageCase ChildrenHeadings[] = {
    {"both parents", [](BookFixture &f) {
         // Anna's birth and parents are removed, so the marriage sentence ends at her name. The
         // heading then names both parents' given names in the genitive.
         f.person(u"A"_s).BirthDate.clear();
         f.family(u"F0"_s).ChildIds.clear();
     },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak. \r\n\r\nDzieci "
     u"z małżeństwa Jana i Anny:\r\n   (num 3)\t1. Syn Piotr Kowalski ",
     u"\n1 CHIL @C@\n0 @C@ INDI\n1 NAME Piotr /Kowalski/\n1 SEX M\n1 FAMC @F1@"},
    {"a list of no children", [](BookFixture &f) {
         // A ChildIds of only a comma names no child, so the heading is written with no list after
         // it.
         f.family(u"F1"_s).ChildIds = u","_s;
         f.person(u"A"_s).BirthDate.clear();
         f.family(u"F0"_s).ChildIds.clear();
     },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak. \r\n\r\nDzieci "
     u"z małżeństwa Jana i Anny:"},
    // Without a wife there is no marriage sentence; the wedding's date makes
    // a sentence of its own before the children.
    {"the wife unknown", [](BookFixture &f) {
         // With no wife there is no spouse: the date still makes a short sentence, and the heading
         // names only Jan.
         f.family(u"F1"_s).WifeId.clear();
     },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan zawarł związek małżeński. \r\n\r\n"
     u"Dzieci z małżeństwa Jana:\r\n   (num 2)\t1. Syn Piotr Kowalski ",
     u"\n1 CHIL @C@\n0 @C@ INDI\n1 NAME Piotr /Kowalski/\n1 SEX M\n1 FAMC @F1@"},
    {"a woman's husband unknown", [](BookFixture &f) { f.family(u"F1"_s).HusbandId.clear(); },
     u"A", u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Anna zawarła związek małżeński. "},
    {"the second wife unknown", [](BookFixture &f) {
         // For a later family without a wife, the ordinal moves into the short sentence: W 1925
         // roku Jan zawarł drugi związek małżeński.
         f.family(u"F2"_s).WifeId.clear();
         f.family(u"F2"_s).MarriageDate = u"1925"_s;
     },
     u"J",
     u"\r\n\r\nDnia 5 maja 1920 roku w miejscowości Kraków, Jan poślubił Annę Nowak, córkę Józefa "
     u"Nowaka i Marii Nowak, urodzoną 3 lutego 1899 roku. \r\n\r\n\r\nW 1925 roku Jan zawarł drugi "
     u"związek małżeński. ",
     SecondWedding},
    {"the wife unknown, no date", [](BookFixture &f) {
         // With neither wife nor date, nothing comes before the children's heading.
         f.family(u"F1"_s).WifeId.clear();
         f.family(u"F1"_s).MarriageDate.clear();
     },
     u"J", u"\r\n\r\nDzieci z małżeństwa Jana:\r\n   (num 2)\t1. Syn Piotr Kowalski ",
     u"\n1 CHIL @C@\n0 @C@ INDI\n1 NAME Piotr /Kowalski/\n1 SEX M\n1 FAMC @F1@"},
};
INSTANTIATE_TEST_SUITE_P(Children, MarriageText, testing::ValuesIn(ChildrenHeadings));

// --- The order of the marriages ---------------------------------------------------------

// Jan Kowalski's three marriages, recorded in this order, with the given
// wedding lines (empty: not dated).
QString threeWives(const char16_t *first, const char16_t *second, const char16_t *third)
{
    // Jan lists F1 to F3 in this order. Each pass adds wife Wi and family Fi, then appends the
    // given wedding lines to Fi, so an empty string leaves that marriage undated.
    QString records = u"0 @J@ INDI\n1 NAME Jan /Kowalski/\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F2@\n"
                      "1 FAMS @F3@\n"_s;
    const char16_t *wives[] = {u"Anna /Nowak/", u"Barbara /Lis/", u"Celina /Wilk/"};
    const char16_t *weddings[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        records += u"0 @W%1@ INDI\n1 NAME %2\n1 SEX F\n1 FAMS @F%1@\n"_s.arg(i + 1).arg(
            QString::fromUtf16(wives[i]));
        records += u"0 @F%1@ FAM\n1 HUSB @J@\n1 WIFE @W%1@\n"_s.arg(i + 1)
            + QString::fromUtf16(weddings[i]);
    }
    return records;
}

// The marriages as told, each as its ordinal (none for the first) and the
// wife's given name: "Barbarę, drugi Annę".
QString toldOrder(const QString &text)
{
    QStringList told;
    // The optional group captures the ordinal of a later marriage, and the second group captures
    // the wife's given name. Unicode properties let \w match letters such as ę, which these
    // accusative names end with. Only the masculine poślubił matches, which suffices for Jan.
    static const QRegularExpression marriage(
        u"(?:zawarł (\\w+) związek małżeński i )?poślubił (\\w+)"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = marriage.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        told.append(m.captured(1).isEmpty() ? m.captured(2)
                                            : m.captured(1) + u' ' + m.captured(2));
    }
    return told.join(u", "_s);
}

// The wedding lines of the three wives, the order toldOrder should return, and whether OdwrMalz is
// set.
struct OrderCase {
    const char *what;
    const char16_t *first;
    const char16_t *second;
    const char16_t *third;
    const char16_t *expected;
    bool reversed = false;
};

void PrintTo(const OrderCase &c, std::ostream *os)
{
    *os << c.what;
}

class MarriageOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(MarriageOrder, FollowsTheWeddings)
{
    const OrderCase &c = GetParam();
    BookFixture f;
    f.settings.TypRap = u"txt"_s;
    f.settings.OdwrMalz = c.reversed;
    f.load(threeWives(c.first, c.second, c.third));
    // Only the order of the marriages is compared, through toldOrder, not the sentences
    // themselves.
    EXPECT_EQ(toldOrder(marriagesOf(f, u"J"_s)), QString::fromUtf16(c.expected));
}

// Marriages are told by wedding date, not by file order, and dates of different precision compare
// within one year: MAY 1823 falls between 3 MAR and 20 DEC. An undated marriage stays right after
// the one before it in the file, and an undated first one stays first. A civil date dates a
// marriage that has no church date. The qualified years 1825, 1830 and 1835 sort as their years
// do. Reversed output keeps each marriage's own ordinal.
const OrderCase Orders[] = {
    {"in the file's order", u"1 MARR\n2 DATE 1820\n", u"1 MARR\n2 DATE 1830\n",
     u"1 MARR\n2 DATE 1840\n", u"Annę, drugi Barbarę, trzeci Celinę"},
    {"the earlier wedding recorded later", u"1 MARR\n2 DATE 1830\n",
     u"1 MARR\n2 DATE 13 NOV 1823\n", u"1 MARR\n2 DATE 1840\n",
     u"Barbarę, drugi Annę, trzeci Celinę"},
    {"days of one year", u"1 MARR\n2 DATE 20 DEC 1823\n", u"1 MARR\n2 DATE 3 MAR 1823\n",
     u"1 MARR\n2 DATE MAY 1823\n", u"Barbarę, drugi Celinę, trzeci Annę"},
    {"an undated one stays after the one before it", u"1 MARR\n2 DATE 1830\n", u"",
     u"1 MARR\n2 DATE 1823\n", u"Celinę, drugi Annę, trzeci Barbarę"},
    {"an undated first one stays first", u"", u"1 MARR\n2 DATE 1830\n",
     u"1 MARR\n2 DATE 1823\n", u"Annę, drugi Celinę, trzeci Barbarę"},
    {"none dated", u"", u"", u"", u"Annę, drugi Barbarę, trzeci Celinę"},
    {"a civil wedding dates its marriage", u"1 MARR\n2 DATE 1830\n",
     u"1 MARR\n2 CIVIL\n3 DATE 1825\n", u"", u"Barbarę, drugi Celinę, trzeci Annę"},
    {"about and before", u"1 MARR\n2 DATE ABT 1830\n", u"1 MARR\n2 DATE BEF 1825\n",
     u"1 MARR\n2 DATE AFT 1835\n", u"Barbarę, drugi Annę, trzeci Celinę"},
    // Written last first, each with its own ordinal.
    {"reversed", u"1 MARR\n2 DATE 1830\n", u"1 MARR\n2 DATE 1823\n",
     u"1 MARR\n2 DATE 1840\n", u"trzeci Celinę, drugi Annę, Barbarę", true},
};
INSTANTIATE_TEST_SUITE_P(Weddings, MarriageOrder, testing::ValuesIn(Orders));

// --- RTF and HTML -------------------------------------------------------------------

TEST(MarriageRtf, TheSpouseHasAnIndexEntryAndTheWeddingASourceMark)
{
    BookFixture f;
    f.settings.TypRap = u"rtf"_s;
    f.load(Wedding);
    f.person(u"A"_s).BirthDate.clear();
    f.family(u"F0"_s).ChildIds.clear();
    // In RTF, the spouse gets a hidden index entry, surname first, before the paragraph. The
    // wedding's source leaves a superscript 1 after the verb.
    EXPECT_EQ(marriagesOf(f, u"J"_s),
              u"{\\f36\\fs22\\lbr3\\insrsid1779615 \\line }{\\v {\\xe {\\v {\\f0\\fs20 Nowak Anna}}}}"
              "{\\f0\\fs22 \\par }\\pard\\li557\\fi0 {\\ql \\f0\\fs22 Dnia 5 maja 1920 roku w "
              "miejscowo\\u347\\'3fci Krak\\u243\\'3fw, Jan po\\u347\\'3flubi\\u322\\'3f{\\super 1} "
              "Ann\\u281\\'3f Nowak{. }}"_s);
    // The notes collect the mark's number and the title of source S1, in that order.
    EXPECT_EQ(f.notes.entries(), (QStringList{u"1"_s, u"Księga ślubów"_s}));
}

TEST(MarriageRtf, AChildsMarriageIsIndentedFurther)
{
    BookFixture f;
    f.settings.TypRap = u"rtf"_s;
    f.settings.WastawZrodla = false;
    f.load(Wedding);
    f.person(u"A"_s).BirthDate.clear();
    f.family(u"F0"_s).ChildIds.clear();
    // With WastawZrodla off, the source mark is gone. With full false, tab stops and a hanging
    // indent replace the plain left indent, and the sentence starts after a further tab.
    EXPECT_EQ(marriagesOf(f, u"J"_s, false),
              u"{\\f36\\fs22\\lbr3\\insrsid1779615 \\line }{\\v {\\xe {\\v {\\f0\\fs20 Nowak Anna}}}}"
              "{\\f0\\fs22 \\par}\\pard\\tqr \\tx989\\tql \\tx1061\\tqr \\tx1853\\tql \\tx1997"
              "\\li1997\\fi-1997 {\\f0\\fs22 \\tab}{\\f0\\fs22 \\tab}{\\f0\\fs22 \\tab}{\\ql \\f0\\fs22 "
              "\\tab Dnia 5 maja 1920 roku w miejscowo\\u347\\'3fci Krak\\u243\\'3fw, Jan "
              "po\\u347\\'3flubi\\u322\\'3f Ann\\u281\\'3f Nowak{. }}"_s);
}

TEST(MarriageHtml, TheSpouseIsAnAnchorAndNamesAreEscaped)
{
    BookFixture f;
    f.settings.TypRap = u"htm"_s;
    f.load(Wedding);
    f.person(u"A"_s).BirthDate.clear();
    f.person(u"A"_s).Occupation = u"szwaczka & krawcowa"_s;
    f.family(u"F0"_s).ChildIds.clear();
    f.family(u"F1"_s).MarriagePlace = u"Kraków <Podgórze>"_s;
    // The spouse becomes an anchor named by her id, with her name in bold. The & in the occupation
    // and the angle brackets in the place are escaped as HTML entities.
    EXPECT_EQ(marriagesOf(f, u"J"_s),
              u"<BR>Dnia 5 maja 1920 roku w miejscowości Kraków &lt;Podgórze&gt;, Jan poślubił"
              "<a name='A'><b> Annę Nowak</b></a> (szwaczka &amp; krawcowa). "_s);
}

} // namespace
