// Persons without a usable name: no name at all, or words that stand for a
// name not known ("Unknown", "N.N.") or withheld by the program that wrote the
// file ("Private", "Living"). Such words are never declined: a person with no
// name left is "N.N.", and a withheld one is told as a private entry.

#include "bookfixture.h"
#include "language/namephrase.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

struct NameCase {
    const char16_t *lines; // the NAME and SEX lines of the person
    const char16_t *nominative;
    const char16_t *accusative;
    const char16_t *given; // given names only, nominative
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.lines).toStdString();
}

class BookName : public testing::TestWithParam<NameCase> {};

TEST_P(BookName, IsNeverMadeOfPlaceholders)
{
    const NameCase &c = GetParam();
    BookFixture f;
    f.load(u"0 @P@ INDI\n"_s + QString::fromUtf16(c.lines)
           + u"1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @P@"_s);
    f.prepare(u"P"_s);
    EXPECT_EQ(f.narrative->name(0, NameFull, u"M"_s), QString::fromUtf16(c.nominative));
    EXPECT_EQ(f.narrative->name(0, NameFull, u"B"_s), QString::fromUtf16(c.accusative));
    EXPECT_EQ(f.narrative->name(0, NameGivenOnly, u"M"_s), QString::fromUtf16(c.given));
}

const NameCase Names[] = {
    {u"1 SEX M\n", u"N.N.", u"N.N.", u"N.N."},
    {u"1 NAME //\n1 SEX F\n", u"N.N.", u"N.N.", u"N.N."},
    {u"1 NAME Unknown  //\n1 SEX M\n", u"N.N.", u"N.N.", u"N.N."},
    {u"1 NAME Issue_Unknown //\n1 SEX M\n", u"N.N.", u"N.N.", u"N.N."},
    {u"1 NAME N.N. //\n1 SEX F\n", u"N.N.", u"N.N.", u"N.N."},
    {u"1 NAME ? /?/\n1 SEX F\n", u"N.N.", u"N.N.", u"N.N."},
    {u"1 NAME [Private] //\n1 SEX F\n", u"N.N.", u"N.N.", u"N.N."},
    {u"1 NAME Living //\n1 SEX M\n", u"N.N.", u"N.N.", u"N.N."},
    // The known part of a name stays, declined as ever.
    {u"1 NAME Unknown /Kowalski/\n1 SEX M\n", u"Kowalski", u"Kowalskiego", u"Kowalski"},
    {u"1 NAME NN /Nowakowa/\n1 SEX F\n", u"Nowakowa", u"Nowakową", u"Nowakowa"},
    {u"1 NAME Private /Kowalska/\n1 SEX F\n", u"Kowalska", u"Kowalską", u"Kowalska"},
    {u"1 NAME Jan /Unknown/\n1 SEX M\n", u"Jan", u"Jana", u"Jan"},
    // Spaces as one, none at the ends.
    {u"1 NAME Jan  Maria  /Kowalski/\n1 SEX M\n", u"Jan Maria Kowalski", u"Jana Marię Kowalskiego",
     u"Jan Maria"},
    // A word that only looks like one of them is a name.
    {u"1 NAME Privatus /Kowalski/\n1 SEX M\n", u"Privatus Kowalski", u"Privatusa Kowalskiego",
     u"Privatus"},
};
INSTANTIATE_TEST_SUITE_P(Placeholders, BookName, testing::ValuesIn(Names));

// Roman Nowak and his wife Wanda with their children Jan (who has a son,
// Grzegorz, with Ewa Kos) and Dorota; Wanda's parents Adam and Zofia Lis.
const QString Family = uR"(
0 @R@ INDI
1 NAME Roman /Nowak/
1 SEX M
1 BIRT
2 DATE 1890
1 FAMS @F1@
0 @W@ INDI
1 NAME Wanda /Lis/
1 SEX F
1 BIRT
2 DATE 1895
1 FAMC @F0@
1 FAMS @F1@
0 @WA@ INDI
1 NAME Adam /Lis/
1 SEX M
1 FAMS @F0@
0 @WZ@ INDI
1 NAME Zofia /Lis/
1 SEX F
1 FAMS @F0@
0 @S@ INDI
1 NAME Jan /Nowak/
1 SEX M
1 BIRT
2 DATE 1920
1 FAMC @F1@
1 FAMS @F2@
0 @D@ INDI
1 NAME Dorota /Nowak/
1 SEX F
1 FAMC @F1@
0 @X@ INDI
1 NAME Ewa /Kos/
1 SEX F
1 FAMS @F2@
0 @G@ INDI
1 NAME Grzegorz /Nowak/
1 SEX M
1 FAMC @F2@
0 @F0@ FAM
1 HUSB @WA@
1 WIFE @WZ@
1 CHIL @W@
0 @F1@ FAM
1 HUSB @R@
1 WIFE @W@
1 CHIL @S@
1 CHIL @D@
0 @F2@ FAM
1 HUSB @S@
1 WIFE @X@
1 CHIL @G@)"_s;

// The family with one person's NAME line replaced.
QString renamed(const QString &from, const QString &to)
{
    QString records = Family;
    return records.replace(u"1 NAME "_s + from + u'\n', to.isEmpty() ? QString() : u"1 NAME "_s + to + u'\n');
}

struct SentenceCase {
    const char *what;
    const char16_t *from; // the NAME value replaced
    const char16_t *to;   // the new one; empty: no NAME line
    const char16_t *expected; // part of the TXT book
};

void PrintTo(const SentenceCase &c, std::ostream *os)
{
    *os << c.what;
}

class UnnamedInTheBook : public testing::TestWithParam<SentenceCase> {};

TEST_P(UnnamedInTheBook, HasASubjectAndNoDeclinedPlaceholder)
{
    const SentenceCase &c = GetParam();
    BookFixture f;
    f.load(renamed(QString::fromUtf16(c.from), QString::fromUtf16(c.to)));
    const BookResult result = f.write(u"R"_s, BookFormatKind::Txt);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    const QString book = txtBook(result.OstatLok);
    EXPECT_TRUE(book.contains(QString::fromUtf16(c.expected))) << book.toStdString();
    EXPECT_FALSE(book.contains(u"Private"_s) || book.contains(u"Unknown"_s)) << book.toStdString();
    EXPECT_FALSE(book.contains(u"  "_s + u"urodzi"_s) || book.contains(u" . "_s))
        << book.toStdString();
}

const SentenceCase Sentences[] = {
    {"an ancestor without a name", u"Roman /Nowak/", u"",
     u"naszego przodka N.N. Jest on protoplastą dla 2 dzieci i 1 wnuka. W sumie są to 3 osoby "
     u"będące bezpośrednimi potomkami N.N. i 2 związanych z nimi powinowatych. "},
    {"the entry of an ancestor without a name", u"Roman /Nowak/", u"Unknown //",
     u"\r\n\r\n1.  N.N. urodził się w 1890 roku. \r\n\r\nN.N. poślubił Wandę Lis, córkę Adama Lisa "
     u"i Zofii Lis, urodzoną w 1895 roku. \r\n\r\nDzieci z małżeństwa N.N. i Wandy:"},
    {"a wife without a name", u"Wanda /Lis/", u"",
     u"Roman poślubił N.N., córkę Adama Lisa i Zofii Lis, urodzoną w 1895 roku. \r\n\r\nDzieci "
     u"z małżeństwa Romana i N.N.:"},
    {"her parents without names", u"Adam /Lis/", u"Unknown //",
     u"Roman poślubił Wandę Lis, córkę Zofii Lis, urodzoną w 1895 roku. "},
    {"a wife whose data are private", u"Wanda /Lis/", u"Private /Lis/",
     u"Roman poślubił Lis. \r\n\r\nDzieci z małżeństwa Romana i Lis:"},
    {"a private wife without any name left", u"Wanda /Lis/", u"[Private] //",
     u"Roman poślubił N.N. \r\n\r\nDzieci z małżeństwa Romana i N.N.:"},
    {"a son without a name, told in his own entry", u"Jan /Nowak/", u"Unknown //",
     u">> (num 3)\t1. Syn N.N. - urodził się w 1920 roku."},
    {"a daughter without a name, told in the list", u"Dorota /Nowak/", u"",
     u"   (num 4)\t2. Córka N.N. "},
    {"a private daughter", u"Dorota /Nowak/", u"Living /Nowak/",
     u"   (num 4)\t2. Córka - Dane prywatne"},
    {"a private son's own entry", u"Jan /Nowak/", u"Private /Nowak/",
     u"\r\n\r\n3. Dane prywatne"},
    {"a private son in his parents' list", u"Jan /Nowak/", u"Private /Nowak/",
     u"   (num 3)\t1. Syn - Dane prywatne"},
};
INSTANTIATE_TEST_SUITE_P(Family, UnnamedInTheBook, testing::ValuesIn(Sentences));

} // namespace
