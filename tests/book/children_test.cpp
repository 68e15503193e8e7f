// The list of a family's children: a private entry for a living child when the
// living are hidden, a cross reference for a child told in the next
// generation, and the whole life of any other child in the list itself.

#include "bookfixture.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Roman and Wanda Nowak with three children: Jan (who has a son, Grzegorz),
// Dorota and Ola, whose sex is not known. The book numbers them R 1, W 2,
// S 3, D 4, U 5, X 6, G 7.
const QString Family = uR"(
0 @R@ INDI
1 NAME Roman /Nowak/
1 SEX M
1 FAMS @F1@
0 @W@ INDI
1 NAME Wanda /Lis/
1 SEX F
1 FAMS @F1@
0 @S@ INDI
1 NAME Jan /Nowak/
1 SEX M
1 FAMC @F1@
1 FAMS @F2@
0 @D@ INDI
1 NAME Dorota /Nowak/
1 SEX F
1 FAMC @F1@
0 @U@ INDI
1 NAME Ola /Nowak/
1 FAMC @F1@
0 @X@ INDI
1 NAME Ewa /Kos/
1 SEX F
1 FAMS @F2@
0 @G@ INDI
1 NAME Grzegorz /Nowak/
1 SEX M
1 FAMC @F2@
0 @F1@ FAM
1 HUSB @R@
1 WIFE @W@
1 CHIL @S@
1 CHIL @D@
1 CHIL @U@
0 @F2@ FAM
1 HUSB @S@
1 WIFE @X@
1 CHIL @G@)"_s;


// One row of the parameterised table: a label for the failure output, a function that edits the
// loaded fixture before the tables are built, the children's ids as the list takes them, and the
// exact text DajDzieci must return.
struct ChildrenCase {
    const char *what;
    void (*change)(BookFixture &);
    const char16_t *childIds;
    const char16_t *expected;
};

// GoogleTest finds this overload by argument-dependent lookup when it names a parameter, so a
// failing case shows its label instead of the raw bytes of the struct.
void PrintTo(const ChildrenCase &c, std::ostream *os)
{
    *os << c.what;
}

// Builds the book's tables from ancestor R in the given format and returns the list for the ids
// given, so every edit to the fixture must come before this call.
QString childrenList(BookFixture &f, const QString &childIds, BookFormatKind kind)
{
    f.prepare(u"R"_s, kind);
    // Only formats that link persons plan places first; the HTML cases below expect a cross
    // reference to point at the page and anchor of the child's own entry.
    if (f.format->linksPersons())
        f.narrative->planPlaces();
    // The ids are separated by commas, with a trailing one. As the cases below show, an empty part
    // or an id the book does not hold still takes a place in the list: in "S,,D," D is third.
    return f.narrative->DajDzieci(childIds);
}

class ChildrenList : public testing::TestWithParam<ChildrenCase> {};

// Both tables of cases, Lists and Hidden, run through this one test, each under its own prefix.
TEST_P(ChildrenList, ReadsAsPolishSentences)
{
    const ChildrenCase &c = GetParam();
    BookFixture f;
    f.load(Family);
    // Runs between load and the list, so its edits to persons and settings reach the numbering and
    // the text.
    c.change(f);
    EXPECT_EQ(childrenList(f, QString::fromUtf16(c.childIds), BookFormatKind::Txt),
              QString::fromUtf16(c.expected));
}

void none(BookFixture &) {}

// Plain text cases. A child told in the next generation is marked ">>" and gets only a cross
// reference; any other child is told in full in the list. "(num N)" is the book number from the
// family's comment, then the child's place in the list.
const ChildrenCase Lists[] = {
    {"a cross reference with both dates", [](BookFixture &f) {
         // With both full dates known, the cross reference ends in short birth and death sentences
         // after " - ".
         f.person(u"S"_s).BirthDate = u"1920-05-05"_s;
         f.person(u"S"_s).DeathDate = u"1980-02-01"_s;
     },
     u"S,",
     u"\r\n>> (num 3)\t1. Syn Jan Nowak - urodził się 5 maja 1920 roku. Zmarł dnia 1 lutego 1980 "
     u"roku."},
    {"a cross reference without dates", none, u"S,", u"\r\n>> (num 3)\t1. Syn Jan Nowak "},
    {"a cross reference with a death about a year", [](BookFixture &f) {
         f.person(u"S"_s).DeathDate = u"1980"_s;
         // The qualifier keeps its trailing space and is set before the year.
         f.person(u"S"_s).DeathDateQualifier = u"około "_s;
     },
     u"S,", u"\r\n>> (num 3)\t1. Syn Jan Nowak - zmarł około 1980 roku."},
    {"a cross reference of a daughter", [](BookFixture &f) {
         // The sex chooses the noun for the child and the endings of the verbs; an empty sex, as
         // in the next case, gives the neuter forms.
         f.person(u"S"_s).Sex = u"F"_s;
         f.person(u"S"_s).FirstName = u"Janina"_s;
         f.person(u"S"_s).BirthDate = u"1920"_s;
         f.person(u"S"_s).DeathDate = u"1980"_s;
     },
     u"S,", u"\r\n>> (num 3)\t1. Córka Janina Nowak - urodziła się w 1920 roku. Zmarła w 1980 roku."},
    {"a cross reference of a child of unknown sex", [](BookFixture &f) {
         f.person(u"S"_s).Sex.clear();
         f.person(u"S"_s).BirthDate = u"1920"_s;
         f.person(u"S"_s).DeathDate = u"1980"_s;
     },
     u"S,", u"\r\n>> (num 3)\t1. Dziecko Jan Nowak - urodziło się w 1920 roku. Zmarło w 1980 roku."},
    {"a daughter told in the list", [](BookFixture &f) {
         // D has no family of her own, so she is told in the list, here with her birth date and
         // place.
         f.person(u"D"_s).BirthDate = u"1922-05-05"_s;
         f.person(u"D"_s).BirthPlace = u"Kraków"_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka Dorota Nowak urodziła się 5 maja 1922 roku w miejscowości Kraków. "},
    {"a child of unknown sex told in the list", [](BookFixture &f) {
         // Birth and death years one apart give the age at death in words.
         f.person(u"U"_s).BirthDate = u"1924"_s;
         f.person(u"U"_s).DeathDate = u"1925"_s;
     },
     u"U,",
     u"\r\n   (num 5)\t1. Dziecko Ola Nowak urodziło się w 1924 roku. \r\nZmarło w wieku 1 roczku w "
     u"1925 roku."},
    {"places in the list kept across an empty part", none, u"S,,D,",
     u"\r\n>> (num 3)\t1. Syn Jan Nowak \r\n   (num 4)\t3. Córka Dorota Nowak "},
    {"a child the book does not hold keeps its place", none, u"NIKT,D,",
     u"\r\n   (num 4)\t2. Córka Dorota Nowak "},
    {"no children", none, u"", u""},
};
INSTANTIATE_TEST_SUITE_P(Child, ChildrenList, testing::ValuesIn(Lists));

// Living: no death or burial recorded and not born or christened more than
// 110 years before the book's day, 13 December 2026.
const ChildrenCase Hidden[] = {
    {"a living daughter", [](BookFixture &f) {
         // Hiding the living is on only where a case sets it; the case "the living shown" leaves
         // it off and gets the full text.
         f.settings.UkryjZyjacych = true;
         f.person(u"D"_s).BirthDate = u"1980-01-01"_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka - Dane prywatne"},
    {"a living son with children", [](BookFixture &f) { f.settings.UkryjZyjacych = true; },
     u"S,", u"\r\n   (num 3)\t1. Syn - Dane prywatne"},
    {"the living shown", [](BookFixture &f) {
         f.person(u"D"_s).BirthDate = u"1980"_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka Dorota Nowak urodziła się w 1980 roku. "},
    {"a burial is enough to be dead", [](BookFixture &f) {
         f.settings.UkryjZyjacych = true;
         // A burial place alone counts as a recorded burial, so D is not living and is shown.
         f.person(u"D"_s).BurialPlace = u"Kraków"_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka Dorota Nowak \r\nPochówek: Kraków."},
    {"born 110 years ago to the day less one", [](BookFixture &f) {
         f.settings.UkryjZyjacych = true;
         // One day short of 110 years before the fixture's day, so still living; the next case,
         // two days earlier, lies one day past the mark and is shown.
         f.person(u"D"_s).BirthDate = u"1916-12-14"_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka - Dane prywatne"},
    {"born more than 110 years ago", [](BookFixture &f) {
         f.settings.UkryjZyjacych = true;
         f.person(u"D"_s).BirthDate = u"1916-12-12"_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka Dorota Nowak urodziła się 12 grudnia 1916 roku. "},
    {"christened more than 110 years ago", [](BookFixture &f) {
         f.settings.UkryjZyjacych = true;
         // A christening date counts like a birth date.
         f.person(u"D"_s).ChristeningDate = u"1900"_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka Dorota Nowak \r\n\r\nChrzest: w 1900 roku. "},
    {"born in a month that ended more than 110 years ago", [](BookFixture &f) {
         f.settings.UkryjZyjacych = true;
         // A date with only a month counts from the end of that month, which here already lies
         // past the mark.
         f.person(u"D"_s).BirthDate = u"1916-11"_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka Dorota Nowak urodziła się w listopadzie 1916 roku. "},
    {"born after a year more than 110 years ago", [](BookFixture &f) {
         f.settings.UkryjZyjacych = true;
         f.person(u"D"_s).BirthDate = u"1900"_s;
         // With "after" the birth has no upper bound, so even an early year leaves D possibly
         // living.
         f.person(u"D"_s).BirthDateQualifier = u"po "_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka - Dane prywatne"},
    {"born before a year less than 110 years ago", [](BookFixture &f) {
         f.settings.UkryjZyjacych = true;
         f.person(u"D"_s).BirthDate = u"1950"_s;
         // With "before" the year is an upper bound inside the 110 years, so D may be living.
         f.person(u"D"_s).BirthDateQualifier = u"przed "_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka - Dane prywatne"},
    {"born in the year 110 years ago, no day known", [](BookFixture &f) {
         f.settings.UkryjZyjacych = true;
         // A bare year equal to the mark's year could fall after the mark's day, so the entry
         // stays private.
         f.person(u"D"_s).BirthDate = u"1916"_s;
     },
     u"D,", u"\r\n   (num 4)\t1. Córka - Dane prywatne"},
};
INSTANTIATE_TEST_SUITE_P(Living, ChildrenList, testing::ValuesIn(Hidden));

TEST(ChildrenList, AChildToldInTheListHasItsMarriagesToo)
{
    BookFixture f;
    f.load(Family + uR"(
0 @Y@ INDI
1 NAME Adam /Wilk/
1 SEX M
1 FAMS @F3@
0 @F3@ FAM
1 HUSB @Y@
1 WIFE @D@
1 MARR
2 DATE 1945)"_s);
    // D's own record has no FAMS line, so the test points her at the appended family F3 directly;
    // with it the list adds her marriage after her entry.
    f.person(u"D"_s).SpouseFamilyId = u"F3"_s;
    EXPECT_EQ(childrenList(f, u"D,"_s, BookFormatKind::Txt),
              u"\r\n   (num 4)\t1. Córka Dorota Nowak \r\n\r\nW 1945 roku Dorota poślubiła Adama "
              "Wilka. "_s);
}

// --- RTF and HTML -------------------------------------------------------------------

TEST(ChildrenListRtf, ColumnsRomanNumbersAndTheIndexEntryOfAChildToldHere)
{
    BookFixture f;
    f.load(Family);
    f.person(u"S"_s).BirthDate = u"1920-05-05"_s;
    // In RTF the places are roman numerals and the columns come from tab stops; D, told here, gets
    // an index entry, while S, told in the next generation, gets none in this list.
    EXPECT_EQ(childrenList(f, u"S,D,"_s, BookFormatKind::Rtf),
              u"{\\f36\\fs22\\lbr3\\insrsid1779615 \\line }{\\f0\\fs22 \\par }\\pard \\tql\\tx125 "
              "\\tqr\\tx1100 \\tqr\\tx1650\\tql\\tx1800 \\li1800\\fi-1700 {\\f0\\fs22 \\u187\\'3f}"
              "{\\f0\\fs22 \\tab (nr 3)}{\\f0\\fs22 \\tab I.}{\\f0\\fs22 \\tab Syn }{\\ql \\b\\f0\\fs22 "
              "Jan Nowak}{\\ql \\f0\\fs22{ - urodzi\\u322\\'3f si\\u281\\'3f 5 maja 1920 roku. }}"
              "{\\f36\\fs22\\lbr3\\insrsid1779615 \\line }{\\v {\\xe {\\v {\\f0\\fs20 Nowak Dorota}}}}"
              "{\\f0\\fs22 \\par}\\pard \\tqr\\tx1100 \\tqr\\tx1650 \\tql\\tx1800 \\li1800\\fi-1800 "
              "{\\f0\\fs22 \\tab (nr 4)}{\\f0\\fs22 \\tab II. }{\\f0\\fs22 \\tab C\\u243\\'3frka }"
              "{\\ql \\b\\f0\\fs22 Dorota Nowak}{\\ql \\f0\\fs22{ }}"_s);
}

TEST(ChildrenListRtf, APrivateEntry)
{
    BookFixture f;
    f.settings.UkryjZyjacych = true;
    f.load(Family);
    // A private entry shows the book number, the place and the noun for the child, with no name
    // and no index entry.
    EXPECT_EQ(childrenList(f, u"U,"_s, BookFormatKind::Rtf),
              u"{\\f36\\fs22\\lbr3\\insrsid1779615 \\line }{\\f0\\fs22 \\par}\\pard \\tqr\\tx1100 "
              "\\tqr\\tx1650 \\tql\\tx1800 \\li1800\\fi-1800 {\\f0\\fs22 \\tab (nr 5)}{\\f0\\fs22 \\tab "
              "I. }{\\f0\\fs22 \\tab Dziecko}{\\ql \\b\\f0\\fs22  - Dane prywatne}"_s);
}

TEST(ChildrenListHtml, ACrossReferenceLinksToTheChildsEntry)
{
    BookFixture f;
    f.load(Family);
    f.person(u"S"_s).BirthDate = u"1920-05-05"_s;
    // S's name links to its anchor on the second generation's page; D, told here, gets an anchor
    // named by its id.
    EXPECT_EQ(childrenList(f, u"S,D,"_s, BookFormatKind::Html),
              u"<BR>(num 3)\t1. Syn <a target='opis' href='pokolenie2.htm#S' >Jan Nowak</a> - "
              "urodził się 5 maja 1920 roku. <BR>(num 4)\t2. Córka <a name='D'><b>Dorota Nowak</b></a> "_s);
}

TEST(ChildrenListHtml, AChildWithoutAnEntryGetsNoLink)
{
    // Jan's own entry is private (he and his wife are living), so there is
    // no anchor of his to lead to.
    BookFixture f;
    f.load(Family);
    f.settings.UkryjZyjacych = true;
    // The death date makes S not living, so the list names him; his own entry stays private
    // because his wife X may be living.
    f.person(u"S"_s).DeathDate = u"1980"_s;
    EXPECT_EQ(childrenList(f, u"S,"_s, BookFormatKind::Html),
              u"<BR>(num 3)\t1. Syn Jan Nowak - zmarł w 1980 roku."_s);
}

TEST(ChildrenListHtml, AnchorsOfOddIdsAreSafe)
{
    BookFixture f;
    QString records = Family;
    records.replace(u"@D@"_s, u"@D'1&x@"_s);
    f.load(records);
    // The apostrophe and the ampersand of the id become their hexadecimal codes between
    // underscores, so neither character reaches the anchor's attribute.
    EXPECT_EQ(childrenList(f, u"D'1&x,"_s, BookFormatKind::Html),
              u"<BR>(num 4)\t1. Córka <a name='D_27_1_26_x'><b>Dorota Nowak</b></a> "_s);
}

} // namespace
