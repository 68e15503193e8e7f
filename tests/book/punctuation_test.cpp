// The punctuation of the book where the words of the file meet the program's
// own: one bracket for what is said of a person in brackets, one full stop
// after a name or place that ends with one, a comma only where a place stands
// between the age and the date of a death, one space between words.

#include "bookfixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Roman Nowak's son Jan, married to Ewa Kos, with their son Piotr.
const QString Family = uR"(
0 @R@ INDI
1 NAME Roman /Nowak/
1 SEX M
1 FAMS @F1@
0 @S@ INDI
1 NAME Jan /Nowak/
1 SEX M
1 BIRT
2 DATE 1920
1 FAMC @F1@
1 FAMS @F2@
0 @X@ INDI
1 NAME Ewa /Kos/
1 SEX F
1 FAMS @F2@
0 @C@ INDI
1 NAME Piotr /Nowak/
1 SEX M
1 FAMC @F2@
0 @F1@ FAM
1 HUSB @R@
1 CHIL @S@
0 @F2@ FAM
1 HUSB @S@
1 WIFE @X@
1 CHIL @C@)"_s;

struct PunctuationCase {
    const char *what;
    void (*change)(BookFixture &);
    const char16_t *expected; // part of the TXT book
};

void PrintTo(const PunctuationCase &c, std::ostream *os)
{
    *os << c.what;
}

class Punctuation : public testing::TestWithParam<PunctuationCase> {};

TEST_P(Punctuation, IsNeitherDoubledNorMissing)
{
    const PunctuationCase &c = GetParam();
    BookFixture f;
    f.load(Family);
    c.change(f);
    const BookResult result = f.write(u"R"_s, BookFormatKind::Txt);
    ASSERT_EQ(result.outcome, BookResult::Outcome::Written);
    QString book = txtBook(result.OstatLok);
    EXPECT_TRUE(book.contains(QString::fromUtf16(c.expected))) << book.toStdString();
    // The layout of the numbers of entries and children is not punctuation.
    book.replace(QRegularExpression(u"\r\n\\d+\\.  "_s), u"\r\n"_s);
    book.replace(u"\r\n   (num"_s, u"\r\n(num"_s);
    for (const QString fault : {u"  "_s, u".."_s, u". ."_s, u") ("_s, u" ,"_s})
        EXPECT_FALSE(book.contains(fault)) << fault.toStdString() << '\n' << book.toStdString();
}

const PunctuationCase Cases[] = {
    {"the spouse's second surname and occupation", [](BookFixture &f) {
         f.person(u"X"_s).SecondSurname = u"Lis"_s;
         f.person(u"X"_s).Occupation = u"krawcowa"_s;
     },
     u"Jan poślubił Ewę Kos (Lis, krawcowa). "},
    {"an entry's second surname and its line", [](BookFixture &f) {
         f.person(u"S"_s).SecondSurname = u"Kowalski"_s;
         f.person(u"S"_s).Occupation = u"rolnik"_s;
     },
     u"2.  Jan Nowak (Kowalski, rolnik, potomek Romana) urodził się w 1920 roku. "},
    {"a second surname without a line", [](BookFixture &f) {
         f.person(u"R"_s).SecondSurname = u"Lis"_s;
     },
     u"1.  Roman Nowak (Lis) \r\n"},
    {"a place that ends with a full stop", [](BookFixture &f) {
         f.person(u"S"_s).BirthPlace = u"Boston, U.S.A."_s;
     },
     u"urodził się w 1920 roku w miejscowości Boston, U.S.A. "},
    {"a spouse's name that ends with a full stop", [](BookFixture &f) {
         f.person(u"X"_s).FirstName = u"E."_s;
         f.person(u"X"_s).Surname.clear();
     },
     u"Jan poślubił E. \r\n"},
    {"godparents that end with a full stop", [](BookFixture &f) {
         f.person(u"S"_s).Godfather = u"Jan Kos Jr."_s;
     },
     u"Chrzest: chrzestni: Jan Kos Jr. "},
    {"the age and the date of a death", [](BookFixture &f) {
         f.person(u"S"_s).DeathDate = u"1970"_s;
     },
     u"Zmarł w wieku 50 lat w 1970 roku."},
    {"the age, the place and the date of a death", [](BookFixture &f) {
         f.person(u"S"_s).DeathDate = u"1970"_s;
         f.person(u"S"_s).DeathPlace = u"Kraków"_s;
     },
     u"Zmarł w wieku 50 lat w miejscowości Kraków, w 1970 roku."},
    {"the place of a death alone", [](BookFixture &f) {
         f.person(u"S"_s).DeathPlace = u"Kraków"_s;
     },
     u"Zmarł w miejscowości Kraków."},
    {"a cross reference with a death alone", [](BookFixture &f) {
         f.person(u"S"_s).BirthDate.clear();
         f.person(u"S"_s).DeathDate = u"1970"_s;
     },
     u"Syn Jan Nowak - zmarł w 1970 roku."},
};
INSTANTIATE_TEST_SUITE_P(Book, Punctuation, testing::ValuesIn(Cases));

} // namespace
