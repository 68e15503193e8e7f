// The GEDCOM reader: persons, families, the other records, linking, and the
// odd lines that real files bring.

#include "gedcom/reader.h"

#include "app/codepage.h"
#include "app/logfile.h"
#include "support/testsupport.h"

#include <QDir>

#include <cstring>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Reads a GEDCOM text given with "\n" line ends.
Genealogy read(const char *gedcom, LoadResult *result = nullptr)
{
    // Each call reads into a fresh Genealogy with a silent interface, so one test's tables never
    // reach another. A failed read is reported through EXPECT_TRUE together with the reader's
    // error report, and the table is still returned so the test can go on.
    Genealogy g;
    SilentUserInterface ui;
    const LoadResult r = readGedcomBytes(QByteArray(gedcom), g, ui);
    EXPECT_TRUE(r.ok) << r.errorReport().toStdString();
    if (result)
        *result = r;
    return g;
}

QString q(const char *utf8)
{
    // Turns a UTF-8 literal into a QString; the name cases keep their expected parts as char
    // pointers and pass them through here.
    return QString::fromUtf8(utf8);
}

const PersonRecord &only(const Genealogy &g)
{
    // Every table starts with one empty element at index 0, and a default Genealogy already holds
    // it (the empty-file test shows this). A text with a single person therefore yields two
    // entries, and the person is the last of them.
    EXPECT_EQ(g.Persons.size(), 2u);
    return g.Persons.back();
}

TEST(ReaderTables, RecordsFollowAnEmptyElementInFileOrder)
{
    const Genealogy g = read("0 HEAD\n1 CHAR UTF-8\n"
                             "0 @I1@ INDI\n1 NAME Jan /Kowalski/\n"
                             "0 @I2@ INDI\n1 NAME Anna /Nowak/\n"
                             "0 @I3@ INDI\n"
                             "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
                             "0 @S1@ SOUR\n1 TITL Księga\n"
                             "0 @M1@ Marriage\n0 @P1@ PLAC\n0 @X1@ Picture\n0 TRLR\n");
    // The empty element comes first, with no id, then I1, I2 and I3 in file order. Each other
    // table counts its one record plus the empty element, and this holds for the Marriage, PLAC
    // and Picture records too.
    ASSERT_EQ(g.Persons.size(), 4u);
    EXPECT_TRUE(g.Persons[0].Id.isEmpty());
    // Ids are stored without the surrounding @ signs.
    EXPECT_EQ(g.Persons[2].Id, u"I2"_s);
    EXPECT_EQ(g.Families.size(), 2u);
    EXPECT_EQ(g.Sources.size(), 2u);
    EXPECT_EQ(g.Marriages.size(), 2u);
    EXPECT_EQ(g.Places.size(), 2u);
    EXPECT_EQ(g.Pictures.size(), 2u);
    // Each child id is followed by a comma, so a single child gives "I3,".
    EXPECT_EQ(g.Families[1].ChildIds, u"I3,"_s);
}

// One row of the name table: the NAME lines placed under a person and the four parts expected from
// them, with "" for a part that stays empty.
struct NameCase {
    const char *lines;
    const char *first, *others, *surname, *arms;
};

// Lets gtest print a failing case by its input lines instead of as raw bytes.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << '"' << c.lines << '"';
}

class NameRule : public testing::TestWithParam<NameCase> {};

TEST_P(NameRule, SplitsGivenNamesSurnameAndCoatOfArms)
{
    const NameCase &c = GetParam();
    // The lines are wrapped in a bare INDI record and a trailer with no HEAD, so the only person
    // read is built from these lines alone.
    const Genealogy g = read((std::string("0 @I1@ INDI\n") + c.lines + "0 TRLR\n").c_str());
    const PersonRecord &p = only(g);
    EXPECT_EQ(p.FirstName, q(c.first));
    EXPECT_EQ(p.OtherNames, q(c.others));
    EXPECT_EQ(p.Surname, q(c.surname));
    EXPECT_EQ(p.CoatOfArms, q(c.arms));
}

// How to read the rows: the first word is the first name, and the words up to the slash are other
// names with the trailing space kept ("Jan Maria" gives "Maria "). A " h. " inside the slashes
// splits the surname from the coat of arms. SURN, GIVN and MIDDLE fill parts the NAME value leaves
// empty, and spaces around the value add no other names. A second NAME without TYPE maiden never
// sets the surname.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameRule,
    testing::Values(
        NameCase{"1 NAME Jan Maria /Kowalski/\n", "Jan", "Maria ", "Kowalski", ""},
        NameCase{"1 NAME Anna /Nowak h. Jastrzębiec/\n", "Anna", "", "Nowak", "Jastrzębiec"},
        NameCase{"1 NAME Jan\n2 SURN Kowalski\n", "Jan", "", "Kowalski", ""},
        NameCase{"1 NAME /Nowak/\n2 GIVN Ewa\n2 MIDDLE Maria\n", "Ewa", "Maria", "Nowak", ""},
        NameCase{"1 NAME   Jan /Kowalski/   \n", "Jan", "", "Kowalski", ""},
        // Maiden names: a SURN under the first NAME does not replace its
        // surname, TYPE maiden takes the value read just before.
        NameCase{"1 NAME Anna /Nowak/\n2 SURN Kowalska\n2 TYPE maiden\n", "Anna", "", "Kowalska", ""},
        NameCase{"1 NAME Anna\n1 NAME Kowalska\n2 TYPE maiden\n", "Anna", "", "Kowalska", ""},
        NameCase{"1 NAME Anna /Nowak/\n1 NAME Kowalska\n2 TYPE maiden\n", "Anna", "", "Kowalska", ""},
        NameCase{"1 NAME Anna /Nowak/\n1 NAME Kowalska\n", "Anna", "", "Nowak", ""},
        // Inputs without a defined meaning are read without harm.
        NameCase{"1 NAME Jan /Kowalski\n", "Jan", "", "", ""},
        NameCase{"1 NAME Jan /h. Nałęcz/\n", "Jan", "", "", "Nałęcz"},
        NameCase{"1 NAME Jan\n1 NAME Kowalski\n", "Jan", "", "", ""}));

TEST(ReaderPersons, EventsDatesPlacesAndNotes)
{
    // BIRT, CHR, BAPM, FCOM, DEAT and BURI each fill their own group of person fields. CONT starts
    // a new line as CR LF, while CONC appends its value exactly as written, including any leading
    // space.
    const Genealogy g = read("0 HEAD\n1 CHAR UTF-8\n"
                             "0 @I1@ INDI\n"
                             "1 NAME Jan /Kowalski/\n2 LAST2 Nowak\n2 LAST2 Zieliński\n"
                             "1 SEX M \n"
                             "1 OCCU rolnik\n"
                             "1 BIRT\n2 DATE <1850\n2 PLAC ???\n"
                             "1 CHR\n2 DATE 3 maja 1851\n2 PLAC Wola\n3 CONC  Zręczycka\n2 PRIEST ks. Jan\n"
                             "1 FCOM\n2 DATE ABT 1860\n2 NOTE Pierwsza\n3 CONT komunia\n"
                             "1 BAPM\n2 DATE 5 MAY 1851\n"
                             "1 DEAT\n2 DATE ?\n2 CAUSE tyfus\n3 DESCRIPTION gorączka\n"
                             "1 BURI\n2 DATE 12 MAR 1900\n2 PLAC Kraków\n2 NOTE grób\n3 CONC  rodzinny\n"
                             "1 NOTE\n2 CONT abc\n2 CONT\n2 CONC def\n"
                             "1 FAMS @F1@\n1 FAMC @F2@\n"
                             "0 TRLR\n");
    const PersonRecord &p = only(g);
    // Only the first LAST2 is kept; the later one does not replace it.
    EXPECT_EQ(p.SecondSurname, u"Nowak"_s);
    // SEX keeps its trailing space as it stands in the line.
    EXPECT_EQ(p.Sex, u"M "_s);
    EXPECT_EQ(p.Occupation, u"rolnik"_s);
    // A leading < becomes the qualifier "przed " and leaves the bare year as the date.
    EXPECT_EQ(p.BirthDateQualifier, u"przed "_s);
    EXPECT_EQ(p.BirthDate, u"1850"_s);
    EXPECT_TRUE(p.BirthPlace.isEmpty());
    // The CONC value " Zręczycka" is appended with its leading space, and that space is what
    // separates the two words.
    EXPECT_EQ(p.ChristeningPlace, q("Wola Zręczycka"));
    EXPECT_EQ(p.Priest, u"ks. Jan"_s);
    EXPECT_EQ(p.CommunionDate, u"1860"_s);
    EXPECT_EQ(p.CommunionDateQualifier, q("około ")); // GEDCOM's ABT
    EXPECT_EQ(p.ChristeningDate, u"1851-05-5"_s);    // the later BAPM date wins
    EXPECT_TRUE(p.ChristeningDateQualifier.isEmpty());
    // A CONT under an event note joins the two parts with CR LF.
    EXPECT_EQ(p.CommunionNote, u"Pierwsza\r\nkomunia"_s);
    // A DATE of ? still marks the person as dead while leaving the date empty.
    EXPECT_EQ(p.Died, u"Y"_s);
    EXPECT_TRUE(p.DeathDate.isEmpty());
    EXPECT_EQ(p.DeathCause, u"tyfus"_s);
    EXPECT_EQ(p.DeathCauseDescription, q("gorączka"));
    // Dates become year-month-day with a two-digit month, while the day keeps the digits it was
    // written with. So 12 MAR 1900 gives 1900-03-12, and 5 MAY 1851 gives 1851-05-5.
    EXPECT_EQ(p.BurialDate, u"1900-03-12"_s);
    EXPECT_EQ(p.BurialPlace, q("Kraków"));
    EXPECT_EQ(p.BurialNote, u"grób rodzinny"_s);
    // The empty NOTE value plus CONT abc gives CR LF then abc. The CONT without a value adds
    // nothing, and CONC def continues the same line.
    EXPECT_EQ(p.Note, u"\r\nabcdef"_s);
    // Family pointers in FAMS and FAMC keep their @ signs, unlike record ids.
    EXPECT_EQ(p.SpouseFamilyId, u"@F1@"_s);
    EXPECT_EQ(p.ChildFamilyId, u"@F2@"_s);
}

TEST(ReaderPersons, BaptismWithGodparentsAndDeathMarks)
{
    // A BAPTISM nested under BIRT fills the christening fields from its level-3 lines. PLACE is
    // read as PLAC. A DEAT marks death whether it stands alone, carries the value Y, or has only a
    // place word.
    const Genealogy g = read("0 @I1@ INDI\n"
                             "1 BIRT\n2 DATE 1 JAN 1900\n2 BAPTISM\n3 DATE 7 JAN 1900\n"
                             "3 GODFATHER Józef Nowak\n3 GODMOTHER Zofia Lis\n3 OFFICIATOR ks. Piotr\n"
                             "3 SOUR @S1@\n4 PAGE 12\n"
                             "1 DEAT\n2 PLAC zmarła\n"
                             "0 @I2@ INDI\n1 DEAT Y\n"
                             "0 @I3@ INDI\n1 DEAT\n2 DATE ~1920\n2 PLACE Lwów\n"
                             "0 @S1@ SOUR\n1 TITL Księga chrztów\n"
                             "0 TRLR\n");
    // Index 1 is I1 because the empty element sits at 0.
    const PersonRecord &a = g.Persons[1];
    EXPECT_EQ(a.ChristeningDate, u"1900-01-7"_s);
    EXPECT_EQ(a.Godfather, q("Józef Nowak"));
    EXPECT_EQ(a.Godmother, u"Zofia Lis"_s);
    EXPECT_EQ(a.Priest, u"ks. Piotr"_s);
    // A source pointer becomes the source's title, then " - ", then the page. The source record
    // comes after the person in the file, so titles are resolved only once every record has been
    // read.
    EXPECT_EQ(a.ChristeningSource, q("Księga chrztów - 12"));
    // The place word zmarła is not stored as a place, yet the DEAT still sets Died.
    EXPECT_TRUE(a.DeathPlace.isEmpty());
    EXPECT_EQ(a.Died, u"Y"_s);
    EXPECT_EQ(g.Persons[2].Died, u"Y"_s);
    EXPECT_EQ(g.Persons[3].Died, u"Y"_s);
    // A ~ before the year maps to the same qualifier as ABT.
    EXPECT_EQ(g.Persons[3].DeathDateQualifier, q("około "));
    EXPECT_EQ(g.Persons[3].DeathDate, u"1920"_s);
    EXPECT_EQ(g.Persons[3].DeathPlace, q("Lwów"));
}

TEST(ReaderPersons, SourcesBecomeTitlesWithPages)
{
    const Genealogy g = read("0 @I1@ INDI\n"
                             "1 BIRT\n2 SOUR @S1@\n3 PAGE 12\n"
                             "1 BAPM\n2 SOUR @S1@\n"
                             "1 DEAT\n2 SOUR @S9@\n"
                             "1 BURI\n2 SOURCE @S2@\n3 PAGE 4\n"
                             "0 @I2@ INDI\n1 BIRT\n2 SOUR\n3 PAGE 7\n"
                             "0 @S1@ SOUR\n1 TITL Księga\n2 CONC  chrztów\n"
                             "0 @S2@ SOUR\n1 TITL Księga zgonów\n"
                             "0 @S1@ SOUR\n1 TITL Druga księga o tym samym id\n"
                             "0 TRLR\n");
    const PersonRecord &p = g.Persons[1];
    // The first @S1@ record supplies the title, with its CONC joining " chrztów". The later record
    // with the same id does not replace it.
    EXPECT_EQ(p.BirthSource, q("Księga chrztów - 12"));
    // Without a PAGE the title stands alone, with no " - ".
    EXPECT_EQ(p.ChristeningSource, q("Księga chrztów"));
    // A pointer to a source that does not exist leaves the bare id, with the @ signs removed.
    EXPECT_EQ(p.DeathSource, u"S9"_s);
    EXPECT_EQ(p.BurialSource, q("Księga zgonów")); // a PAGE counts only under SOUR
    EXPECT_TRUE(p.BurialSourcePage.isEmpty());
    // A SOUR with no pointer leaves the source empty but still keeps its PAGE in the separate page
    // field.
    EXPECT_TRUE(g.Persons[2].BirthSource.isEmpty());
    EXPECT_EQ(g.Persons[2].BirthSourcePage, u"7"_s);
}

TEST(ReaderPersons, PortraitsFromInlineObjectsPointersAndPictureRecords)
{
    // One body is read under two HEAD.SOUR values. Nothing else differs, so any difference between
    // the two results comes from the source system.
    const char *body = "0 @I1@ INDI\n1 OBJE\n2 FORM jpg\n2 FILE c:\\a.jpg\n"
                       "0 @I2@ INDI\n1 OBJE\n2 FORM JPEG\n2 FILE b.jpg\n2 _PRIM Y\n"
                       "1 OBJE\n2 FORM jpg\n2 FILE second.jpg\n2 _PRIM Y\n"
                       "0 @I3@ INDI\n1 OBJE\n2 FILE new.jpg\n3 FORM jpg\n2 _PRIM Y\n"
                       "0 @I4@ INDI\n1 OBJE @X1@\n"
                       "0 @I5@ INDI\n1 OBJE @X2@\n"
                       "0 @I6@ INDI\n1 OBJE @X3@\n"
                       "0 @I7@ INDI\n1 PICTURES @X1@, @X2@,\n2 CONC X4\n2 PRIMARY @X2@\n"
                       "0 @I8@ INDI\n1 OBJE @O1@\n"
                       "0 @I9@ INDI\n1 OBJE @O2@\n"
                       "0 @X1@ Picture\n1 PATH c:\\foto\\\n2 CONC jan.jpg\n1 TYP portret\n"
                       "0 @X2@ Picture\n1 PATH c:\\foto\\dom.jpg\n1 TYP dom\n"
                       "0 @X3@ Picture\n1 PATH c:\\foto\\x3.jpg\n"
                       "0 @O1@ OBJE\n1 FORM JPEG\n1 FILE portret.jpg\n"
                       "0 @O2@ OBJE\n1 FORM png\n1 FILE portret.png\n"
                       "0 @O3@ OBJE\n1 FILE nowy.jpg\n2 FORM jpg\n"
                       "0 TRLR\n";
    // Without the dialect, an inline OBJE counts only when it carries _PRIM Y. Of two primary
    // objects the first wins. FORM may sit under FILE, and both JPEG and jpg are accepted.
    const Genealogy plain = read((std::string("0 HEAD\n1 SOUR PROGRAM\n") + body).c_str());
    EXPECT_TRUE(plain.Persons[1].Portrait.isEmpty()); // no _PRIM Y
    EXPECT_EQ(plain.Persons[2].Portrait, u"b.jpg"_s);
    EXPECT_EQ(plain.Persons[3].Portrait, u"new.jpg"_s);
    // A pointer to a Picture record typed portret takes its PATH, joined with the CONC part.
    EXPECT_EQ(plain.Persons[4].Portrait, u"c:\\foto\\jan.jpg"_s);
    // X2's TYP is dom, and that gives the marker -puste- instead of a path. X3, which has no TYP,
    // gives its path.
    EXPECT_EQ(plain.Persons[5].Portrait, u"-puste-"_s);
    EXPECT_EQ(plain.Persons[6].Portrait, u"c:\\foto\\x3.jpg"_s);
    EXPECT_EQ(plain.Persons[7].Portrait, u"-puste-"_s);
    // PICTURES lists ids separated by commas, with the CONC continuing the list. The stored ids
    // lose their @ signs and spaces, and each ends in a comma.
    EXPECT_EQ(plain.Persons[7].PictureIds, u"X1,X2,X4,"_s);
    // An OBJE pointer to an OBJE record with FORM JPEG takes that record's FILE.
    EXPECT_EQ(plain.Persons[8].Portrait, u"portret.jpg"_s);
    EXPECT_EQ(plain.Persons[9].Portrait, u"O2"_s); // no picture record for a PNG
    ASSERT_EQ(plain.Pictures.size(), 5u);          // X1, X2, X3, O1
    EXPECT_EQ(plain.Pictures[4].Id, u"O1"_s);

    const Genealogy dialect = read((std::string("0 HEAD\n1 SOUR MYHERITAGE\n") + body).c_str());
    // Under MYHERITAGE an inline OBJE supplies the portrait even without _PRIM Y.
    EXPECT_EQ(dialect.Persons[1].Portrait, u"c:\\a.jpg"_s);
}

TEST(ReaderPersons, MultimediaScanStopsBeforeTheLastLine)
{
    // The text has no final line end and FILE is its last line. That FILE is not seen, so no
    // portrait is set even though _PRIM Y precedes it.
    const Genealogy g = read("0 @I1@ INDI\n1 OBJE\n2 FORM jpg\n2 _PRIM Y\n2 FILE a.jpg");
    EXPECT_TRUE(g.Persons[1].Portrait.isEmpty());
}

TEST(ReaderFamilies, MarriagesChildrenUnionsAndSources)
{
    // A later HUSB replaces the earlier one, CHIL keeps duplicates, and a CIVIL nested under MARR
    // fills the civil marriage fields.
    const Genealogy g = read("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 HUSB @I5@\n"
                             "1 CHIL @I3@\n1 CHIL @I3@\n1 CHIL @I4@\n"
                             "1 MARR\n2 DATE 12 MAR 1900\n2 PLAC Kraków\n2 SOUR @S1@\n3 PAGE 5\n"
                             "2 CIVIL\n3 DATE 10 MAR 1900\n3 PLAC Urząd\n4 CONC  Stanu\n"
                             "1 NOTE Uwaga\n2 CONT druga\n1 LABEL etykieta\n1 RELATION ślub\n"
                             "1 POSITION\n2 TOP\n3 LEFT 10,20\n3 RIGHT 30,40,50\n"
                             "0 @F2@ FAM\n1 UNIONS @M1@,@M2@\n"
                             "0 @F3@ FAM\n1 UNIONS @M1@,,@M3@\n"
                             "0 @F4@ FAM\n1 UNIONS @M1@\n1 MARR\n2 DATE 1950\n"
                             "0 @M1@ Marriage\n1 DATE 1 JAN 1920\n1 PLAC Lwów\n1 WITNESSES A\n2 CONT B\n"
                             "0 @M2@ Marriage\n1 PLAC Bez daty\n"
                             "0 @M3@ Marriage\n1 DATE 1930\n1 PLAC Wilno\n"
                             "0 @S1@ SOUR\n1 TITL Akta\n0 TRLR\n");
    const FamilyRecord &f = g.Families[1];
    EXPECT_EQ(f.HusbandId, u"I5"_s);
    EXPECT_EQ(f.WifeId, u"I2"_s);
    EXPECT_EQ(f.ChildIds, u"I3,I3,I4,"_s);
    EXPECT_EQ(f.MarriageDate, u"1900-03-12"_s);
    // The marriage source is built as title, " - ", page, the same way as person sources.
    EXPECT_EQ(f.MarriageSource, u"Akta - 5"_s);
    EXPECT_EQ(f.CivilDate, u"1900-03-10"_s);
    EXPECT_EQ(f.CivilPlace, q("Urząd Stanu"));
    EXPECT_EQ(f.Note, u"Uwaga\r\ndruga"_s);
    EXPECT_EQ(f.Label, u"etykieta"_s);
    EXPECT_EQ(f.Relation, q("ślub"));
    // POSITION TOP LEFT 10,20 splits at the comma into x 10 and y 20. RIGHT 30,40,50 gives y 40,
    // its second part.
    EXPECT_EQ(f.TopLeftX, u"10"_s);
    EXPECT_EQ(f.TopLeftY, u"20"_s);
    EXPECT_EQ(f.TopRightY, u"40"_s);
    // Unions: the last part that finds a dated marriage record decides.
    EXPECT_EQ(g.Families[2].UnionIds, QStringList({u"@M1@"_s, u"@M2@"_s}));
    // UnionIds keep the pointers with their @ signs. M2 has no date, so M1's date and place are
    // used.
    EXPECT_EQ(g.Families[2].MarriageDate, u"1920-01-1"_s);
    EXPECT_EQ(g.Families[2].MarriagePlace, q("Lwów"));
    // The empty part between the two commas is passed over, and M3 decides.
    EXPECT_EQ(g.Families[3].MarriageDate, u"1930"_s);
    EXPECT_EQ(g.Families[3].MarriagePlace, u"Wilno"_s);
    // The family's own MARR date wins over the 1920 that M1 would give.
    EXPECT_EQ(g.Families[4].MarriageDate, u"1950"_s);
    // Witnesses continue over CONT lines joined with CR LF.
    EXPECT_EQ(g.Marriages[1].Witnesses, u"A\r\nB"_s);
}

TEST(ReaderLines, OddLinesChangeNothingOrKeepTheirText)
{
    const Genealogy g = read("0 @I1@ INDI\n"
                             " 1 SEX F\n"         // indented level
                             "x SEX F\n"          // no level
                             "\n"                 // empty line inside a record
                             "1 OCCU  kowal \n"   // value keeps its spaces
                             "12 NOTE too deep\n" // beyond the level stack
                             "1 \n"               // a level alone
                             "2 NOTE no parent\n"
                             "1 NOTE keep\n"
                             "1 BIRT->DATE 1 JAN 1900\n" // a tag that spells a path
                             "0 @I2@ indi\n1 SEX M\n"
                             "0 @I3@ INDI \n1 SEX M\n"
                             "0 @\n1 SEX M\n"
                             "0 @I4@ INDI\n"
                             "0 TRLR\n");
    ASSERT_EQ(g.Persons.size(), 3u);
    const PersonRecord &p = g.Persons[1];
    // Neither the indented SEX line nor the one without a level is read.
    EXPECT_TRUE(p.Sex.isEmpty());
    // Only the single space after the tag is dropped; the value's other spaces stay.
    EXPECT_EQ(p.Occupation, u" kowal "_s);
    // The too-deep NOTE and the level-2 NOTE without a parent add nothing to the person's note.
    EXPECT_EQ(p.Note, u"keep"_s);
    // The tag BIRT->DATE sets the birth date just as a DATE under BIRT would.
    EXPECT_EQ(p.BirthDate, u"1900-01-1"_s);
    // The lower-case indi, the INDI with a trailing space and the bare @ make no person, so I4
    // follows I1 directly.
    EXPECT_EQ(g.Persons[2].Id, u"I4"_s);
}

TEST(ReaderLines, ShortIdsHugeLinesAndGarbageDoNoHarm)
{
    // One NOTE of 2^20 letters, ids of @@ and I, broken pointers, and every byte value from 0 to
    // 255. Byte 10 is among them and ends a line inside the garbage.
    QByteArray text = "0 @I1@ INDI\n1 NOTE ";
    text += QByteArray(1 << 20, 'a');
    text += "\n0 @@ INDI\n0 I INDI\n1 FAMS @\n1 FAMC x\n0 @F@ FAM\n1 CHIL @\n1 HUSB y\n";
    for (int i = 0; i < 256; ++i)
        text += char(i);
    text += "\n0 @I9@ INDI\n1 NAME Ostatni\n";
    Genealogy g;
    SilentUserInterface ui;
    ASSERT_TRUE(readGedcomBytes(text, g, ui).ok);
    // The persons are the empty element, I1, the two persons with empty ids from @@ and I, and I9,
    // which is read after the garbage.
    ASSERT_EQ(g.Persons.size(), 5u);
    EXPECT_EQ(g.Persons[1].Note.size(), 1 << 20);
    EXPECT_TRUE(g.Persons[2].Id.isEmpty());
    EXPECT_TRUE(g.Persons[3].Id.isEmpty());
    EXPECT_EQ(g.Persons[4].FirstName, u"Ostatni"_s);
    // CHIL @ gives an empty id, which still takes its comma.
    EXPECT_EQ(g.Families[1].ChildIds, u","_s);
}

// ---------------------------------------------------------------------------
// Decoding

TEST(Decoding, SeparatorIsChosenByWhatOccurs)
{
    // Each case gives the raw text, the separator expected, and the number of lines that both
    // countLines and LineCursor must report.
    struct Case {
        QByteArray text;
        QByteArray separator;
        qsizetype lines;
    } cases[] = {
        {"0 HEAD\r\n0 TRLR\r\n", "\r\n", 3},
        {"0 HEAD\n1 NOTE a\rb\r\n0 TRLR", "\r\n", 2}, // lone LF and CR stay inside lines
        {"0 HEAD\n0 TRLR\n", "\n", 3},
        {"0 HEAD\r0 TRLR", "\r", 2},
        {"0 HEAD", "", 1},
        {"", "", 0},
    };
    // A CR LF anywhere makes CR LF the separator, and lone LF and CR then stay inside lines. A
    // final separator leaves an empty last line that still counts, so two CR LF give 3 lines. Text
    // with no line end is one line, and an empty text has none.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const DecodedGedcom d = decodeGedcom(c.text);
        EXPECT_EQ(d.separator, c.separator);
        EXPECT_EQ(countLines(d.text, d.separator), c.lines);
        qsizetype walked = 0;
        // LineCursor must visit exactly as many lines as countLines reports.
        for (LineCursor cursor(d.text, d.separator); !cursor.atEnd(); cursor.next())
            ++walked;
        EXPECT_EQ(walked, c.lines);
    }
}

TEST(Decoding, HeaderChoosesTheEncoding)
{
    const QByteArray polish = "\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf"; // ąćęłńóśźż in Windows-1250
    const QByteArray polishUtf8 = "ąćęłńóśźż";
    struct Case {
        QByteArray header;
        QByteArray body;
        GedcomEncoding encoding;
        bool lettersRead; // the body's letters come out as ąćęłńóśźż
    } cases[] = {
        {"0 HEAD\n1 SOUR X\n1 CHAR UTF-8\n", polishUtf8, GedcomEncoding::Utf8, true},
        {"0 HEAD\n1 SOUR X\n", polishUtf8, GedcomEncoding::Utf8, true},
        {"0 HEAD\n1 CHAR ansel\n1 SOUR X\n", polish, GedcomEncoding::Ansel, false},
        {"0 HEAD\n1 SOUR X\n1 CHAR UTF8\n", polish, GedcomEncoding::Cp1250, true},
        {"0 HEAD\n1 SOUR X\n1 CHAR ANSI\n", polish, GedcomEncoding::Cp1250, true},
        {"0 HEAD \n1 SOUR Y\n1 CHAR ANSI\n", polish, GedcomEncoding::Utf8, false}, // the scan ends at once
        // UTF8 and UNICODE name UTF-8 when the bytes are UTF-8 beyond ASCII;
        // the scan then goes on as after UTF-8.
        {"0 HEAD\n1 SOUR X\n1 CHAR UTF8\n", polishUtf8, GedcomEncoding::Utf8, true},
        {"0 HEAD\n1 CHAR Unicode\n1 SOUR X\n", polishUtf8, GedcomEncoding::Utf8, true},
        {"0 HEAD\n1 SOUR X\n1 CHAR UNICODE\n", polish, GedcomEncoding::Cp1250, true},
        {"0 HEAD\n1 SOUR X\n1 CHAR UTF8\n", polish + polishUtf8, GedcomEncoding::Cp1250, false},
        {"0 HEAD\n1 SOUR X\n1 CHAR UTF8\n", "zazolc", GedcomEncoding::Cp1250, false},
        {"0 HEAD\n1 SOUR X\n1 CHAR ANSI\n", polishUtf8, GedcomEncoding::Cp1250, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header.toStdString() + " with " + c.body.toStdString());
        // Each case wraps its header around one person whose NOTE holds the body bytes. A CHAR of
        // UTF8 or UNICODE is read as UTF-8 only when the body has valid UTF-8 beyond ASCII.
        // Otherwise, including a pure-ASCII body, Windows-1250 is chosen.
        const DecodedGedcom d = decodeGedcom(c.header + "0 @I1@ INDI\n1 NOTE " + c.body + "\n");
        EXPECT_EQ(d.encoding, c.encoding);
        // The source system is X in every case except the one whose HEAD line has a trailing
        // space. SOUR is found whether it comes before or after CHAR.
        EXPECT_EQ(d.sourceSystem, c.encoding == GedcomEncoding::Utf8 && c.header.contains("HEAD ")
                                      ? QString() : u"X"_s);
        // The letters come out right only when the chosen encoding matches the body's bytes. An
        // ANSEL decode of Windows-1250 bytes, or a Windows-1250 decode of UTF-8 bytes, does not
        // give them.
        EXPECT_EQ(d.text.endsWith(polishUtf8 + "\n"), c.lettersRead);
    }
}

TEST(Decoding, TheHeadersPlaceForm)
{
    const struct {
        QByteArray text;
        const char16_t *form;
    } cases[] = {
        {"0 HEAD\n1 SOUR X\n1 PLAC\n2 FORM City, County, State, Country\n0 @I1@ INDI\n",
         u"City, County, State, Country"},
        {"0 HEAD\r\n1 CHAR ANSI\r\n1 PLAC\r\n2 FORM Miejscowo\x9c\xe6, Powiat, Kraj\r\n",
         u"Miejscowość, Powiat, Kraj"},
        // A FORM of another structure, and a PLAC/FORM outside the header.
        {"0 HEAD\n1 SOUR X\n2 FORM City\n0 @P1@ PLAC Kraków\n1 FORM Town\n", u""},
        {"0 @I1@ INDI\n0 HEAD\n1 PLAC\n2 FORM City\n", u""},
        {"0 HEAD\n1 PLAC\n2 FORM\n", u""},
        {"", u""},
    };
    // Only a FORM under a PLAC line of the header counts, and the header must be the first record.
    // An empty FORM gives an empty form. The second case also checks that the form is decoded with
    // the header's ANSI code page.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(headerPlaceForm(decodeGedcom(c.text)), QString::fromUtf16(c.form));
    }
    Genealogy g;
    SilentUserInterface ui;
    ASSERT_TRUE(readGedcomBytes("0 HEAD\n1 PLAC\n2 FORM Town, Country\n0 TRLR\n", g, ui).ok);
    EXPECT_EQ(g.PlaceForm, u"Town, Country"_s);
    // Reading a file without the form into the same Genealogy resets PlaceForm to a null string
    // instead of keeping the earlier value.
    ASSERT_TRUE(readGedcomBytes("0 HEAD\n0 TRLR\n", g, ui).ok);
    EXPECT_EQ(g.PlaceForm, QString());
}

TEST(Decoding, NamesOfAFileThatDeclaresUtf8WithoutHyphen)
{
    for (const char *charset : {"UTF8", "UNICODE"}) {
        SCOPED_TRACE(charset);
        LoadResult r;
        const Genealogy g = read((std::string("0 HEAD\n1 CHAR ") + charset
                                  + "\n1 SOUR PROGRAM\n0 @I1@ INDI\n1 NAME Łucja /Żółkiewska/\n0 TRLR\n")
                                     .c_str(),
                                 &r);
        // encodingName gives UTF-8 for such files, and a SOUR after CHAR is still picked up.
        EXPECT_EQ(encodingName(r.encoding), u"UTF-8"_s);
        EXPECT_EQ(r.sourceSystem, u"PROGRAM"_s);
        EXPECT_EQ(only(g).FirstName, q("Łucja"));
        EXPECT_EQ(only(g).Surname, q("Żółkiewska"));
    }
}

TEST(Decoding, ByteOrderMarks)
{
    const QByteArray utf8 = "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Łucja /Żak/\r\n0 TRLR\r\n";
    // A UTF-8 byte order mark is stripped from the front of the decoded text.
    const DecodedGedcom withBom = decodeGedcom("\xEF\xBB\xBF" + utf8);
    EXPECT_TRUE(withBom.text.startsWith("0 HEAD\r\n"));

    const QString text = QString::fromUtf8(utf8);
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    // Each character here fits in one UTF-16 unit. Splitting it into low and high bytes therefore
    // builds the little- and big-endian forms after their byte order marks.
    for (QChar c : text) {
        le += char(c.unicode() & 0xff);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xff);
    }
    for (const QByteArray &bytes : {le, be}) {
        Genealogy g;
        SilentUserInterface ui;
        const LoadResult r = readGedcomBytes(bytes, g, ui);
        // The byte order mark decides the encoding even though the header says CHAR UTF-8.
        EXPECT_EQ(r.encoding, bytes == le ? GedcomEncoding::Utf16LE : GedcomEncoding::Utf16BE);
        ASSERT_EQ(g.Persons.size(), 2u);
        EXPECT_EQ(g.Persons[1].FirstName, q("Łucja"));
        EXPECT_EQ(g.Persons[1].Surname, q("Żak"));
    }
}

TEST(Decoding, EmptyFileIsNoGedcomFileAndKeepsTheTables)
{
    Genealogy g;
    // A default Genealogy already holds the empty element, so the person with id old sits at index
    // 1.
    g.Persons.emplace_back().Id = u"old"_s;
    SilentUserInterface ui;
    // Empty bytes fail with ErrorNotGedcom before any line is counted, and the tables stay as they
    // were.
    const LoadResult r = readGedcomBytes({}, g, ui);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, ErrorNotGedcom);
    EXPECT_EQ(r.lineCount, 0);
    ASSERT_EQ(g.Persons.size(), 2u);
    EXPECT_EQ(g.Persons[1].Id, u"old"_s);
}

// ---------------------------------------------------------------------------
// The load as the program runs it

TEST(Load, ProgressLogAndStatusLine)
{
    QTemporaryDir dir;
    // 2 header lines plus 700 persons of 3 lines each plus a TRLR without a final line end give 2
    // + 2100 + 1 = 2103 lines.
    QByteArray text = "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= 700; ++i)
        text += "0 @I" + QByteArray::number(i) + "@ INDI\n1 SEX F\n2 NOTE x\n";
    text += "0 TRLR";
    const QString path = writeFile(dir, u"drzewo.ged"_s, text);
    const LogFile log(ProgramFolder(dir.path()));

    Genealogy g;
    RecordingUserInterface ui;
    const LoadResult r = loadChosenFile(path, g, ui, &log);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.lineCount, 2103);
    EXPECT_EQ(g.Persons.size(), 701u);

    ASSERT_EQ(ui.progress.size(), 5u); // start, lines 0, 1000, 2000, success
    EXPECT_EQ(ui.progress[0].text, q("Rozpoczęto wczytywanie pliku GEDCOM"));
    EXPECT_FALSE(ui.progress[0].withPercent);
    EXPECT_EQ(ui.progress[2].text, u"Wczytywanie pliku GEDCOM: "_s);
    EXPECT_TRUE(ui.progress[2].withPercent);
    EXPECT_FLOAT_EQ(ui.progress[2].fraction, 1000.0f / 2102.0f);
    EXPECT_EQ(ui.progress[4].text, q("Plik 'drzewo.ged' załadowano z powodzeniem"));
    EXPECT_EQ(ui.progress[4].fraction, 100.0f);

    // Three lines in the program's code page, each after the date.
    const QStringList lines = fromCp1250(readBytes(log.path())).split(u"\r\n"_s);
    // The log ends each line with CR LF, so splitting leaves an empty fourth part after the three
    // lines.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(u" wybrano sciezke "_s + path)) << lines[0].toStdString();
    // The path follows the message with no space between them.
    EXPECT_TRUE(lines[1].endsWith(q(" Rozpoczęto wczytywanie pliku GEDCOM") + path));
    // The logged length is the file's size in bytes.
    EXPECT_TRUE(lines[2].endsWith(u" dlugosc pliku: "_s + QString::number(text.size())));
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST(Load, MissingFileReportsAndKeepsTheTables)
{
    QTemporaryDir dir;
    Genealogy g;
    g.Persons.emplace_back().Id = u"I1"_s;
    RecordingUserInterface ui;
    // A missing file fails with ErrorFileNotFound, and the tables keep their earlier record.
    const LoadResult r = WczytajGedcom(dir.filePath(u"brak.ged"_s), g, ui, nullptr);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, ErrorFileNotFound);
    EXPECT_TRUE(r.errorReport().startsWith(q("Wystąpił błąd krytyczny\r\n53 ")));
    // The report's last line carries the step StepMeasure where the line number would stand.
    EXPECT_TRUE(r.errorReport().endsWith(u"\r\nNumer linii: "_s + QString::number(StepMeasure)));
    EXPECT_EQ(ui.progress.back().text, q("Wystąpił błąd wczytywania danych"));
    EXPECT_EQ(g.Persons.size(), 2u);

    // A folder path fails as well.
    EXPECT_FALSE(WczytajGedcom(dir.path(), g, ui, nullptr).ok); // a folder is no file
}

TEST(Load, FileThatIsNoGedcomFileReportsAndKeepsTheTables)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"pusty.ged", {}},
        {"zdjecie.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20)},
        {"zdjecie.jpg", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01", 18)},
        {"list.txt", "Drogi Janie,\r\n\r\nprzesyłam 0 zdjęć i drzewo rodziny.\r\n"},
        {"wiersze.ged", "1 NAME Jan /Kowalski/\n2 GIVN Jan\n0 TRLR\n0 Kowalski Jan\n"},
    };
    // Each file is empty, holds picture bytes, holds a letter with a 0 inside a line, or has
    // level-0 lines that are neither a header nor a record. Each must fail at StepDecode, name the
    // file in its report, and leave both tables untouched.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, QString::fromUtf8(c.name), c.bytes);
        Genealogy g;
        g.Persons.emplace_back().Id = u"I1"_s;
        g.Families.emplace_back().Id = u"F1"_s;
        RecordingUserInterface ui;
        const LoadResult r = WczytajGedcom(path, g, ui, nullptr);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorNumber, ErrorNotGedcom);
        EXPECT_TRUE(r.errorReport().contains(u"Plik '"_s + QString::fromUtf8(c.name)
                                             + u"' nie jest plikiem GEDCOM"_s))
            << r.errorReport().toStdString();
        EXPECT_TRUE(r.errorReport().endsWith(u"\r\nNumer linii: "_s + QString::number(StepDecode)));
        EXPECT_EQ(ui.progress.back().text, q("Wystąpił błąd wczytywania danych"));
        ASSERT_EQ(g.Persons.size(), 2u);
        EXPECT_EQ(g.Persons[1].Id, u"I1"_s);
        ASSERT_EQ(g.Families.size(), 2u);
    }
}

TEST(Load, AHeaderOrOneRecordMakesAGedcomFile)
{
    // Any one of these is enough: a lower-case header with a trailing space, a level written 00,
    // an INDI, SOUR or NOTE record, or an OBJE with a plain word as its id.
    for (const char *text : {"0 HEAD\n0 TRLR\n", "0 head \n", "00 HEAD", "0 @I1@ INDI\n",
                             "0 @S1@ SOUR\n", "0 @N1@ NOTE\n1 CONC x\n", "0 X OBJE\n"}) {
        SCOPED_TRACE(text);
        Genealogy g;
        g.Persons.emplace_back().Id = u"old"_s;
        SilentUserInterface ui;
        const LoadResult r = readGedcomBytes(text, g, ui);
        EXPECT_TRUE(r.ok) << r.errorReport().toStdString();
        // A successful read replaces the tables, so the old person is gone and at most the empty
        // element and one new person remain.
        EXPECT_LE(g.Persons.size(), 2u); // the tables were read anew
        EXPECT_NE(g.Persons.back().Id, u"old"_s);
    }
}

TEST(Load, PicturesAndTextsBesideRealFilesAreNoGedcomFiles)
{
    POTOMNIK_REQUIRE_REAL_FILES();
    for (const char *path : {"torture/ImgFile.GIF", "torture/ImgFile.PNG", "torture/ImgFile.BMP",
                             "torture/ImgFile.TIF", "torture/ImgFile.JPG", "torture/README.txt",
                             "kennedy/photos/Rose-kennedy.jpg"}) {
        SCOPED_TRACE(path);
        Genealogy g;
        SilentUserInterface ui;
        // Pictures and a text file from the real-file collection must all be rejected as not
        // GEDCOM.
        const LoadResult r = WczytajGedcom(realFile(q(path)), g, ui, nullptr);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorNumber, ErrorNotGedcom);
    }
}

// ---------------------------------------------------------------------------
// Real files written by other programs

struct RealFile {
    // The person and family counts leave out the empty element; encoding is the name that
    // encodingName gives.
    const char *path;
    size_t persons, families;
    const char *encoding;
};

void PrintTo(const RealFile &f, std::ostream *os)
{
    *os << f.path;
}

class RealFiles : public testing::TestWithParam<RealFile> {};

TEST_P(RealFiles, LoadWithEveryRecord)
{
    POTOMNIK_REQUIRE_REAL_FILES();
    const RealFile &f = GetParam();
    Genealogy g;
    SilentUserInterface ui;
    const LoadResult r = WczytajGedcom(realFile(q(f.path)), g, ui, nullptr);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(encodingName(r.encoding), q(f.encoding));
    // The table size less the empty element must match the expected count.
    EXPECT_EQ(g.Persons.size() - 1, f.persons);
    EXPECT_EQ(g.Families.size() - 1, f.families);
    for (size_t i = 1; i < g.Persons.size(); ++i) {
        EXPECT_FALSE(g.Persons[i].Id.isEmpty());
        // A replacement character in a name would mean a byte was not decoded.
        EXPECT_FALSE(g.Persons[i].FirstName.contains(QChar::ReplacementCharacter));
        EXPECT_FALSE(g.Persons[i].Surname.contains(QChar::ReplacementCharacter));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RealFiles,
    testing::Values(RealFile{"torture/TGC55C.ged", 15, 7, "ANSEL"},
                    RealFile{"torture/TGC55CLF.ged", 15, 7, "ANSEL"},
                    RealFile{"torture/TGC551.ged", 15, 7, "ANSEL"},
                    RealFile{"torture/TGC551LF.ged", 15, 7, "ANSEL"},
                    RealFile{"ansel/ansel-lf.ged", 35, 1, "ANSEL"},
                    RealFile{"ansel/utf8-nobom-lf.ged", 35, 1, "UTF-8"},
                    RealFile{"royal92/royal92.ged", 3010, 1422, "ANSEL"},
                    RealFile{"kennedy/kennedy.ged", 208, 75, "UTF-8"},
                    RealFile{"utf16/555SAMPLE.GED", 3, 2, "UTF-8"},
                    RealFile{"utf16/555SAMPLE16LE.GED", 3, 2, "UTF-16LE"},
                    RealFile{"utf16/555SAMPLE16BE.GED", 3, 2, "UTF-16BE"}));

// The persons of two files, field by field.
void expectSamePersons(const Genealogy &a, const Genealogy &b)
{
    ASSERT_EQ(a.Persons.size(), b.Persons.size());
    for (size_t i = 0; i < a.Persons.size(); ++i) {
        std::vector<std::pair<std::string, QString>> fa, fb;
        // The two field lists are compared position by position, and the field name taken from a
        // only labels the failure message.
        forEachPersonField(a.Persons[i], [&](const char *n, const QString &v) { fa.emplace_back(n, v); });
        forEachPersonField(b.Persons[i], [&](const char *n, const QString &v) { fb.emplace_back(n, v); });
        for (size_t k = 0; k < fa.size(); ++k)
            EXPECT_EQ(fa[k].second, fb[k].second) << "person " << i << ", " << fa[k].first;
    }
}

Genealogy loadReal(const char *path)
{
    Genealogy g;
    SilentUserInterface ui;
    // A failed load is reported, but the table read so far is still returned.
    EXPECT_TRUE(WczytajGedcom(realFile(q(path)), g, ui, nullptr).ok);
    return g;
}

TEST(RealFilePairs, SameTreeInOtherEncodingsAndLineEnds)
{
    POTOMNIK_REQUIRE_REAL_FILES();
    // The UTF-8 sample and its UTF-16 copies, and a torture file and its LF copy, must give the
    // same persons field by field.
    expectSamePersons(loadReal("utf16/555SAMPLE.GED"), loadReal("utf16/555SAMPLE16LE.GED"));
    expectSamePersons(loadReal("utf16/555SAMPLE.GED"), loadReal("utf16/555SAMPLE16BE.GED"));
    expectSamePersons(loadReal("torture/TGC55C.ged"), loadReal("torture/TGC55CLF.ged"));
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Reading in several threads gives what one thread gives.

struct Reading {
    // Holds one reading's tables, result and a copy of the progress entries, so readings with
    // different thread counts can be compared after their interfaces are gone.
    Genealogy g;
    LoadResult result;
    std::vector<RecordingUserInterface::Progress> progress;
};

Reading readWith(const QByteArray &bytes, int threads)
{
    Reading r;
    RecordingUserInterface ui;
    // ReadingOptions takes the thread count first; the second value is 1 for every reading here.
    r.result = readGedcomBytes(bytes, r.g, ui, ReadingOptions{threads, 1});
    r.progress = ui.progress;
    return r;
}

template <class Record, class Fields>
void expectSameTable(const std::vector<Record> &a, const std::vector<Record> &b, Fields fields)
{
    // The projection turns each record into a string list, so a record compares with one EXPECT_EQ
    // and the failing index is printed.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(fields(a[i]), fields(b[i])) << "record " << i;
}

void expectSameReading(const QByteArray &bytes)
{
    // The one-thread reading is the reference. Readings with 2, 3 and 5 threads must match it in
    // ok flag, line count, every progress fraction in order, and every table record by record.
    const Reading one = readWith(bytes, 1);
    for (int threads : {2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        const Reading many = readWith(bytes, threads);
        EXPECT_EQ(many.result.ok, one.result.ok);
        EXPECT_EQ(many.result.lineCount, one.result.lineCount);
        ASSERT_EQ(many.progress.size(), one.progress.size());
        for (size_t i = 0; i < one.progress.size(); ++i)
            EXPECT_EQ(many.progress[i].fraction, one.progress[i].fraction);
        expectSameTable(one.g.Persons, many.g.Persons, [](const PersonRecord &p) {
            QStringList all;
            forEachPersonField(p, [&](const char *, const QString &v) { all << v; });
            return all;
        });
        // Families are compared on id, partners, children, marriage date, place, source and the
        // joined union ids.
        expectSameTable(one.g.Families, many.g.Families, [](const FamilyRecord &f) {
            return QStringList{f.Id, f.HusbandId, f.WifeId, f.ChildIds, f.MarriageDate,
                               f.MarriagePlace, f.MarriageSource, f.UnionIds.join(u'|')};
        });
        expectSameTable(one.g.Pictures, many.g.Pictures,
                        [](const PictureRecord &p) { return QStringList{p.Id, p.Path}; });
        expectSameTable(one.g.Sources, many.g.Sources,
                        [](const SourceRecord &s) { return QStringList{s.Id, s.Title}; });
        expectSameTable(one.g.Marriages, many.g.Marriages,
                        [](const MarriageRecord &m) { return QStringList{m.Id, m.Date, m.Place}; });
    }
}

TEST(ReaderThreads, SameTablesAndProgressAsOneThread)
{
    // Every other person leaves a given-name count that decides how the next
    // person's odd NAME lines read, so chunks that start anywhere depend on
    // the chunk before.
    QByteArray text = "0 HEAD\n1 CHAR UTF-8\n";
    // Persons with i % 4 == 1 have NAME Anna, and those with i % 4 == 3 have NAME Anna Maria
    // /Nowak/. Even i get a NAME of spaces with GIVN plus a maiden NAME. Every tenth person adds a
    // family and a marriage, and every thirteenth an OBJE record, so most OBJE pointers find no
    // record.
    for (int i = 1; i <= 3000; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "0 @I" + n + "@ INDI\n";
        if (i % 2)
            text += (i % 4 == 1) ? "1 NAME Anna\n" : "1 NAME Anna Maria /Nowak/\n";
        else
            text += "1 NAME    \n2 GIVN Ewa\n1 NAME Kowalska\n2 TYPE maiden\n";
        text += "1 BIRT\n2 DATE " + QByteArray::number(1 + i % 28) + " MAR 1900\n2 SOUR @S"
            + QByteArray::number(i % 7) + "@\n3 PAGE " + n + "\n";
        text += "1 OBJE\n2 FORM jpg\n2 FILE p" + n + ".jpg\n2 _PRIM Y\n1 OBJE @O" + n + "@\n";
        if (i % 10 == 0)
            text += "0 @F" + n + "@ FAM\n1 HUSB @I" + n + "@\n1 CHIL @I" + QByteArray::number(i - 1)
                + "@\n1 UNIONS @M" + n + "@\n0 @M" + n + "@ Marriage\n1 DATE 1920\n";
        if (i % 13 == 0)
            text += "0 @O" + n + "@ OBJE\n1 FORM jpg\n1 FILE o" + n + ".jpg\n";
    }
    // The seven sources come after all persons, so each source pointer can be resolved only once
    // the whole text has been read.
    for (int s = 0; s < 7; ++s)
        text += "0 @S" + QByteArray::number(s) + "@ SOUR\n1 TITL Księga " + QByteArray::number(s) + "\n";
    text += "0 TRLR\n";
    expectSameReading(text);
    // The same text with CR LF line ends must also read alike.
    expectSameReading(QByteArray(text).replace("\n", "\r\n"));
}

TEST(ReaderThreads, GivenNameCountCrossesRunsWithoutNames)
{
    // The count left by I1 decides I2's NAME of spaces; between them lie
    // enough records without a NAME to fill whole runs of other threads.
    QByteArray text = "0 HEAD\n0 @I1@ INDI\n1 NAME Anna\n";
    for (int i = 1; i <= 300; ++i)
        text += "0 @S" + QByteArray::number(i) + "@ SOUR\n1 TITL Księga\n";
    // I2's NAME of spaces is followed by GIVN Ewa, which the count left by I1 makes the reader
    // skip.
    text += "0 @I2@ INDI\n1 NAME    \n2 GIVN Ewa\n1 SEX F\n"
            "0 @F1@ FAM\n1 WIFE @I2@\n0 @S301@ SOUR\n0 @I3@ INDI\n0 TRLR\n";
    for (int threads : {1, 2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        const Reading r = readWith(text, threads);
        ASSERT_TRUE(r.result.ok) << r.result.errorReport().toStdString();
        // The persons are the empty element, I1, I2 and I3. The sources are the empty element plus
        // S1 to S301.
        ASSERT_EQ(r.g.Persons.size(), 4u);
        EXPECT_TRUE(r.g.Persons[2].FirstName.isEmpty()); // the GIVN line is skipped
        EXPECT_EQ(r.g.Persons[2].Sex, u"F"_s);
        EXPECT_EQ(r.g.Families.size(), 2u);
        EXPECT_EQ(r.g.Sources.size(), 302u);
    }
    expectSameReading(text);
}

TEST(ReaderThreads, RealFilesReadAlike)
{
    POTOMNIK_REQUIRE_REAL_FILES();
    for (const char *path : {"royal92/royal92.ged", "kennedy/kennedy.ged", "torture/TGC55C.ged",
                             "utf16/555SAMPLE16LE.GED"}) {
        SCOPED_TRACE(path);
        // Whole real files in ANSEL, UTF-8 and UTF-16LE must read the same with any thread count.
        expectSameReading(readBytes(realFile(q(path))));
    }
}

TEST(ReaderThreads, ExampleFamilyReadsAlike)
{
    // The example file kept with the sources.
    expectSameReading(readBytes(sourceFile(u"examples/rodzina.ged"_s)));
}

} // namespace

namespace {

// Inputs that once made the reader fail under the fuzzer.
TEST(ReaderRegressions, FuzzerFindingsReadCleanly)
{
    const QDir dir(sourceFile(u"fuzz/regressions"_s));
    const QStringList files = dir.entryList(QDir::Files);
    // The directory must hold at least one input. Each input must then read identically with one
    // and several threads, whether or not its reading succeeds.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        expectSameReading(readBytes(dir.filePath(name)));
    }
}

} // namespace

namespace {

// The lines and records counted before the reading are those the reading
// meets, whatever the line ends and wherever the runs of records begin.
TEST(ReaderThreads, CountsBeforeReadingMatchTheReading)
{
    // The records include a level written 00, an INDI without an id, an id line with a trailing
    // space, and a NOTE whose value looks like a record line. The counts made before reading must
    // treat all of them as the reading does.
    const QByteArray records = "0 @I1@ INDI\n1 NAME A\n00 @I2@ INDI\n0 @F1@ FAM\n1 CHIL @I1@\n"
                               "0 INDI\n0 @X@ INDI \n1 NOTE 0 @I9@ INDI\n0 @I3@ INDI\n";
    for (const char *sep : {"\n", "\r\n", "\r"}) {
        for (int tail = 0; tail < 3; ++tail) {
            // The stray line ends reach only the first copy, because the replace runs before the
            // forty further copies are appended.
            QByteArray text = QByteArray(records).replace("\n", sep);
            // Stray line ends inside lines. The CR LF among them then ends the
            // lines, so records joined by LF or CR alone run into one line; the
            // HEAD line keeps such a text a GEDCOM file.
            text.replace("NAME A", "NAME A\n\r\n0 HEAD\r\n\r0 @I7@ INDI");
            for (int i = 0; i < 40; ++i)
                text += QByteArray(records).replace("\n", sep);
            if (tail == 1)
                text.chop(qsizetype(std::strlen(sep))); // no final line end
            if (tail == 2)
                text += sep; // an empty last line
            SCOPED_TRACE(testing::Message() << "separator " << (sep[0] == '\r' ? (sep[1] ? "CRLF" : "CR") : "LF")
                                            << ", ending " << tail);
            const DecodedGedcom decoded = decodeGedcom(text);
            for (int threads : {1, 2, 3, 7}) {
                Genealogy g;
                SilentUserInterface ui;
                const LoadResult r = readGedcomBytes(text, g, ui, ReadingOptions{threads, 1});
                ASSERT_TRUE(r.ok) << r.errorReport().toStdString();
                // The line count after reading with 1, 2, 3 or 7 threads must equal countLines on
                // the decoded text.
                EXPECT_EQ(r.lineCount, countLines(decoded.text, decoded.separator));
            }
        }
    }
}

} // namespace
