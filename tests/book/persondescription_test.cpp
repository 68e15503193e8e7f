// A person's life in the book: birth, christening with the godparents, first
// communion, death with the age, burial and the notes, in the full form (the
// person's own entry) and the short one (a spouse after its name).

#include "bookfixture.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

const QString CrLf = u"\r\n"_s;

// Two source records appended after every person, so the SOUR @S1@ and @S2@ pointers in the cases
// resolve; their titles are what the notes collect once an RTF description cites them.
const QString Sources = uR"(
0 @S1@ SOUR
1 TITL Księga chrztów
0 @S2@ SOUR
1 TITL Księga zmarłych)"_s;

// The description of the person P written from its GEDCOM lines.
QString lifeOf(BookFixture &f, const QString &lines, bool full,
               BookFormatKind kind = BookFormatKind::Txt)
{
    // The person's lines carry no final newline; the raw string of Sources begins with one, which
    // ends the last person line before the first SOUR record.
    f.load(u"0 @P@ INDI\n"_s + lines + Sources);
    // prepare must follow load: it builds the narrative for P, and the kind chosen here decides
    // the markup of everything the narrative then writes.
    f.prepare(u"P"_s, kind);
    // Called for TXT, RTF and HTML alike; the output follows the kind given to prepare, and full
    // picks the person's own entry over the short form.
    return f.narrative->OpisOsobyRTF(u"P"_s, full);
}

// For cases that change no settings and inspect nothing afterwards; the overload above takes a
// fixture so a test can set options first or read its notes after.
QString lifeOf(const QString &lines, bool full, BookFormatKind kind = BookFormatKind::Txt)
{
    BookFixture f;
    return lifeOf(f, lines, full, kind);
}

// One expected description: what labels the case, lines follow the person's INDI line without a
// trailing newline, and expected must match exactly, trailing spaces and CRLFs included.
struct LifeCase {
    const char *what;
    const char16_t *lines;
    bool full;
    const char16_t *expected;
};

// Found by gtest through argument-dependent lookup, so a failing case prints its label instead of
// raw bytes of the struct.
void PrintTo(const LifeCase &c, std::ostream *os)
{
    *os << c.what;
}

// Every case runs on a fresh fixture with default settings, in TXT.
class PlainLife : public testing::TestWithParam<LifeCase> {};

TEST_P(PlainLife, ReadsAsPolishSentences)
{
    const LifeCase &c = GetParam();
    EXPECT_EQ(lifeOf(QString::fromUtf16(c.lines), c.full), QString::fromUtf16(c.expected));
}

// The verb agrees with SEX: M gives "urodził", F gives "urodziła", U or no SEX line the neuter
// form. The short form uses the accusative participle instead, e.g. "urodzoną" for a woman. A date
// without a day becomes "w 1900 roku" or "w maju 1900 roku", ABT becomes "około". A person with no
// events yields an empty string.
const LifeCase Births[] = {
    {"man, full, date and place",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 5 MAY 1900\n2 PLAC Kraków", true,
     u"urodził się 5 maja 1900 roku w miejscowości Kraków. "},
    {"woman, full", u"1 NAME Anna /Nowak/\n1 SEX F\n1 BIRT\n2 DATE 5 MAY 1900\n2 PLAC Kraków",
     true, u"urodziła się 5 maja 1900 roku w miejscowości Kraków. "},
    {"unknown sex, full", u"1 NAME Ola /Nowak/\n1 SEX U\n1 BIRT\n2 DATE 5 MAY 1900", true,
     u"urodziło się 5 maja 1900 roku. "},
    {"woman, short", u"1 NAME Anna /Nowak/\n1 SEX F\n1 BIRT\n2 DATE 5 MAY 1900\n2 PLAC Kraków",
     false, u"urodzoną 5 maja 1900 roku w miejscowości Kraków. "},
    {"man, short", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 5 MAY 1900", false,
     u"urodzonego 5 maja 1900 roku. "},
    {"no sex, short", u"1 NAME Ola /Nowak/\n1 BIRT\n2 DATE 5 MAY 1900", false,
     u"urodzone 5 maja 1900 roku. "},
    {"place only", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 PLAC Kraków", true,
     u"urodził się w miejscowości Kraków. "},
    {"year only", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 1900", true,
     u"urodził się w 1900 roku. "},
    {"month and year", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE MAY 1900", true,
     u"urodził się w maju 1900 roku. "},
    {"about a year", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE ABT 1900", true,
     u"urodził się około 1900 roku. "},
    {"nothing at all", u"1 NAME Jan /Kowalski/\n1 SEX M", true, u""},
};
INSTANTIATE_TEST_SUITE_P(Birth, PlainLife, testing::ValuesIn(Births));

// Both a BAPTISM block under BIRT, whose level-3 lines carry the godparents, and top-level CHR or
// BAPM are read. The full form starts two CRLFs down with "Chrzest:" and its parts joined by ", ",
// godfather before godmother. The short form starts one CRLF down, names the person, and puts the
// place after "w miejscowości". Once named there, the person is not named again in the death
// sentence that follows.
const LifeCase Christenings[] = {
    {"full: date, place, both godparents",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 BAPTISM\n3 DATE 7 MAY 1900\n3 PLAC Kraków\n"
     u"3 GODFATHER Jan Nowak\n3 GODMOTHER Anna Nowak",
     true, u"\r\n\r\nChrzest: 7 maja 1900 roku, Kraków, chrzestni: Jan Nowak, Anna Nowak. "},
    {"full: date and godfather",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 BAPTISM\n3 DATE 7 MAY 1900\n3 GODFATHER Jan Nowak",
     true, u"\r\n\r\nChrzest: 7 maja 1900 roku, chrzestni: Jan Nowak. "},
    {"full: godmother only",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 BAPTISM\n3 GODMOTHER Anna Nowak", true,
     u"\r\n\r\nChrzest: chrzestni: Anna Nowak. "},
    {"full: date only", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 CHR\n2 DATE 7 MAY 1900", true,
     u"\r\n\r\nChrzest: 7 maja 1900 roku. "},
    {"full: place only", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 CHR\n2 PLAC Kraków", true,
     u"\r\n\r\nChrzest: Kraków. "},
    {"full: date and place", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BAPM\n2 DATE 7 MAY 1900\n2 PLAC Kraków",
     true, u"\r\n\r\nChrzest: 7 maja 1900 roku, Kraków. "},
    {"full: place and godparents",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 BAPTISM\n3 PLAC Kraków\n3 GODFATHER Jan Nowak\n"
     u"3 GODMOTHER Anna Nowak",
     true, u"\r\n\r\nChrzest: Kraków, chrzestni: Jan Nowak, Anna Nowak. "},
    {"short woman, everything, then her death",
     u"1 NAME Anna /Nowak/\n1 SEX F\n1 BIRT\n2 BAPTISM\n3 DATE 7 MAY 1900\n3 PLAC Kraków\n"
     u"3 GODFATHER Jan Nowak\n3 GODMOTHER Anna Nowak\n1 DEAT\n2 DATE 5 MAY 1950",
     false,
     u"\r\nAnna została ochrzczona 7 maja 1900 roku w miejscowości Kraków, chrzestni: Jan Nowak, "
     u"Anna Nowak. \r\nZmarła dnia 5 maja 1950 roku."},
    {"short man, place only", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 CHR\n2 PLAC Kraków", false,
     u"\r\nJan został ochrzczony w miejscowości Kraków. "},
    {"short, unknown sex, godfather only",
     u"1 NAME Ola /Nowak/\n1 BIRT\n2 BAPTISM\n3 GODFATHER Jan Nowak", false,
     u"\r\nOla zostało ochrzczone, chrzestni: Jan Nowak. "},
};
INSTANTIATE_TEST_SUITE_P(Christening, PlainLife, testing::ValuesIn(Christenings));

// Whatever the form, the communion line starts one CRLF down with the same "Pierwsza Komunia
// Święta:" heading; a date without a day reads "w maju 1910 roku".
const LifeCase Communions[] = {
    {"date and place", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 FCOM\n2 DATE 5 MAY 1910\n2 PLAC Kraków",
     true, u"\r\nPierwsza Komunia Święta: 5 maja 1910 roku, Kraków. "},
    {"place only", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 FCOM\n2 PLAC Kraków", true,
     u"\r\nPierwsza Komunia Święta: Kraków. "},
    {"month only", u"1 NAME Anna /Nowak/\n1 SEX F\n1 FCOM\n2 DATE MAY 1910", false,
     u"\r\nPierwsza Komunia Święta: w maju 1910 roku. "},
};
INSTANTIATE_TEST_SUITE_P(Communion, PlainLife, testing::ValuesIn(Communions));

// The age comes from birth and death dates: 5 May 1900 to 5 May 1950 gives "50 lat", and 5 May to
// 5 August 1900 gives "3 miesięcy". A BEF birth, an AFT death or the same day leaves the age out,
// while ABT keeps it. A place goes before the date, separated by a comma. "DEAT Y" with nothing
// else stays on the birth's line as "Data i miejsce zgonu nieznane. ".
const LifeCase Deaths[] = {
    {"age, place and date",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 5 MAY 1900\n1 DEAT\n2 DATE 5 MAY 1950\n"
     u"2 PLAC Kraków",
     true,
     u"urodził się 5 maja 1900 roku. \r\nZmarł w wieku 50 lat w miejscowości Kraków, dnia 5 maja "
     u"1950 roku."},
    {"age in months", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 5 MAY 1900\n1 DEAT\n2 DATE 5 AUG 1900",
     true, u"urodził się 5 maja 1900 roku. \r\nZmarł w wieku 3 miesięcy dnia 5 sierpnia 1900 roku."},
    {"place without a date", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 DEAT\n2 PLAC Kraków", true,
     u"\r\nZmarł w miejscowości Kraków."},
    {"date without a birth", u"1 NAME Anna /Nowak/\n1 SEX F\n1 DEAT\n2 DATE 5 MAY 1950", true,
     u"\r\nZmarła dnia 5 maja 1950 roku."},
    {"unknown sex", u"1 NAME Ola /Nowak/\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1950", true,
     u"urodziło się w 1900 roku. \r\nZmarło w wieku 50 lat w 1950 roku."},
    {"born before: no age",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE BEF 1900\n1 DEAT\n2 DATE 5 MAY 1950\n2 PLAC Kraków",
     true, u"urodził się przed 1900 rokiem. \r\nZmarł w miejscowości Kraków, dnia 5 maja 1950 roku."},
    {"died after: no age", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE AFT 1950",
     true, u"urodził się w 1900 roku. \r\nZmarł po 1950 roku."},
    {"about keeps the age", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE ABT 1900\n1 DEAT\n2 DATE 1950",
     true, u"urodził się około 1900 roku. \r\nZmarł w wieku 50 lat w 1950 roku."},
    {"the same day: no age",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 5 MAY 1900\n1 DEAT\n2 DATE 5 MAY 1900", true,
     u"urodził się 5 maja 1900 roku. \r\nZmarł dnia 5 maja 1900 roku."},
    {"known dead, nothing more", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 1900\n1 DEAT Y",
     true, u"urodził się w 1900 roku. Data i miejsce zgonu nieznane. "},
    {"short woman, not named before",
     u"1 NAME Anna /Nowak/\n1 SEX F\n1 BIRT\n2 DATE 5 MAY 1900\n1 DEAT\n2 DATE 5 MAY 1950\n2 PLAC Kraków",
     false,
     u"urodzoną 5 maja 1900 roku. \r\nAnna zmarła w wieku 50 lat w miejscowości Kraków, dnia 5 maja "
     u"1950 roku."},
};
INSTANTIATE_TEST_SUITE_P(Death, PlainLife, testing::ValuesIn(Deaths));

// A burial needs a place: a date alone writes nothing. In the short form the sentence names the
// person, unless a death sentence already did; the burial then falls back to the "Pochówek:" line.
const LifeCase Burials[] = {
    {"full", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BURI\n2 PLAC Kraków", true,
     u"\r\nPochówek: Kraków."},
    {"short woman, not named before", u"1 NAME Anna /Nowak/\n1 SEX F\n1 BURI\n2 PLAC Kraków",
     false, u"\r\nAnna pochowana została w miejscowości Kraków."},
    {"short man", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BURI\n2 PLAC Kraków", false,
     u"\r\nJan pochowany został w miejscowości Kraków."},
    {"short, unknown sex", u"1 NAME Ola /Nowak/\n1 BURI\n2 PLAC Kraków", false,
     u"\r\nOla pochowane zostało w miejscowości Kraków."},
    {"short, named at the death",
     u"1 NAME Anna /Nowak/\n1 SEX F\n1 DEAT\n2 PLAC Kraków\n1 BURI\n2 PLAC Kraków", false,
     u"\r\nAnna zmarła w miejscowości Kraków.\r\nPochówek: Kraków."},
    {"a date but no place", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BURI\n2 DATE 5 MAY 1950", true,
     u""},
};
INSTANTIATE_TEST_SUITE_P(Burial, PlainLife, testing::ValuesIn(Burials));

// An event note follows its event on a new line, each CONT line on a line of its own; a general
// note sits after a blank line. The communion note keeps a trailing CRLF.
const LifeCase Notes[] = {
    {"christening note",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BAPM\n2 DATE 7 MAY 1900\n2 NOTE Ochrzczony w domu.\n"
     u"3 CONT Z wody.",
     true, u"\r\n\r\nChrzest: 7 maja 1900 roku. \r\nOchrzczony w domu.\r\nZ wody."},
    {"communion note", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 FCOM\n2 PLAC Kraków\n2 NOTE W katedrze.",
     true, u"\r\nPierwsza Komunia Święta: Kraków. \r\nW katedrze.\r\n"},
    {"burial note", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BURI\n2 PLAC Kraków\n2 NOTE Grób rodzinny.",
     true, u"\r\nPochówek: Kraków.\r\nGrób rodzinny."},
    {"general note", u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 1900\n1 NOTE Był sołtysem.",
     true, u"urodził się w 1900 roku. \r\n\r\nBył sołtysem."},
    // The sentence after a christening note starts a line of its own, as a
    // death with its date or place does.
    {"christening note, then a death without data",
     u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BAPM\n2 DATE 7 MAY 1900\n2 NOTE Ochrzczony w domu.\n1 DEAT Y",
     true, u"\r\n\r\nChrzest: 7 maja 1900 roku. \r\nOchrzczony w domu.\r\nData i miejsce zgonu nieznane. "},
};
INSTANTIATE_TEST_SUITE_P(Note, PlainLife, testing::ValuesIn(Notes));

TEST(PersonDescription, NotesStayOutWhenNotWantedOrBlank)
{
    const QString lines = u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BAPM\n2 PLAC Kraków\n2 NOTE W domu.\n"
                          "1 FCOM\n2 PLAC Kraków\n2 NOTE Wcześnie.\n1 BURI\n2 PLAC Kraków\n"
                          "2 NOTE Grób.\n1 NOTE Sołtys."_s;
    {
        BookFixture f;
        // With Notatki off, no christening, communion, burial or general note is written, though
        // the events themselves stay.
        f.settings.Notatki = false;
        EXPECT_EQ(lifeOf(f, lines, true),
                  u"\r\n\r\nChrzest: Kraków. \r\nPierwsza Komunia Święta: Kraków. \r\nPochówek: Kraków."_s);
    }
    {
        BookFixture f;
        f.load(u"0 @P@ INDI\n1 NAME Jan /Kowalski/\n1 SEX M\n1 BURI\n2 PLAC Kraków"_s);
        f.prepare(u"P"_s);
        // P is the only INDI loaded, so it is the first prepared person. Its notes are set after
        // prepare to whitespace, which the description must treat as no note at all.
        PersonRecord &p = f.tables.BookPersons.front();
        p.Note = u"   "_s;
        p.BurialNote = u"  "_s;
        EXPECT_EQ(f.narrative->OpisOsobyRTF(u"P"_s, true), u"\r\nPochówek: Kraków."_s);
    }
}

// --- RTF --------------------------------------------------------------------------

TEST(PersonDescriptionRtf, EscapesTheTextAndClosesTheCallersGroups)
{
    // With no events the RTF output is only the two closing braces, which end groups opened before
    // the description.
    EXPECT_EQ(lifeOf(u"1 NAME Jan /Kowalski/\n1 SEX M"_s, true, BookFormatKind::Rtf), u"}}"_s);
    EXPECT_EQ(lifeOf(u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 5 MAY 1900\n2 PLAC Łódź {Bałuty}\\"_s,
                     true, BookFormatKind::Rtf),
              u"urodzi\\u322\\'3f si\\u281\\'3f 5 maja 1900 roku w miejscowo\\u347\\'3fci "
              "\\u321\\'3f\\u243\\'3fd\\u378\\'3f \\{Ba\\u322\\'3futy\\}\\\\. }}"_s);
}

// Each event with a SOUR gets a superscript number right after its verb or heading. A source
// already cited keeps its number: S1 serves both birth and christening as 1, S2 serves death and
// burial as 2.
TEST(PersonDescriptionRtf, EachEventWithASourceGetsItsNumber)
{
    const QString lines = u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 1900\n2 SOUR @S1@\n"
                          "1 CHR\n2 PLAC Kraków\n2 SOUR @S1@\n1 DEAT\n2 DATE 1950\n2 SOUR @S2@\n"
                          "1 BURI\n2 PLAC Kraków\n2 SOUR @S2@"_s;
    BookFixture f;
    EXPECT_EQ(lifeOf(f, lines, true, BookFormatKind::Rtf),
              u"urodzi\\u322\\'3f si\\u281\\'3f{\\super 1} w 1900 roku. \r\n\\line Chrzest{\\super 1}: "
              "Krak\\u243\\'3fw. \r\nZmar\\u322\\'3f{\\super 2} w wieku 50 lat w 1950 roku.\\line "
              "Poch\\u243\\'3fwek{\\super 2}: Krak\\u243\\'3fw.}}"_s);
    // The collected entries list the source titles in the order their numbers were given.
    EXPECT_EQ(f.notes.entries(),
              (QStringList{u"1"_s, u"Księga chrztów"_s, u"Księga zmarłych"_s}));

    // Without sources wanted, nothing is numbered.
    BookFixture without;
    // With WastawZrodla off, the same lines get no superscripts and no source is cited.
    without.settings.WastawZrodla = false;
    EXPECT_EQ(lifeOf(without, lines, true, BookFormatKind::Rtf),
              u"urodzi\\u322\\'3f si\\u281\\'3f w 1900 roku. \r\n\\line Chrzest: Krak\\u243\\'3fw. \r\n"
              "Zmar\\u322\\'3f w wieku 50 lat w 1950 roku.\\line Poch\\u243\\'3fwek: Krak\\u243\\'3fw.}}"_s);
    EXPECT_FALSE(without.notes.cited());
}

// In the short form the mark follows the verb phrase: after "ochrzczona" for a christening, after
// "została" for a burial. Each case here uses a fresh fixture, so S2 is numbered 1 in the second.
TEST(PersonDescriptionRtf, SourceMarksOfTheShortFormFollowTheVerbs)
{
    EXPECT_EQ(lifeOf(u"1 NAME Anna /Nowak/\n1 SEX F\n1 CHR\n2 PLAC Kraków\n2 SOUR @S1@"_s, false,
                     BookFormatKind::Rtf),
              u"\r\nAnna zosta\\u322\\'3fa ochrzczona{\\super 1} w miejscowo\\u347\\'3fci "
              "Krak\\u243\\'3fw. }}"_s);
    EXPECT_EQ(lifeOf(u"1 NAME Anna /Nowak/\n1 SEX F\n1 BURI\n2 PLAC Kraków\n2 SOUR @S2@"_s, false,
                     BookFormatKind::Rtf),
              u"\\line Anna pochowana zosta\\u322\\'3fa{\\super 1} w miejscowo\\u347\\'3fci "
              "Krak\\u243\\'3fw.}}"_s);
}

// Note text is set in italics between \i and \i0, with CONT lines split by \line and braces
// escaped. A general note follows two \line breaks. A communion note is closed by a \line, so the
// following death starts apart.
TEST(PersonDescriptionRtf, NoteBlocksAreItalicAndKeepTheNextSentenceApart)
{
    EXPECT_EQ(lifeOf(u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BURI\n2 PLAC Kraków\n2 NOTE Grób {stary}\n"
                     "3 CONT przy murze.\n1 NOTE Sołtys."_s,
                     true, BookFormatKind::Rtf),
              u"\\line Poch\\u243\\'3fwek: Krak\\u243\\'3fw.\\line \\i Gr\\u243\\'3fb \\{stary\\}\\line "
              "przy murze.\\i0  \\line \\line \\i So\\u322\\'3ftys.\\i0 }}"_s);
    EXPECT_EQ(lifeOf(u"1 NAME Jan /Kowalski/\n1 SEX M\n1 FCOM\n2 PLAC Kraków\n2 NOTE W katedrze.\n"
                     "1 DEAT\n2 PLAC Kraków"_s,
                     true, BookFormatKind::Rtf),
              u"\\line Pierwsza Komunia \\u346\\'3fwi\\u281\\'3fta: Krak\\u243\\'3fw. \\line \\i W "
              "katedrze.\\i0 \\line \r\nZmar\\u322\\'3f w miejscowo\\u347\\'3fci Krak\\u243\\'3fw.}}"_s);
}

// --- HTML -------------------------------------------------------------------------

TEST(PersonDescriptionHtml, EscapesUserTextButNotTheMarkup)
{
    // HTML escapes <, >, & and quotes in user text but not the <BR> and <i> it adds itself.
    // Non-ASCII letters stay as they are, and each note line is indented with three &nbsp;.
    EXPECT_EQ(lifeOf(u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 PLAC Kraków <Dębniki> & \"Zwierzyniec\"\n"
                     "1 BURI\n2 PLAC Kraków\n2 NOTE Grób <nr 5>\n3 CONT przy murze.\n1 NOTE Sołtys & wójt."_s,
                     true, BookFormatKind::Html),
              u"urodził się w miejscowości Kraków &lt;Dębniki&gt; &amp; &quot;Zwierzyniec&quot;. "
              "<BR>Pochówek: Kraków.<BR><i>&nbsp;&nbsp;&nbsp;Grób &lt;nr 5&gt;<BR>&nbsp;&nbsp;&nbsp;"
              "przy murze.</i><BR><BR><i>&nbsp;&nbsp;&nbsp;Sołtys &amp; wójt.</i>"_s);
}

// HTML writes no source marks, so a SOUR line leaves the text plain and cites nothing in the
// notes.
TEST(PersonDescriptionHtml, NoSourceMarks)
{
    BookFixture f;
    EXPECT_EQ(lifeOf(f, u"1 NAME Jan /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 1900\n2 SOUR @S1@"_s, true,
                     BookFormatKind::Html),
              u"urodził się w 1900 roku. "_s);
    EXPECT_FALSE(f.notes.cited());
}

} // namespace
