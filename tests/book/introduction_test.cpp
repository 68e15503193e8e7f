// The introduction of the book: the ancestor, the generations below, the
// descendants and in-laws, men and women, the living with the oldest and the
// youngest, the dates and photographs, with Polish plural forms throughout.

#include "bookfixture.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the queue entry that DajWstep is given for the book's ancestor. The id is kept as given,
// and the person's index is looked up by that id through the lookups, so the records must be
// loaded before this is called.
BookQueueEntry ancestorEntry(BookFixture &f, const QString &id)
{
    BookQueueEntry R;
    R.Id = id;
    R.PersonIndex = f.lookups->ZnajdzO(id, false);
    return R;
}

// Renders only the introduction for the book of the given ancestor. prepare runs first, with the
// ancestor and the kind, before the format and narrative are used. Places are planned only for
// formats that link persons, as in the HTML test below. The photograph count goes straight to
// DajWstep.
QString introduction(BookFixture &f, const QString &ancestor,
                     BookFormatKind kind = BookFormatKind::Txt, qint32 photographs = 0)
{
    f.prepare(ancestor, kind);
    if (f.format->linksPersons())
        f.narrative->planPlaces();
    return f.narrative->DajWstep(ancestorEntry(f, ancestor), photographs);
}

// Jan Kowalski (1832–1898) and Marianna; their son Józef and his wife
// Katarzyna; Józef's children Andrzej and Zofia. All of them dead.
const QString Kowalscy = uR"(
0 @J@ INDI
1 NAME Jan /Kowalski/
1 SEX M
1 BIRT
2 DATE 12 MAR 1832
1 DEAT
2 DATE 3 NOV 1898
1 FAMS @F1@
0 @M@ INDI
1 NAME Marianna /Wiśniewska/
1 SEX F
1 DEAT
2 DATE 14 FEB 1865
1 FAMS @F1@
0 @O@ INDI
1 NAME Józef /Kowalski/
1 SEX M
1 BIRT
2 DATE 2 SEP 1856
1 DEAT
2 DATE 17 JAN 1921
1 FAMC @F1@
1 FAMS @F2@
0 @K@ INDI
1 NAME Katarzyna /Nowak/
1 SEX F
1 BIRT
2 DATE 25 NOV 1860
1 DEAT
2 DATE 30 MAR 1930
1 FAMS @F2@
0 @A@ INDI
1 NAME Andrzej /Kowalski/
1 SEX M
1 BIRT
2 DATE 30 NOV 1882
1 DEAT
2 DATE 14 FEB 1951
1 FAMC @F2@
0 @Z@ INDI
1 NAME Zofia /Kowalska/
1 SEX F
1 BIRT
2 DATE 15 MAY 1885
1 DEAT Y
1 FAMC @F2@
0 @F1@ FAM
1 HUSB @J@
1 WIFE @M@
1 CHIL @O@
0 @F2@ FAM
1 HUSB @O@
1 WIFE @K@
1 CHIL @A@
1 CHIL @Z@)"_s;

// From Jan: 1 child (Józef) and 2 grandchildren make 3 descendants, and Marianna and Katarzyna are
// the 2 in-laws, so 6 persons with 3 of each sex. The dates count each dated birth and death. Jan,
// Józef, Katarzyna and Andrzej have 2 each, and Marianna's death and Zofia's birth add 1 each,
// making 10; Zofia's DEAT Y carries no date. No one is living, so no sentence on the living
// appears.
TEST(Introduction, ABookOfTheDead)
{
    BookFixture f;
    f.load(Kowalscy);
    EXPECT_EQ(introduction(f, u"J"_s),
              u"\r\n\r\nOpracowanie to przedstawia wykaz potomków i powinowatych naszego przodka Jana "
              "Kowalskiego. Przeżył on 66 lat, będąc protoplastą dla 1 dziecka i 2 wnuków. W sumie "
              "są to 3 osoby będące bezpośrednimi potomkami Jana i 2 związanych z nimi powinowatych. "
              "\r\nW całej księdze wspomniano 6 postaci mających związek z rodziną. Liczba kobiet i "
              "mężczyzn jest taka sama i wynosi 3. \r\n\r\nW księdze tej zapisano 10 dat."_s);
}

// Anna Nowak (born 1950) and Piotr Lis (1948–2010) with their daughter Ewa.
const QString Nowakowie = uR"(
0 @A@ INDI
1 NAME Anna /Nowak/
1 SEX F
1 BIRT
2 DATE 1 JUN 1950
1 FAMS @F1@
0 @P@ INDI
1 NAME Piotr /Lis/
1 SEX M
1 BIRT
2 DATE 10 FEB 1948
1 DEAT
2 DATE 2010
1 FAMS @F1@
0 @E@ INDI
1 NAME Ewa /Lis/
1 SEX F
1 BIRT
2 DATE 3 MAR 1975
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @P@
1 WIFE @A@
1 CHIL @E@)"_s;

// Anna has no death, so she is called an ancestor in the present tense instead of being given a
// lifespan. Piotr's death leaves Anna and Ewa as the 2 living: Anna is named the oldest and Ewa
// the youngest, with ages taken at the day the text states. There are 4 dates: three births and
// Piotr's death.
TEST(Introduction, ALivingWomanAncestor)
{
    BookFixture f;
    f.load(Nowakowie);
    EXPECT_EQ(introduction(f, u"A"_s),
              u"\r\n\r\nOpracowanie to przedstawia wykaz potomków i powinowatych naszej przodkini Anny "
              "Nowak. Jest ona protoplastką dla 1 dziecka. W sumie jest to 1 osoba będąca "
              "bezpośrednim potomkiem Anny i 1 związany z nimi powinowaty. \r\nW całej księdze "
              "wspomniano 3 postacie mające związek z rodziną. Kobiety stanowią przewagę w liczbie 2, "
              "w stosunku do 1 mężczyzny. \r\n\r\nNa dzień 13 grudnia 2026 roku mamy 2 żyjących "
              "członków rodziny, natomiast najstarszą z nich jest Anna Nowak - 76 lat. Najmłodsza "
              "Ewa Lis ma 51 lat. \r\n\r\nW księdze tej zapisano 4 daty."_s);
}

// Giving Anna a death puts the opening into the past tense with her lifespan of 80 years; only
// that sentence is checked.
TEST(Introduction, ADeadWomanAncestor)
{
    BookFixture f;
    QString records = Nowakowie;
    // The searched text includes the newline, so the DEAT lines are inserted as whole lines right
    // after her birth date.
    records.replace(u"2 DATE 1 JUN 1950\n"_s, u"2 DATE 1 JUN 1900\n1 DEAT\n2 DATE 5 JUN 1980\n"_s);
    f.load(records);
    EXPECT_TRUE(introduction(f, u"A"_s).contains(
        u"naszej przodkini Anny Nowak. Przeżyła ona 80 lat, będąc protoplastką dla 1 dziecka. "_s));
}

// With UkryjZyjacych set, the living are still counted, but the sentence ends after the count and
// no living person is named. The whole text is checked not to mention Ewa at all.
TEST(Introduction, TheLivingHiddenAreNotNamed)
{
    BookFixture f;
    f.settings.UkryjZyjacych = true;
    f.load(Nowakowie);
    const QString text = introduction(f, u"A"_s);
    EXPECT_TRUE(text.contains(
        u"\r\n\r\nNa dzień 13 grudnia 2026 roku mamy 2 żyjących członków rodziny. \r\n\r\nW księdze"_s))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"Ewa"_s));
}

// One variation of Ewa's record in Nowakowie: a description that names the case in test output,
// the record lines that replace hers, and a part that the introduction must contain.
struct YoungestCase {
    const char *what;
    const char16_t *daughter; // the lines of the daughter's record
    const char16_t *expected;
};

// Lets googletest print a case by its description instead of its raw bytes.
void PrintTo(const YoungestCase &c, std::ostream *os)
{
    *os << c.what;
}

class OldestAndYoungest : public testing::TestWithParam<YoungestCase> {};

// The searched block must match Ewa's lines exactly, including the trailing newline. Otherwise
// replace leaves the records unchanged and the case silently runs on the original daughter.
TEST_P(OldestAndYoungest, AreChosenAmongTheLivingWithADayOfBirth)
{
    const YoungestCase &c = GetParam();
    BookFixture f;
    QString records = Nowakowie;
    records.replace(u"1 NAME Ewa /Lis/\n1 SEX F\n1 BIRT\n2 DATE 3 MAR 1975\n"_s,
                    QString::fromUtf16(c.daughter));
    f.load(records);
    const QString text = introduction(f, u"A"_s);
    EXPECT_TRUE(text.contains(QString::fromUtf16(c.expected))) << text.toStdString();
}

// Each case changes only the daughter, so Anna stays the oldest living at 76. With no SEX line the
// expected text still reads Najmłodsza, and a son takes Najmłodszy. A month and year is read as
// the first day of that month, giving 6 months. A year-only birth keeps her from being named. A
// burial alone makes her dead, so the count drops to 1 and the sentence turns to jest nią.
const YoungestCase Youngest[] = {
    {"a daughter of unknown sex", u"1 NAME Ewa /Lis/\n1 BIRT\n2 DATE 3 MAR 1975\n",
     u"najstarszą z nich jest Anna Nowak - 76 lat. Najmłodsza Ewa Lis ma 51 lat. "},
    {"a son", u"1 NAME Marek /Lis/\n1 SEX M\n1 BIRT\n2 DATE 3 MAR 1975\n",
     u"najstarszą z nich jest Anna Nowak - 76 lat. Najmłodszy Marek Lis ma 51 lat. "},
    {"a month and year: its first day", u"1 NAME Ewa /Lis/\n1 SEX F\n1 BIRT\n2 DATE JUN 2026\n",
     u"Najmłodsza Ewa Lis ma 6 miesięcy. "},
    // With one person to choose from, the oldest is not named again as the
    // youngest.
    {"born today: neither", u"1 NAME Ewa /Lis/\n1 SEX F\n1 BIRT\n2 DATE 13 DEC 2026\n",
     u"mamy 2 żyjących członków rodziny, natomiast najstarszą z nich jest Anna Nowak - 76 lat. "
     u"\r\n\r\nW księdze"},
    {"a year alone: not chosen", u"1 NAME Ewa /Lis/\n1 SEX F\n1 BIRT\n2 DATE 1975\n",
     u"najstarszą z nich jest Anna Nowak - 76 lat. \r\n\r\nW księdze"},
    {"dead: not chosen, not counted",
     u"1 NAME Ewa /Lis/\n1 SEX F\n1 BIRT\n2 DATE 3 MAR 1975\n1 BURI\n2 PLAC Kraków\n",
     u"mamy 1 żyjącego członka rodziny, jest nią Anna Nowak - 76 lat. \r\n\r\nW księdze"},
};
INSTANTIATE_TEST_SUITE_P(Nowakowie, OldestAndYoungest, testing::ValuesIn(Youngest));

// --- Counts and their plural forms -------------------------------------------------------

// A woman ancestor without dates and her sons, each born in 1900: none of them
// can be living, the mother of men born then least of all.
QString mother(int sons)
{
    // Anna has no dates and her family names no husband, so the records hold only Anna and her
    // sons. Each son gets an id C1, C2 and so on, with a year-only birth, which gives exactly as
    // many dates as sons.
    QString records = u"0 @A@ INDI\n1 NAME Anna /Nowak/\n1 SEX F\n1 FAMS @F1@\n"
                      "0 @F1@ FAM\n1 WIFE @A@\n"_s;
    // The CHIL lines must follow the FAM header directly so that they belong to F1; the sons' own
    // records are written only after this loop.
    for (int i = 1; i <= sons; ++i)
        records += u"1 CHIL @C%1@\n"_s.arg(i);
    for (int i = 1; i <= sons; ++i)
        records += u"0 @C%1@ INDI\n1 NAME Jan /Nowak/\n1 SEX M\n1 BIRT\n2 DATE 1900\n1 FAMC @F1@\n"_s.arg(i);
    return records;
}

// Expected phrases for a mother with the given number of sons. The persons mentioned are the sons
// plus Anna, the men are the sons, the women number 1, and the dates are as many as the sons.
struct CountCase {
    int sons;
    const char16_t *children;
    const char16_t *sum;
    const char16_t *persons;
    const char16_t *sexes;
    const char16_t *dates;
};

void PrintTo(const CountCase &c, std::ostream *os)
{
    *os << c.sons << " sons";
}

class IntroductionCounts : public testing::TestWithParam<CountCase> {};

// The expected text is assembled from the case's phrases, so a case changes only how each count is
// worded. Nothing on the living appears, because no one in these records counts as living.
TEST_P(IntroductionCounts, TakeTheirPluralForms)
{
    const CountCase &c = GetParam();
    BookFixture f;
    f.load(mother(c.sons));
    EXPECT_EQ(introduction(f, u"A"_s),
              u"\r\n\r\nOpracowanie to przedstawia wykaz potomków i powinowatych naszej przodkini Anny "
              "Nowak. Jest ona protoplastką dla "_s
                  + QString::fromUtf16(c.children) + u". W sumie "_s + QString::fromUtf16(c.sum)
                  + u" Anny. \r\nW całej księdze wspomniano "_s
                  + QString::fromUtf16(c.persons) + u" związek z rodziną. "_s
                  + QString::fromUtf16(c.sexes) + u" \r\n\r\nW księdze tej zapisano "_s
                  + QString::fromUtf16(c.dates));
}

// Polish counting decides the forms: 1 takes the singular, numbers ending in 2 to 4 take the
// plural except 12 to 14, and all others take the genitive plural. So 21 sons give 21 osób but 22
// give 22 osoby. The persons, one more than the sons, give 22 and 23 postacie but 12 and 14
// postaci. From 2 sons on, children always read dzieci, and 1 kobiety stays singular throughout.
const CountCase Counts[] = {
    {1, u"1 dziecka", u"jest to 1 osoba będąca bezpośrednim potomkiem", u"2 postacie mające",
     u"Liczba kobiet i mężczyzn jest taka sama i wynosi 1.", u"1 datę."},
    {2, u"2 dzieci", u"są to 2 osoby będące bezpośrednimi potomkami", u"3 postacie mające",
     u"Mężczyźni stanowią przewagę w liczbie 2, w stosunku do 1 kobiety.", u"2 daty."},
    {4, u"4 dzieci", u"są to 4 osoby będące bezpośrednimi potomkami", u"5 postaci mających",
     u"Mężczyźni stanowią przewagę w liczbie 4, w stosunku do 1 kobiety.", u"4 daty."},
    {5, u"5 dzieci", u"jest to 5 osób będących bezpośrednimi potomkami", u"6 postaci mających",
     u"Mężczyźni stanowią przewagę w liczbie 5, w stosunku do 1 kobiety.", u"5 dat."},
    {11, u"11 dzieci", u"jest to 11 osób będących bezpośrednimi potomkami", u"12 postaci mających",
     u"Mężczyźni stanowią przewagę w liczbie 11, w stosunku do 1 kobiety.", u"11 dat."},
    {13, u"13 dzieci", u"jest to 13 osób będących bezpośrednimi potomkami", u"14 postaci mających",
     u"Mężczyźni stanowią przewagę w liczbie 13, w stosunku do 1 kobiety.", u"13 dat."},
    {21, u"21 dzieci", u"jest to 21 osób będących bezpośrednimi potomkami", u"22 postacie mające",
     u"Mężczyźni stanowią przewagę w liczbie 21, w stosunku do 1 kobiety.", u"21 dat."},
    {22, u"22 dzieci", u"są to 22 osoby będące bezpośrednimi potomkami", u"23 postacie mające",
     u"Mężczyźni stanowią przewagę w liczbie 22, w stosunku do 1 kobiety.", u"22 daty."},
};
INSTANTIATE_TEST_SUITE_P(Sons, IntroductionCounts, testing::ValuesIn(Counts));

// Cousins married to each other: their son K descends from R along two lines.
TEST(Introduction, CountsEachDescendantOnce)
{
    BookFixture f;
    f.load(cousinMarriage());
    // K is reached from Roman through both of his children's lines. The generation counts 2, 2, 1
    // and 1 still add up to the 6 in the sum, so K is counted once.
    const QString text = introduction(f, u"R"_s);
    EXPECT_TRUE(text.contains(
        u"Jest on protoplastą dla 2 dzieci, 2 wnuków, 1 prawnuka i 1 praprawnuka. W sumie jest to "
        "6 osób będących bezpośrednimi potomkami Romana. "_s))
        << text.toStdString();
}

// A line of descendants of the given length below Jan Nowak, each one the
// only child of the one before; the first of them married.
QString line(int generations)
{
    // P1 and his wife W come first. Each pass adds family Fg with Pg as husband and, except in the
    // last pass, the next man P(g+1) as its only child; his record carries FAMC Fg and FAMS
    // F(g+1). For example, line(3) gives P1, P2, P3 and W, so P1 has 2 descendants. The last man's
    // family has a husband only.
    QString records = u"0 @P1@ INDI\n1 NAME Jan /Nowak/\n1 SEX M\n1 FAMS @F1@\n"
                      "0 @W@ INDI\n1 NAME Ewa /Lis/\n1 SEX F\n1 FAMS @F1@\n"_s;
    for (int g = 1; g <= generations; ++g) {
        records += u"0 @F%1@ FAM\n1 HUSB @P%1@\n"_s.arg(g);
        if (g == 1)
            records += u"1 WIFE @W@\n"_s;
        if (g < generations)
            records += u"1 CHIL @P%1@\n0 @P%1@ INDI\n1 NAME Piotr /Nowak/\n1 SEX M\n"
                       "1 FAMC @F%2@\n1 FAMS @F%1@\n"_s.arg(g + 1).arg(g);
    }
    return records;
}

// The records with a birth date given to the person.
QString born(QString records, const QString &id, const QString &date)
{
    // The records are taken by value and returned changed, with the BIRT lines placed right after
    // the person's INDI header. If the header is not found, the records come back unchanged.
    return records.replace(u"0 @"_s + id + u"@ INDI\n"_s,
                           u"0 @"_s + id + u"@ INDI\n1 BIRT\n2 DATE "_s + date + u'\n');
}

// Everything the introduction says adds up, agrees with whom it speaks of and
// states no zero.
struct AgreementCase {
    const char *what;
    QString records;
    const char16_t *ancestor;
    const char16_t *expected; // part of the introduction
    const char16_t *absent = nullptr; // what it must not say
    // Passed to DajWstep. The test turns on DodajFotki, so a nonzero count is told.
    qint32 photographs = 0;
};

void PrintTo(const AgreementCase &c, std::ostream *os)
{
    *os << c.what;
}

class IntroductionSays : public testing::TestWithParam<AgreementCase> {};

// DodajFotki is on for every case here. Besides the part the text must contain, a case may name a
// phrase that must not appear, such as a sentence that would state a zero.
TEST_P(IntroductionSays, WhatAddsUp)
{
    const AgreementCase &c = GetParam();
    BookFixture f;
    f.settings.DodajFotki = true;
    f.load(c.records);
    const QString text = introduction(f, QString::fromUtf16(c.ancestor), BookFormatKind::Txt,
                                      c.photographs);
    EXPECT_TRUE(text.contains(QString::fromUtf16(c.expected))) << text.toStdString();
    if (c.absent)
        EXPECT_FALSE(text.contains(QString::fromUtf16(c.absent))) << text.toStdString();
}

// line(n) gives Jan n−1 descendants. line(6) has 5, filling the four named generations plus 1
// further; line(8) has 7, with 3 further. line(5) fills just the four named generations, so
// nothing is said of further ones. line(1) has none, so the sentence on descendants is left out.
// From P2 in line(3), only P2 and P3 are in the book, hence 2 men and no women.
const AgreementCase Agreement[] = {
    {"five generations below", line(6), u"P1",
     u"Jest on protoplastą dla 1 dziecka, 1 wnuka, 1 prawnuka i 1 praprawnuka oraz 1 potomka w "
     u"dalszych pokoleniach. W sumie jest to 5 osób będących bezpośrednimi potomkami Jana i 1 "
     u"związany z nimi powinowaty. "},
    {"seven generations below", line(8), u"P1",
     u"Jest on protoplastą dla 1 dziecka, 1 wnuka, 1 prawnuka i 1 praprawnuka oraz 3 potomków w "
     u"dalszych pokoleniach. W sumie jest to 7 osób"},
    {"four generations below: nothing further", line(5), u"P1",
     u"dla 1 dziecka, 1 wnuka, 1 prawnuka i 1 praprawnuka. W sumie są to 4 osoby",
     u"dalszych"},
    {"no descendants", line(1), u"P1",
     u"naszego przodka Jana Nowaka. \r\nW całej księdze wspomniano 2 postacie mające związek z "
     u"rodziną. Liczba kobiet i mężczyzn jest taka sama i wynosi 1. ",
     u"protoplastą"},
    {"only men", line(3), u"P2",
     u"wspomniano 2 postacie mające związek z rodziną. Wśród nich są 2 mężczyźni. ", u"kobiet"},
    {"only one woman", uR"(
0 @A@ INDI
1 NAME Anna /Nowak/
1 SEX F
1 FAMS @F1@
0 @F1@ FAM
1 WIFE @A@)"_s,
     u"A", u"wspomniano 1 postać mającą związek z rodziną. Wśród nich jest 1 kobieta. ",
     u"mężczyzn"},
    // Nothing dates them: not counted as living, no sentence on the living,
    // no dates and no photographs.
    {"nothing dated", line(3), u"P1",
     u"Mężczyźni stanowią przewagę w liczbie 3, w stosunku do 1 kobiety. ", u"żyjąc"},
    {"no dates, photographs", line(3), u"P1",
     u"\r\n\r\nW księdze tej umieszczono 2 zdjęcia.", u"zapisano", 2},
    // Its father is near enough to be counted; its grandparents are not.
    {"a dated child makes its father living", born(line(3), u"P3"_s, u"5 MAY 2000"_s), u"P1",
     u"Na dzień 13 grudnia 2026 roku mamy 2 żyjących członków rodziny, natomiast najstarszym z "
     u"nich jest Piotr Nowak - 26 lat. "},
    {"one living man", uR"(
0 @J@ INDI
1 NAME Jan /Nowak/
1 SEX M
1 BIRT
2 DATE 3 MAR 1950
1 FAMS @F1@
0 @F1@ FAM
1 HUSB @J@)"_s,
     u"J", u"mamy 1 żyjącego członka rodziny, jest nim Jan Nowak - 76 lat. "},
};
// With nothing dated, no one counts as living. With no dates, the closing sentence tells only the
// photographs. A child with a birth day makes 2 living, himself and his father, yet only he is
// named as the oldest, at 26. A single dated man gives the singular sentence with jest nim.
INSTANTIATE_TEST_SUITE_P(Introduction, IntroductionSays, testing::ValuesIn(Agreement));

// --- RTF and HTML -------------------------------------------------------------------------

TEST(IntroductionRtf, StandsInItsOwnGroupWithPolishLettersEscaped)
{
    BookFixture f;
    f.settings.DodajFotki = true;
    f.load(Nowakowie);
    EXPECT_EQ(introduction(f, u"A"_s, BookFormatKind::Rtf, 1),
              u"\r\n{\\b\\f0\\fs27 \\par}\r\n{\\b\\f0\\fs27 \\par}\r\n{\\f0\\fs32 \\tab Opracowanie to "
              "przedstawia wykaz potomk\\u243\\'3fw i powinowatych naszej przodkini Anny Nowak. Jest "
              "ona protoplastk\\u261\\'3f dla 1 dziecka. W sumie jest to 1 osoba b\\u281\\'3fd\\u261\\'3fca "
              "bezpo\\u347\\'3frednim potomkiem Anny i 1 zwi\\u261\\'3fzany z nimi powinowaty. "
              "\r\n{\\b\\f0\\fs27 \\par}W ca\\u322\\'3fej ksi\\u281\\'3fdze wspomniano 3 postacie "
              "maj\\u261\\'3fce zwi\\u261\\'3fzek z rodzin\\u261\\'3f. Kobiety stanowi\\u261\\'3f "
              "przewag\\u281\\'3f w liczbie 2, w stosunku do 1 m\\u281\\'3f\\u380\\'3fczyzny. "
              "\r\n{\\b\\f0\\fs27 \\par}{\\b\\f0\\fs27 \\par}Na dzie\\u324\\'3f 13 grudnia 2026 roku "
              "mamy 2 \\u380\\'3fyj\\u261\\'3fcych cz\\u322\\'3fonk\\u243\\'3fw rodziny, natomiast "
              "najstarsz\\u261\\'3f z nich jest Anna Nowak - 76 lat. Najm\\u322\\'3fodsza Ewa Lis ma 51 lat. "
              "\r\n{\\b\\f0\\fs27 \\par}{\\b\\f0\\fs27 \\par}W ksi\\u281\\'3fdze tej zapisano 4 daty i "
              "umieszczono 1 zdj\\u281\\'3fcie.\r\n\\par}"_s);
}

TEST(IntroductionRtf, PhotographsTakeTheirPluralForms)
{
    // Each case loads a fresh fixture. 3 and 22 photographs take zdjęcia, while 5 and 12 take
    // zdjęć. With DodajFotki off or no photographs, the sentence ends after the dates.
    const struct {
        qint32 photographs;
        bool DodajFotki;
        const char16_t *end;
    } cases[] = {
        {3, true, u"zapisano 4 daty i umieszczono 3 zdj\\u281\\'3fcia.\r\n\\par}"},
        {5, true, u"zapisano 4 daty i umieszczono 5 zdj\\u281\\'3f\\u263\\'3f.\r\n\\par}"},
        {12, true, u"zapisano 4 daty i umieszczono 12 zdj\\u281\\'3f\\u263\\'3f.\r\n\\par}"},
        {22, true, u"zapisano 4 daty i umieszczono 22 zdj\\u281\\'3fcia.\r\n\\par}"},
        {3, false, u"zapisano 4 daty.\r\n\\par}"},
        {0, true, u"zapisano 4 daty.\r\n\\par}"},
    };
    for (const auto &c : cases) {
        BookFixture f;
        f.settings.DodajFotki = c.DodajFotki;
        f.load(Nowakowie);
        const QString text = introduction(f, u"A"_s, BookFormatKind::Rtf, c.photographs);
        // Only the tail is compared, and a failure prints just the last 80 characters.
        EXPECT_TRUE(text.endsWith(QString::fromUtf16(c.end))) << text.right(80).toStdString();
    }
}

TEST(IntroductionHtml, NamesLinkToTheirEntries)
{
    BookFixture f;
    f.load(Nowakowie);
    // The ancestor's name links to her generation's page with no anchor, while the oldest and
    // youngest link to their entries by id. The plain line breaks become <BR><BR> and <br>.
    EXPECT_EQ(introduction(f, u"A"_s, BookFormatKind::Html),
              u"<BR><BR>Opracowanie to przedstawia wykaz potomków i powinowatych naszej przodkini "
              "<a target='opis' href='pokolenie1.htm'>Anny Nowak</a>. Jest ona protoplastką dla 1 "
              "dziecka. W sumie jest to 1 osoba będąca bezpośrednim potomkiem Anny i 1 związany z "
              "nimi powinowaty. <br>W całej księdze wspomniano 3 postacie mające związek z rodziną. "
              "Kobiety stanowią przewagę w liczbie 2, w stosunku do 1 mężczyzny. <BR><BR>Na dzień 13 "
              "grudnia 2026 roku mamy 2 żyjących członków rodziny, natomiast najstarszą z nich jest "
              "<a target='opis' href='pokolenie1.htm#A' >Anna Nowak</a> - 76 lat. Najmłodsza "
              "<a target='opis' href='pokolenie1.htm#E' >Ewa Lis</a> ma 51 lat. <BR><BR>W księdze "
              "tej zapisano 4 daty."_s);
}

} // namespace
